/*
 * Gathers a design into lines and tables of text, then lays them out on paper or in a PDF.
 * ComposeBuildSheet settles the wording and the order; PaintBuildSheet places what it is given, so
 * the two meet only in a TBuildSheet. While painting, one TPageCursor carries the vertical
 * position from helper to helper, and those that take it leave it below what they drew. Sizes are
 * set in points and multiplied by the device's dots per point before they reach the cursor, which
 * counts in dots.
 */
#include "ui/build_window/build_sheet.h"

#include "construction/baffle_holes.h"
#include "construction/build_driver.h"
#include "construction/build_summary.h"
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "response/unit_texts.h"
#include "sheet/design_sheet.h"
#include "ui/byte_text.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

constexpr double PointsPerInch = 72;
// Nothing smaller than BodyPoints, so that every word reads on paper.
constexpr double BodyPoints = 8.5;
constexpr double HeadingPoints = 10;
constexpr double TitlePoints = 15;
constexpr double GapPoints = 6;
// The sixteen fields in two columns, the inputs in a third beside them.
constexpr std::size_t FieldColumns = 2;
constexpr double InfoColumns = 3;
constexpr qsizetype ChartColumns = 2;
constexpr double ChartGapPoints = 10;
// Below this much room under the cut list the drawing takes a page of its own.
constexpr double LeastDrawingPoints = 200;

// Writes lines down the pages, in the device's dots from the top left of the printable area.
class TPageCursor {
public:
    TPageCursor(QPainter &painter, const QSizeF &page, const std::function<void()> &newPage)
        : FPainter(painter), FPage(page), FNewPage(newPage)
    {
    }

    // Wraps text to width, or to the page's right edge when width is negative, and moves down by
    // the height it took in the painter's current font. It does not look at the page's foot; that
    // is left to FlowingLine and KeepRoom.
    void Line(const std::string &text, double left = 0, double width = -1)
    {
        // The height of 1e6 dots is far more than a page, so that boundingRect measures the whole
        // wrapped text and nothing cuts it short.
        const QRectF box(left, FTop, width < 0 ? FPage.width() - left : width, 1e6);
        FTop += FPainter.boundingRect(box, Qt::TextWordWrap, BytesToText(text)).height();
        FPainter.drawText(box, Qt::TextWordWrap, BytesToText(text));
    }
    // A line that starts a page when it does not fit the one it is on.
    void FlowingLine(const std::string &text)
    {
        const QRectF box(0, 0, FPage.width(), 1e6);
        KeepRoom(FPainter.boundingRect(box, Qt::TextWordWrap, BytesToText(text)).height());
        Line(text);
    }
    // Starts a page when dots do not fit below the cursor, so what follows stays in one piece.
    void KeepRoom(double dots)
    {
        // At the top of a page there is nothing to gain from another one: a block taller than a
        // page is drawn where it is, instead of leaving an empty page before it.
        if (FTop > 0 && dots > Room())
            NewPage();
    }
    void NewPage()
    {
        FNewPage();
        FTop = 0;
    }
    // Stops at the page's foot, so Room() is not negative afterwards and the next KeepRoom moves
    // on to a new page.
    void Gap(double dots) { FTop = std::min(FTop + dots, FPage.height()); }
    double Top() const { return FTop; }
    double Room() const { return FPage.height() - FTop; }
    double Width() const { return FPage.width(); }
    // May go back up: columns and table cells each start again from the same top.
    void MoveTo(double top) { FTop = top; }

private:
    QPainter &FPainter;
    QSizeF FPage;
    // Held by reference, so the function must live as long as the cursor; here it is the parameter
    // of PaintBuildSheet, which outlasts its local cursor.
    const std::function<void()> &FNewPage;
    double FTop = 0;
};

QFont PageFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points); // the device turns points into its dots
    font.setBold(bold);
    return font;
}

// Lines in a column from top, each at most width wide; answers where the column ends.
double PaintColumn(TPageCursor &cursor, QPainter &painter, const std::string &heading,
    const std::vector<std::string> &lines, double top, double left, double width)
{
    cursor.MoveTo(top);
    painter.setFont(PageFont(BodyPoints, true));
    cursor.Line(heading, left, width);
    painter.setFont(PageFont(BodyPoints));
    for (const std::string &line : lines)
        cursor.Line(line, left, width);
    return cursor.Top();
}

// The fields in two columns under one heading, the inputs beside them in a third.
void PaintInputs(TPageCursor &cursor, QPainter &painter, const TBuildSheet &buildSheet)
{
    const double column = cursor.Width() / InfoColumns;
    const double top = cursor.Top();
    // Rounded up, so with an odd count the first column gets the extra field: 16 fields split 8
    // and 8, while 5 would split 3 and 2.
    const auto half = buildSheet.Fields.begin() +
        static_cast<std::ptrdiff_t>((buildSheet.Fields.size() + 1) / FieldColumns);
    double bottom = PaintColumn(cursor, painter, "Design",
        std::vector<std::string>(buildSheet.Fields.begin(), half), top, 0, column);
    // Under a blank heading, so that its fields line up with the first column's.
    bottom = std::max(bottom,
        PaintColumn(cursor, painter, " ", std::vector<std::string>(half, buildSheet.Fields.end()),
            top, column, column));
    if (!buildSheet.Inputs.empty())
        bottom = std::max(bottom,
            PaintColumn(cursor, painter, "Driver and amplifier", buildSheet.Inputs, top, 2 * column,
                column));
    // Below the longest of the columns, whichever was drawn last.
    cursor.MoveTo(bottom);
}

// A table, its header row bold.
void PaintCutList(
    TPageCursor &cursor, QPainter &painter, const std::vector<std::vector<std::string>> &table)
{
    // Left edges as fractions of the page's width: on a page 500 dots wide the columns start at 0,
    // 120, 160, 280 and 400. A row may have fewer cells than this; the loop stops at the shorter
    // of the two.
    const double columns[] = { 0, 0.24, 0.32, 0.56, 0.80 };
    const double lineHeight = QFontMetricsF(PageFont(BodyPoints), painter.device()).height();
    for (std::size_t row = 0; row < table.size(); ++row) {
        painter.setFont(PageFont(BodyPoints, row == 0));
        cursor.KeepRoom(lineHeight);
        const double top = cursor.Top();
        // The row ends below its tallest cell, so a wrapped cell pushes the next row down.
        double bottom = top;
        const std::vector<std::string> &cells = table[row];
        for (std::size_t column = 0; column < cells.size() && column < std::size(columns);
             ++column) {
            cursor.MoveTo(top);
            cursor.Line(cells[column], columns[column] * cursor.Width());
            bottom = std::max(bottom, cursor.Top());
        }
        cursor.MoveTo(bottom);
    }
    painter.setFont(PageFont(BodyPoints));
}

// The picture scaled into cell, as large as it fits.
void PaintPicture(QPainter &painter, const QPicture &picture, const QRectF &cell)
{
    const QRect drawn = picture.boundingRect();
    // A picture with nothing drawn has no size to divide by below.
    if (drawn.isEmpty())
        return;
    // The smaller ratio keeps the proportions: a picture of 400 by 300 in a cell of 800 by 900
    // gives min(2, 3) = 2 and is drawn 800 by 600.
    const double scale = std::min(cell.width() / drawn.width(), cell.height() / drawn.height());
    // A picture plays itself larger by the device's resolution over its own, as if its dots
    // were the screen's; the cell is in the device's dots already.
    const QPaintDevice &device = *painter.device();
    painter.save();
    painter.translate(cell.topLeft());
    painter.scale(scale, scale);
    // The picture's drawing need not start at its origin; this brings its own top left corner onto
    // the cell's.
    painter.translate(-drawn.topLeft());
    // Undoes that enlargement: a 96 dpi picture on a 1200 dpi device plays 12.5 times larger, and
    // 96 / 1200 = 0.08 cancels it. Being the last transformation set, it acts on the picture
    // before the others.
    painter.scale(static_cast<double>(picture.logicalDpiX()) / device.logicalDpiX(),
        static_cast<double>(picture.logicalDpiY()) / device.logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

// The charts ChartColumns a row, each under its title and at its printed size where the page
// is wide enough, a row that does not fit on the next page.
void PaintCharts(
    TPageCursor &cursor, QPainter &painter, const QList<TPrintedChart> &charts, double dots)
{
    const double gap = ChartGapPoints * dots;
    const double cellWidth = (cursor.Width() - gap * static_cast<double>(ChartColumns - 1)) /
        static_cast<double>(ChartColumns);
    // Shrinks but does not enlarge. On a page 510 points wide with a gap of 10, each cell is 250
    // points; a chart 300 points wide would be scaled by 250 / 300, a narrower one than 250 kept
    // as it is.
    const double scale = std::min(1.0, cellWidth / (PrintedChartPoints.width() * dots));
    const QSizeF cell = PrintedChartPoints * dots * scale;
    const QFont titleFont = PageFont(HeadingPoints, true);
    const double titleHeight = QFontMetricsF(titleFont, painter.device()).height();
    for (qsizetype first = 0; first < charts.size(); first += ChartColumns) {
        // Asks for the title and the chart together, so that a title is not left alone at the foot
        // of a page.
        cursor.KeepRoom(titleHeight + cell.height());
        const double top = cursor.Top();
        // The last row may be short: with 5 charts the rows start at 0, 2 and 4, and the last
        // holds one chart at the left.
        for (qsizetype i = first; i < std::min(first + ChartColumns, charts.size()); ++i) {
            const double left = static_cast<double>(i - first) * (cellWidth + gap);
            painter.setFont(titleFont);
            cursor.MoveTo(top);
            cursor.Line(TextToBytes(charts[i].Title), left, cellWidth);
            PaintPicture(painter, charts[i].Picture, QRectF(QPointF(left, cursor.Top()), cell));
        }
        cursor.MoveTo(top + titleHeight + cell.height());
        cursor.Gap(gap);
    }
    painter.setFont(PageFont(BodyPoints));
}

void PaintResponse(
    TPageCursor &cursor, QPainter &painter, const TResponsePrint &response, double dots)
{
    // Leaves before NewPage, so a sheet without a response does not end in an empty page.
    if (response.Figures.isEmpty() && response.Charts.isEmpty())
        return;
    cursor.NewPage();
    painter.setFont(PageFont(HeadingPoints, true));
    cursor.Line("Response");
    cursor.Gap(GapPoints * dots / 2);
    painter.setFont(PageFont(BodyPoints));
    for (const QString &figure : response.Figures)
        cursor.FlowingLine(TextToBytes(figure));
    cursor.Gap(GapPoints * dots);
    PaintCharts(cursor, painter, response.Charts, dots);
}

} // namespace

// Builds the whole sheet as text, figures in the order they are printed. A plan with a problem
// still gives the title, the fields and the inputs from the extras, but its only figure is the
// problem, and both tables stay empty.
TBuildSheet ComposeBuildSheet(const TDesignSheet &sheet, const TDesignExtras &extras,
    const TBuildPlan &plan, const TUnitChoice &units, const std::string &slotAirSpeed,
    TResponsePrint response)
{
    namespace Key = DesignExtraKey;
    TBuildSheet buildSheet;
    buildSheet.Response = std::move(response);
    const std::string name = sheet.Text(TField::EditName);
    buildSheet.Title = "Ventora build sheet" + (name.empty() ? std::string() : ": " + name);
    for (const TFieldInfo &field : SheetFields())
        buildSheet.Fields.push_back(std::string(field.Caption) + ": " + sheet.Text(field.Field));
    // The plan's driver sizes are used only when the plan worked out.
    if (plan.Problem.empty()) {
        buildSheet.Inputs.push_back("Cut-out diameter: " + LengthText(plan.Driver.Cutout, units));
        buildSheet.Inputs.push_back(
            "Mounting depth: " + LengthText(plan.Driver.MountingDepth, units));
    }
    // Extras without a text are left out, so no caption stands without a value.
    for (const std::string_view key :
        { Key::Sd, Key::Xmax, Key::Re, Key::Qes, Key::Pe, Key::AmplifierPower }) {
        const std::string text = extras.Text(key);
        if (!text.empty())
            buildSheet.Inputs.push_back(std::string(DesignExtraCaption(key)) + ": " + text);
    }
    // Set before the early return, because PaintBuildSheet hands both to the drawing whether or
    // not there is a problem.
    buildSheet.Plan = plan;
    buildSheet.Units = units;
    if (!plan.Problem.empty()) {
        buildSheet.Figures.push_back(plan.Problem);
        return buildSheet;
    }
    const TBuildSummary summary = SummarizeBuild(plan, units);
    buildSheet.Figures = { summary.Outside, summary.Inside, summary.GrossVolume,
        BuildDriverSentence(plan.Driver, units) };
    for (const TBaffleHole &hole : BaffleHoles(plan))
        buildSheet.Figures.push_back(BaffleHoleSentence(hole, units));
    for (const TCheck &check : plan.Checks)
        if (!check.Text.empty())
            buildSheet.Figures.push_back((check.Passed ? "OK: " : "Check: ") + check.Text);
    if (!plan.PortLengthNote.empty())
        buildSheet.Figures.push_back(plan.PortLengthNote);
    if (!slotAirSpeed.empty())
        buildSheet.Figures.push_back(slotAirSpeed);
    buildSheet.Figures.push_back(summary.PanelArea + "; " + summary.Weight);
    buildSheet.Figures.push_back(CutListConvention);
    buildSheet.CutList = summary.CutList;
    // Without a round port to cut, PortList stays empty and the painter leaves out that table
    // together with its gap.
    if (const std::optional<TRoundPortCut> port = RoundPortToCut(plan))
        buildSheet.PortList = PortCutRows(*port, units.Separator);
    return buildSheet;
}

// Takes the area inside the page margins from the device's own layout and turns a refused page
// into an exception, which stops the painting.
void PaintBuildSheet(QPagedPaintDevice &device, const TBuildSheet &buildSheet)
{
    PaintBuildSheet(
        device, device.pageLayout().paintRect(QPageLayout::Point).size(), buildSheet, [&device] {
            if (!device.newPage())
                throw std::runtime_error("Cannot start the build sheet's next page");
        });
}

void PaintBuildSheet(QPaintDevice &device, const QSizeF &points, const TBuildSheet &buildSheet,
    const std::function<void()> &newPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Cannot draw the build sheet");
    // The layout is in points; the device counts in its own dots.
    const double dots = device.logicalDpiY() / PointsPerInch;
    TPageCursor cursor(painter, points * dots, newPage);
    painter.setPen(QPen(Qt::black, 0.6 * dots));

    painter.setFont(PageFont(TitlePoints, true));
    cursor.Line(buildSheet.Title);
    cursor.Gap(GapPoints * dots);
    PaintInputs(cursor, painter, buildSheet);
    cursor.Gap(GapPoints * dots);
    // Written in the body font that PaintInputs left set.
    for (const std::string &figure : buildSheet.Figures)
        cursor.FlowingLine(figure);
    cursor.Gap(GapPoints * dots);
    PaintCutList(cursor, painter, buildSheet.CutList);
    cursor.Gap(GapPoints * dots);
    if (!buildSheet.PortList.empty()) {
        PaintCutList(cursor, painter, buildSheet.PortList);
        cursor.Gap(GapPoints * dots);
    }
    // Must come before the rectangle below is made, since a new page changes both Top() and
    // Room(). With 150 points left the drawing gets a fresh page; with 250 it fills those.
    cursor.KeepRoom(LeastDrawingPoints * dots);
    PaintBoxDrawing(painter, QRectF(0, cursor.Top(), cursor.Width(), cursor.Room()),
        buildSheet.Plan, buildSheet.Units);
    PaintResponse(cursor, painter, buildSheet.Response, dots);
    // Ended by hand because the painter's destructor could not report a failure.
    if (!painter.end())
        throw std::runtime_error("Cannot draw the build sheet");
}

QByteArray BuildSheetPdf(const TBuildSheet &buildSheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Leaves 180 by 267 mm of the A4 page, about 510 by 757 points, for the layout.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(BytesToText(buildSheet.Title));
        writer.setCreator(QStringLiteral("Ventora"));
        PaintBuildSheet(writer, buildSheet);
    }
    // The writer is gone by now, so nothing adds to the bytes any more.
    return bytes;
}

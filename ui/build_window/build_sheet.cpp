#include "ui/build_window/build_sheet.h"

#include "construction/baffle_holes.h"
#include "construction/build_driver.h"
#include "construction/build_summary.h"
#include "sheet/design_sheet.h"
#include "ui/byte_text.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr double PointsPerInch = 72;
constexpr double BodyPoints = 8.5;
constexpr double TitlePoints = 15;
constexpr std::size_t FieldColumns = 2;
constexpr qsizetype ChartColumns = 3;
constexpr double DrawingShare = 0.4;

// Writes lines down the page, in the device's dots from the top left of the printable area.
class TPageCursor {
public:
    TPageCursor(QPainter &painter, double width) : FPainter(painter), FWidth(width) { }

    void Line(const std::string &text, double left = 0, double width = -1)
    {
        const QRectF box(left, FTop, width < 0 ? FWidth - left : width, 1e6);
        FLastHeight = FPainter.boundingRect(box, Qt::TextWordWrap, BytesToText(text)).height();
        FPainter.drawText(box, Qt::TextWordWrap, BytesToText(text));
        FTop += FLastHeight;
    }
    void Gap(double dots) { FTop += dots; }
    double Top() const { return FTop; }
    void MoveTo(double top) { FTop = top; }

private:
    QPainter &FPainter;
    double FWidth;
    double FTop = 0;
    double FLastHeight = 0;
};

QFont PageFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points); // the device turns points into its dots
    font.setBold(bold);
    return font;
}

void PaintCutList(
    TPageCursor &cursor, QPainter &painter, const TBuildSheet &buildSheet, double width)
{
    const double columns[] = { 0, 0.24, 0.32, 0.56, 0.80 };
    for (std::size_t row = 0; row < buildSheet.CutList.size(); ++row) {
        painter.setFont(PageFont(BodyPoints, row == 0));
        const double top = cursor.Top();
        double bottom = top;
        const std::vector<std::string> &cells = buildSheet.CutList[row];
        for (std::size_t column = 0; column < cells.size() && column < std::size(columns);
             ++column) {
            cursor.MoveTo(top);
            cursor.Line(cells[column], columns[column] * width);
            bottom = std::max(bottom, cursor.Top());
        }
        cursor.MoveTo(bottom);
    }
    painter.setFont(PageFont(BodyPoints));
}

// The charts side by side, ChartColumns a row, in what the drawing leaves: it keeps at least
// DrawingShare of the room below.
void PaintCharts(
    TPageCursor &cursor, QPainter &painter, const QList<QPicture> &charts, const QRectF &page)
{
    if (charts.isEmpty())
        return;
    const qsizetype rows = (charts.size() + ChartColumns - 1) / ChartColumns;
    const double room = (page.height() - cursor.Top()) * (1 - DrawingShare);
    const double cellWidth = page.width() / static_cast<double>(ChartColumns);
    const double cellHeight = std::min(cellWidth * 0.65, room / static_cast<double>(rows));
    if (!(cellHeight > 0))
        return;
    for (qsizetype i = 0; i < charts.size(); ++i) {
        const QRectF cell(static_cast<double>(i % ChartColumns) * cellWidth,
            cursor.Top() + static_cast<double>(i / ChartColumns) * cellHeight, cellWidth,
            cellHeight);
        const QRect drawn = charts[i].boundingRect();
        if (drawn.isEmpty())
            continue;
        const double scale = std::min(cell.width() / drawn.width(), cell.height() / drawn.height());
        // A picture plays itself larger by the device's resolution over its own, as if its
        // dots were the screen's; the cell is in the device's dots already.
        const QPaintDevice &device = *painter.device();
        const QPicture &chart = charts[i];
        painter.save();
        painter.translate(cell.topLeft());
        painter.scale(scale, scale);
        painter.translate(-drawn.topLeft());
        painter.scale(static_cast<double>(chart.logicalDpiX()) / device.logicalDpiX(),
            static_cast<double>(chart.logicalDpiY()) / device.logicalDpiY());
        painter.drawPicture(0, 0, chart);
        painter.restore();
    }
    cursor.Gap(static_cast<double>(rows) * cellHeight);
}

} // namespace

TBuildSheet ComposeBuildSheet(const TDesignSheet &sheet, const TBuildPlan &plan,
    const TDrawingUnits &units, const std::string &slotAirSpeed, TResponsePrint response)
{
    TBuildSheet buildSheet;
    buildSheet.Response = std::move(response);
    const std::string name = sheet.Text(TField::EditName);
    buildSheet.Title = "Ventora build sheet" + (name.empty() ? std::string() : ": " + name);
    for (const TFieldInfo &field : SheetFields())
        buildSheet.Fields.push_back(std::string(field.Caption) + ": " + sheet.Text(field.Field));
    buildSheet.Plan = plan;
    buildSheet.Units = units;
    if (!plan.Problem.empty()) {
        buildSheet.Figures.push_back(plan.Problem);
        return buildSheet;
    }
    const TBuildSummary summary = SummarizeBuild(plan, units.ImperialFirst, units.Separator);
    buildSheet.Figures = { summary.Outside, summary.Inside, summary.GrossVolume,
        BuildDriverSentence(plan.Driver, units.Separator) };
    for (const TBaffleHole &hole : BaffleHoles(plan))
        buildSheet.Figures.push_back(BaffleHoleSentence(hole, units.Separator));
    for (const TCheck &check : plan.Checks)
        if (!check.Text.empty())
            buildSheet.Figures.push_back((check.Passed ? "OK: " : "Check: ") + check.Text);
    if (!slotAirSpeed.empty())
        buildSheet.Figures.push_back(slotAirSpeed);
    buildSheet.Figures.push_back(summary.PanelArea + "; " + summary.Weight);
    buildSheet.Figures.push_back(CutListConvention);
    buildSheet.CutList = summary.CutList;
    return buildSheet;
}

void PaintBuildSheet(QPagedPaintDevice &device, const TBuildSheet &buildSheet)
{
    PaintBuildSheet(device, device.pageLayout().paintRect(QPageLayout::Point).size(), buildSheet);
}

void PaintBuildSheet(QPaintDevice &device, const QSizeF &points, const TBuildSheet &buildSheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Cannot draw the build sheet");
    // The layout is in points; the device counts in its own dots.
    const double dots = device.logicalDpiY() / PointsPerInch;
    const QRectF page(0, 0, points.width() * dots, points.height() * dots);
    const double width = page.width();
    TPageCursor cursor(painter, width);
    painter.setPen(QPen(Qt::black, 0.6 * dots));

    painter.setFont(PageFont(TitlePoints, true));
    cursor.Line(buildSheet.Title);
    cursor.Gap(6 * dots);
    painter.setFont(PageFont(BodyPoints));
    const std::size_t perColumn = (buildSheet.Fields.size() + 1) / FieldColumns;
    const double fieldsTop = cursor.Top();
    double fieldsBottom = fieldsTop;
    for (std::size_t i = 0; i < buildSheet.Fields.size(); ++i) {
        if (i == perColumn)
            cursor.MoveTo(fieldsTop);
        const double left = i < perColumn ? 0 : width / static_cast<double>(FieldColumns);
        cursor.Line(buildSheet.Fields[i], left, width / static_cast<double>(FieldColumns));
        fieldsBottom = std::max(fieldsBottom, cursor.Top());
    }
    cursor.MoveTo(fieldsBottom);
    cursor.Gap(6 * dots);
    for (const std::string &figure : buildSheet.Figures)
        cursor.Line(figure);
    cursor.Gap(6 * dots);
    PaintCutList(cursor, painter, buildSheet, width);
    cursor.Gap(6 * dots);
    for (const QString &figure : buildSheet.Response.Figures)
        cursor.Line(TextToBytes(figure));
    if (!buildSheet.Response.Figures.isEmpty())
        cursor.Gap(6 * dots);
    PaintCharts(cursor, painter, buildSheet.Response.Charts, page);
    PaintBoxDrawing(painter, QRectF(0, cursor.Top(), width, page.height() - cursor.Top()),
        buildSheet.Plan, buildSheet.Units);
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
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(BytesToText(buildSheet.Title));
        writer.setCreator(QStringLiteral("Ventora"));
        PaintBuildSheet(writer, buildSheet);
    }
    return bytes;
}

/*
 * Shows the response computed from the design as figures, charts and data, and keeps it up to
 * date. A change in the sheet, the extras or the window's own inputs marks it stale; Redraw then
 * reads the settings, fills FResponse, lays the measured and sealed curves over it and raises
 * FRevision. Figures and tabs follow at once, but only the chart in view is drawn, the others when
 * their tab is opened. The compared designs and the measurement are kept apart from FResponse,
 * which each redraw replaces, so changing them calls for a redraw as well.
 */
#include "ui/response_window/form_response.h"

#include "construction/quiet_port_fit.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "response/cabin_gain.h"
#include "response/chart_image_name.h"
#include "response/compared_note.h"
#include "response/measured_curve.h"
#include "response/measured_overlay.h"
#include "response/response_data_text.h"
#include "response/response_settings_reader.h"
#include "response/response_texts.h"
#include "response/saved_design_response.h"
#include "response/sealed_response.h"
#include "response/sealed_volume.h"
#include "ui/appearance.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/layout_pieces.h"
#include "ui/layout_scale.h"
#include "ui/response_window/extras_panel.h"
#include "ui/response_window/figure_label.h"
#include "ui/response_window/quantity_chart.h"
#include "ui/response_window/response_chart.h"
#include "ui/response_window/response_image.h"
#include "ui/response_window/sealed_panel.h"
#include "ui/screen_fit.h"
#include "ui/user_file_writer.h"
#include "ui/wrapping_label.h"

#include <QChart>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The side columns keep their width, so a figure that takes another line never resizes the
// chart, whose new layout would cost more than all the rest of a redraw. Measured for the
// reference font, they grow with a larger one.
constexpr int FiguresWidth = 280;
// These four are in the reference font's pixels and pass through FScale before use. The least
// sizes below are used unscaled, for they answer to the screen and not to the font.
constexpr int InputsWidth = 290;
constexpr int ChartsWidth = 540;
constexpr int ChartsHeight = 320;

// Only where the screen has no room for the columns do the figures scroll and the charts narrow,
// down to these, so that the window and all its buttons fit.
constexpr int LeastFiguresWidth = 120;
constexpr int LeastChartsWidth = 300;
constexpr int LeastChartsHeight = 200;

// The label gets the column's width less the layout's margins, so the layout must already have its
// final margins when this is called.
TFigureLabel *AddFigure(QVBoxLayout &layout, const char *name, int columnWidth)
{
    const QMargins margins = layout.contentsMargins();
    auto *label = new TFigureLabel(name, columnWidth - margins.left() - margins.right());
    layout.addWidget(label);
    return label;
}

std::optional<double> XmaxOf(const TResponse &response)
{
    return response.XmaxLine;
}

// The limit is a constant, yet it takes a response so that it has the same shape as XmaxOf, which
// TQuantityLimit calls for.
std::optional<double> PortVelocityLimitOf(const TResponse &)
{
    return static_cast<double>(PortVelocityLimit);
}

constexpr QMargins PrintedChartMargins(2, 6, 12, 2); // px

const QColor SplColour(0x1f, 0x5f, 0xbf);
const QColor InCarColour(0xc0, 0x39, 0x2b);
const QColor ExcursionColour(0x8e, 0x44, 0xad);
const QColor PortColour(0x16, 0xa0, 0x85);
const QColor DelayColour(0xd3, 0x54, 0x00);
const QColor ImpedanceColour(0x2c, 0x3e, 0x50);

} // namespace

// FScale has to be declared before the three widths, which are initialised from it. The design and
// the dialogs are held by reference and must outlive the window.
TFormResponse::TFormResponse(
    TDesign &design, const TDialogs &dialogs, std::function<void()> openDriverLibrary)
    : FDesign(design), FDialogs(dialogs), FScale(FontScale(font(), ReferenceFont(), this)),
      FFiguresWidth(FScale.MapX(FiguresWidth)), FInputsWidth(FScale.MapX(InputsWidth)),
      FChartsWidth(FScale.MapX(ChartsWidth))
{
    RequireAllDialogs(dialogs);
    setObjectName("FormResponse");
    setWindowTitle("Ventora Response");

    TabWidgetCharts = new QTabWidget;
    TabWidgetCharts->setObjectName("TabWidgetCharts");
    TabWidgetCharts->setMinimumSize(FChartsWidth, FScale.MapY(ChartsHeight));
    // Its test is true for any response, so this tab never hides and there is a tab to fall back
    // on when the others go.
    AddChart([] { return new TResponseChart; }, "ChartViewResponse", "Level",
        [](const TResponse &) { return true; });
    // Each chart is passed as a function that makes it: AddChart calls it for the tab, and
    // PrintedCharts calls it again for every print.
    AddChart(
        [] {
            return new TQuantityChart("SPL (dB)",
                { { "SPL", &TCurvePoint::SplDb, SplColour },
                    { "SPL in the car", &TCurvePoint::SplInCarDb, InCarColour } },
                false, std::nullopt, &TCurvePoint::SplDb);
        },
        "ChartViewSpl", "SPL", [](const TResponse &response) { return response.Has.Spl; },
        TChartPower::Amplifiers);
    AddChart(
        [] {
            return new TQuantityChart("Cone excursion (mm)",
                { { "Cone excursion", &TCurvePoint::ExcursionMm, ExcursionColour } }, true,
                TQuantityLimit { "Xmax", XmaxOf });
        },
        "ChartViewExcursion", "Excursion",
        [](const TResponse &response) { return response.Has.Excursion; }, TChartPower::Amplifiers);
    AddChart(
        [] {
            return new TQuantityChart("Port air velocity (m/s)",
                { { "Port air velocity", &TCurvePoint::PortVelocity, PortColour } }, true,
                TQuantityLimit { "17 m/s", PortVelocityLimitOf });
        },
        "ChartViewPortVelocity", "Port air",
        [](const TResponse &response) { return response.Has.PortVelocity; },
        TChartPower::Amplifiers);
    // Needs no extra inputs, only a curve, so it is tested on the curve and not on a flag in Has.
    AddChart(
        [] {
            return new TQuantityChart("Group delay (ms)",
                { { "Group delay", &TCurvePoint::GroupDelayMs, DelayColour } }, true);
        },
        "ChartViewGroupDelay", "Group delay",
        [](const TResponse &response) { return !response.Curve.empty(); });
    AddChart(
        [] {
            return new TQuantityChart("Impedance (Ω)",
                { { "Impedance", &TCurvePoint::ImpedanceOhm, ImpedanceColour } }, true);
        },
        "ChartViewImpedance", "Impedance",
        [](const TResponse &response) { return response.Has.Impedance; });

    auto *figuresPanel = new QWidget;
    figuresPanel->setObjectName("PanelFigures");
    figuresPanel->setFixedWidth(FFiguresWidth);
    // In its column before its layout: a widget of its own would have a window's wider margins,
    // and the figures sized for them would leave the column short of the panel's width.
    ScrollAreaFigures = ScrollingColumn(figuresPanel, "ScrollAreaFigures");
    // Its height follows the window, never the figures: a longer one does not lay it out again.
    ScrollAreaFigures->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *figures = new QVBoxLayout(figuresPanel);
    LabelNote = AddFigure(*figures, "LabelNote", FFiguresWidth);
    LabelInputNotes = AddFigure(*figures, "LabelInputNotes", FFiguresWidth);
    LabelTarget = AddFigure(*figures, "LabelTarget", FFiguresWidth);
    LabelF3FreeSpace = AddFigure(*figures, "LabelF3FreeSpace", FFiguresWidth);
    LabelF3InCar = AddFigure(*figures, "LabelF3InCar", FFiguresWidth);
    LabelCabinHeld = AddFigure(*figures, "LabelCabinHeld", FFiguresWidth);
    LabelPortCheck = AddFigure(*figures, "LabelPortCheck", FFiguresWidth);
    LabelExcursion = AddFigure(*figures, "LabelExcursion", FFiguresWidth);
    LabelSubsonic = AddFigure(*figures, "LabelSubsonic", FFiguresWidth);
    LabelPortVelocity = AddFigure(*figures, "LabelPortVelocity", FFiguresWidth);
    LabelPortSize = AddFigure(*figures, "LabelPortSize", FFiguresWidth);
    LabelPower = AddFigure(*figures, "LabelPower", FFiguresWidth);
    LabelSpl = AddFigure(*figures, "LabelSpl", FFiguresWidth);
    LabelSealed = AddFigure(*figures, "LabelSealed", FFiguresWidth);
    // The column's width even while every figure is hidden, which its scroll area asks for.
    const QMargins margins = figures->contentsMargins();
    // With no height of its own and an expanding policy, it also takes up the space left below and
    // keeps the figures at the top.
    FFiguresSpacer = new QSpacerItem(FFiguresWidth - margins.left() - margins.right(), 0,
        QSizePolicy::Fixed, QSizePolicy::Expanding);
    figures->addSpacerItem(FFiguresSpacer);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonSaveImage = AddNamedButton(*buttons, "ButtonSaveImage", "Save image...");
    ButtonCopyData = AddNamedButton(*buttons, "ButtonCopyData", "&Copy data");
    ButtonSaveData = AddNamedButton(*buttons, "ButtonSaveData", "Save data...");
    // The compared designs in one row of names, so that the charts keep their height.
    auto *comparing = new QHBoxLayout;
    ButtonCompare = AddNamedButton(*comparing, "ButtonCompare", "Co&mpare with...");
    ButtonCompare->setToolTip("Draw a saved design's curves beside these, dashed");
    ListCompared = new QListWidget;
    ListCompared->setObjectName("ListCompared");
    ListCompared->setFlow(QListView::LeftToRight);
    ListCompared->setWrapping(false);
    ListCompared->setSpacing(2);
    // One row as high as the button, with both scroll bars off since either would cover the names.
    ListCompared->setFixedHeight(ButtonCompare->sizeHint().height());
    ListCompared->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListCompared->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparing->addWidget(ListCompared, 1);
    ButtonRemoveCompared = AddNamedButton(*comparing, "ButtonRemoveCompared", "&Remove");
    LabelNotOnThisChart = new TWrappingLabel("LabelNotOnThisChart");
    LabelNotOnThisChart->hide();
    auto *middle = new QVBoxLayout;
    // Kept because FitColumnsToScreen asks this layout how narrow the middle column can get.
    FMiddleColumn = middle;
    middle->addWidget(TabWidgetCharts, 1);
    middle->addWidget(LabelNotOnThisChart);
    middle->addLayout(comparing);
    middle->addLayout(MeasurementRows());
    middle->addLayout(buttons);

    PanelExtras = new TExtrasPanel(FDesign.Extras(), FDialogs, std::move(openDriverLibrary));
    PanelExtras->setObjectName("PanelExtras");
    PanelExtras->setFixedWidth(FInputsWidth);
    // The placeholder is formatted from a default-constructed TResponseSettings, so it follows
    // that default if it is changed.
    PanelExtras->ShowDefault(
        DesignExtraKey::QL, BytesToText(FDesign.Sheet().FormatGeneral(TResponseSettings {}.QL)));
    PanelExtras->ShowDefault(DesignExtraKey::CabinGainLimit,
        BytesToText(FDesign.Sheet().FormatGeneral(DefaultCabinGainLimitDb)));
    auto *inputsPanel = new QWidget;
    auto *inputs = new QVBoxLayout(inputsPanel);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->addWidget(PanelExtras);
    // The sealed panel holds no copy in the extras, so it reports its changes through this
    // callback and its text is read at the next redraw.
    PanelSealed = new TSealedPanel(FDialogs, [this] { MarkStale(); });
    PanelSealed->setObjectName("PanelSealed");
    PanelSealed->setFixedWidth(FInputsWidth);
    inputs->addWidget(PanelSealed);
    inputs->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(ScrollAreaFigures);
    layout->addLayout(middle, 1);
    ScrollAreaInputs = ScrollingColumn(inputsPanel, "ScrollAreaInputs");
    layout->addWidget(ScrollAreaInputs);
    resize(FScale.MapX(1180), FScale.MapY(600));

    // An interval of zero fires once control is back in the event loop. Several changes in one go,
    // such as a design being opened, each restart the timer and end in a single redraw.
    FRedrawTimer.setSingleShot(true);
    FRedrawTimer.setInterval(0);
    connect(&FRedrawTimer, &QTimer::timeout, this, &TFormResponse::Redraw);
    // Connected after the charts are added: the first addTab makes its tab current, which would
    // otherwise draw before a response has been computed.
    connect(TabWidgetCharts, &QTabWidget::currentChanged, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { DrawCurrentChart(); }); });
    connect(ButtonSaveImage, &QPushButton::clicked, this, &TFormResponse::ButtonSaveImageClick);
    connect(ButtonCopyData, &QPushButton::clicked, this, &TFormResponse::ButtonCopyDataClick);
    connect(ButtonSaveData, &QPushButton::clicked, this, &TFormResponse::ButtonSaveDataClick);
    connect(ButtonCompare, &QPushButton::clicked, this, &TFormResponse::ButtonCompareClick);
    connect(ButtonRemoveCompared, &QPushButton::clicked, this,
        &TFormResponse::ButtonRemoveComparedClick);
    // Follows the current row, so the button is enabled only while there is a design to remove.
    connect(ListCompared, &QListWidget::currentRowChanged, this,
        [this] { ButtonRemoveCompared->setEnabled(ListCompared->currentRow() >= 0); });
    connect(ButtonCompareMeasurement, &QPushButton::clicked, this,
        &TFormResponse::ButtonCompareMeasurementClick);
    connect(ButtonRemoveMeasurement, &QPushButton::clicked, this,
        &TFormResponse::ButtonRemoveMeasurementClick);
    // Typing only marks the window stale; OverlayTheMeasurement reads the text during the redraw.
    connect(EditMatchFrequency, &QLineEdit::textEdited, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { MarkStale(); }); });
    // Both set the starting state of their rows from nothing compared and nothing measured: the
    // buttons' enabling, the empty label and the hidden match row.
    ShowCompared();
    ShowMeasurement();
    // Last, when everything a notice could lead to has been built.
    FDesign.Sheet().AddObserver(this);
    FDesign.Extras().AddObserver(this);
}

// The sheet and the extras belong to the design, which outlives the window, so both must forget it
// here.
TFormResponse::~TFormResponse()
{
    FDesign.Extras().RemoveObserver(this);
    FDesign.Sheet().RemoveObserver(this);
}

// A measured response beside the model, the window's own, in a row under the compared designs;
// where the levels meet, and its removal, in a row of their own that shows only with one, so
// that the charts keep their least width.
QVBoxLayout *TFormResponse::MeasurementRows()
{
    auto *first = new QHBoxLayout;
    ButtonCompareMeasurement =
        AddNamedButton(*first, "ButtonCompareMeasurement", "Compare with m&easurement...");
    ButtonCompareMeasurement->setToolTip("Draw a measured response beside these, dotted");
    LabelMeasurement = PlainLabel("LabelMeasurement");
    // A long name gives way, never the charts' width.
    LabelMeasurement->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    first->addWidget(LabelMeasurement, 1);
    // A widget rather than a bare layout, so that ShowMeasurement can hide the label, edit and
    // button of this row together.
    PanelMatch = new QWidget;
    PanelMatch->setObjectName("PanelMatch");
    auto *second = new QHBoxLayout(PanelMatch);
    second->setContentsMargins(0, 0, 0, 0);
    LabelMatchFrequency = PlainLabel("LabelMatchFrequency", "Level matched at (Hz)");
    second->addWidget(LabelMatchFrequency);
    EditMatchFrequency = new QLineEdit;
    EditMatchFrequency->setObjectName("EditMatchFrequency");
    // The default frequency stands greyed in the empty edit, formatted by the sheet as its own
    // numbers are.
    EditMatchFrequency->setPlaceholderText(
        BytesToText(FDesign.Sheet().FormatGeneral(DefaultMatchHz)));
    EditMatchFrequency->setToolTip("Where the measured level meets the level in the car");
    EditMatchFrequency->setFixedWidth(FScale.MapX(60));
    LabelMatchFrequency->setBuddy(EditMatchFrequency);
    second->addWidget(EditMatchFrequency);
    second->addStretch();
    ButtonRemoveMeasurement = AddNamedButton(*second, "ButtonRemoveMeasurement", "Remo&ve");
    auto *rows = new QVBoxLayout;
    rows->addLayout(first);
    rows->addWidget(PanelMatch);
    return rows;
}

// Adds a chart to FCharts and to the tabs in the same step, so that a chart's index in one is its
// index in the other. ShowTabs, DrawCurrentChart and the printing rely on this; a tab added, moved
// or removed on its own would break it. The function that makes the chart is called first and then
// moved into the entry.
void TFormResponse::AddChart(std::function<TFrequencyChart *()> make, const char *name,
    const char *tabText, bool (*hasInputs)(const TResponse &response), TChartPower power)
{
    TFrequencyChart *chart = make();
    chart->setObjectName(name);
    // The last value is the revision drawn so far. Redraw raises FRevision before it draws, so a
    // new chart counts as not yet drawn.
    FCharts.push_back({ chart, std::move(make), hasInputs, power, 0 });
    TabWidgetCharts->addTab(chart, QString::fromUtf8(tabText));
    // Queued: refitting the axis from inside the chart's own layout pass starts another pass.
    connect(
        chart->chart(), &QChart::plotAreaChanged, this,
        [this, chart] { RunGuarded(FDialogs.ShowError, [chart] { chart->FitValueAxis(); }); },
        Qt::QueuedConnection);
}

// Which field changed does not matter: the response is computed anew from the entire sheet.
void TFormResponse::FieldChanged(TField)
{
    MarkStale();
}

// Required by the observer interface; a change of status alone makes nothing stale.
void TFormResponse::StatusChanged() { }

void TFormResponse::ExtrasChanged()
{
    MarkStale();
}

// Called from inside the sheet's and the extras' writes, so it only takes note; the redraw
// comes after.
void TFormResponse::MarkStale()
{
    // A hidden window only keeps the flag and computes nothing; showEvent or PrintedCharts catches
    // up when the response is wanted.
    FStale = true;
    if (isVisible())
        FRedrawTimer.start();
}

void TFormResponse::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored. The
    // columns are fitted only when the program shows the window, so a size the user has set
    // survives.
    if (!event->spontaneous()) {
        FitColumnsToScreen();
        KeepWithinScreen(*this);
    }
    // At once and not through the timer, so the window does not first appear with old figures.
    if (FStale)
        Redraw();
}

// Gives the columns their full widths and then takes away what the screen lacks: first height from
// the charts, then width from the inputs, then width from the figures and charts together.
// Starting from the full sizes each time lets a window once narrowed widen again on a larger
// screen. Every measuring of minimumSizeHint needs the layout activated after the last change, or
// it would still give the old size.
void TFormResponse::FitColumnsToScreen()
{
    // The columns' own widths, each with room for the scroll bar a long text brings.
    SetFiguresWidth(FFiguresWidth);
    SetInputsWidth(FInputsWidth);
    TabWidgetCharts->setMinimumSize(FChartsWidth, FScale.MapY(ChartsHeight));
    layout()->activate();
    const QSize available = AvailableClientSize(*this);
    // With an unscaled font the charts start at 320: an excess of 50 leaves 270, while one of 200
    // would leave 120 and is held at 200.
    if (const int excess = minimumSizeHint().height() - available.height(); excess > 0)
        TabWidgetCharts->setMinimumHeight(
            std::max(LeastChartsHeight, FScale.MapY(ChartsHeight) - excess));
    // First the inputs, which a larger font made wider than their values need, never below what
    // shows each value whole.
    if (const int excess = minimumSizeHint().width() - available.width(); excess > 0) {
        const int least = std::max(
            PanelExtras->minimumSizeHint().width(), PanelSealed->minimumSizeHint().width());
        // At 290 wide, an excess of 30 gives 260 if the panels allow it. What they cannot give up
        // is measured again below and taken from the other columns.
        SetInputsWidth(std::max(least, FInputsWidth - excess));
        layout()->activate();
    }
    if (const int excess = minimumSizeHint().width() - available.width(); excess > 0) {
        // Then each of the others in proportion to its room above its least width, so that
        // neither the figures nor the charts' legends are squeezed alone; the figures wrap
        // rather than scroll sideways. The buttons under the charts may hold their column
        // wider than the charts' least.
        TabWidgetCharts->setMinimumWidth(LeastChartsWidth);
        // The charts were first let down to their least, so that the middle column's minimum now
        // shows what its other rows need.
        layout()->activate();
        const int chartsLeast = FMiddleColumn->minimumSize().width();
        // Say the figures are 280 wide and the charts 540, with 340 the least for the middle
        // column: the rooms are 160 and 200. An excess of 90 takes 90 * 160 / 360 = 40 from the
        // figures and the other 50 from the charts, leaving 240 and 490. An excess of 400 is more
        // than both rooms; the figures then give all their 160 and the charts stop at their least.
        const int figuresRoom = FFiguresWidth - LeastFiguresWidth;
        const int chartsRoom = std::max(0, FChartsWidth - chartsLeast);
        const int fromFigures = std::min(figuresRoom,
            std::max(excess - chartsRoom, excess * figuresRoom / (figuresRoom + chartsRoom)));
        SetFiguresWidth(FFiguresWidth - fromFigures);
        TabWidgetCharts->setMinimumWidth(
            std::max(LeastChartsWidth, FChartsWidth - (excess - fromFigures)));
    }
    // The window's own minimum follows its layout's only once the layout has run again.
    layout()->activate();
}

// The scroll area's minimum includes its vertical scroll bar, so that when the bar appears it does
// not cover the panel's right edge.
void TFormResponse::SetInputsWidth(int width)
{
    PanelExtras->setFixedWidth(width);
    PanelSealed->setFixedWidth(width);
    ScrollAreaInputs->setMinimumWidth(
        width + ScrollAreaInputs->verticalScrollBar()->sizeHint().width());
}

// Sets the labels, the spacer, the panel and its scroll area together, for the column is as wide
// as its widest part and one left at the old width would hold it there. The width given is the
// panel's, margins included; the labels get it less the margins.
void TFormResponse::SetFiguresWidth(int width)
{
    QWidget *panel = ScrollAreaFigures->widget();
    const QMargins margins = panel->layout()->contentsMargins();
    const int figureWidth = width - margins.left() - margins.right();
    for (const auto &[label, text] : Figures())
        label->SetWidth(figureWidth);
    FFiguresSpacer->changeSize(figureWidth, 0, QSizePolicy::Fixed, QSizePolicy::Expanding);
    panel->setFixedWidth(width);
    // changeSize on a spacer does not tell its layout, which would go on using the old width until
    // invalidated.
    panel->layout()->invalidate();
    ScrollAreaFigures->setMinimumWidth(
        width + ScrollAreaFigures->verticalScrollBar()->sizeHint().width());
}

// The one place where FResponse is computed, and its order matters. The overlays write into the
// fresh response, so they follow ComputeResponse; the figures include the notes and texts the
// overlays add, so they come after those.
void TFormResponse::Redraw()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // Redraw is also called directly, by a show, a print or a button; a timer still waiting
        // would then compute the same again.
        FRedrawTimer.stop();
        // Cleared before the work, so that a change noted while it runs is not lost.
        FStale = false;
        const TResponseSettings settings = ReadResponseSettings(FDesign);
        FResponse = ComputeResponse(FDesign.Sheet(), settings);
        OverlayTheMeasurement();
        OverlayTheSealedBox(settings);
        // The port size text found for the design is preferred; without one, the text that came
        // with the response stands.
        FPortSize = QuietPortBeyondTheBox(FDesign, settings, FResponse)
                        .value_or(FResponse.PowerTexts.PortSize);
        // Makes every chart out of date at once, before ShowTabs can switch to another tab and
        // draw it.
        ++FRevision;
        ShowFigures();
        ShowTabs();
        // If ShowTabs has already drawn a newly current tab, this finds it at the present revision
        // and only renews the note below it.
        DrawCurrentChart();
        const bool hasCurve = !FResponse.Curve.empty();
        ButtonSaveImage->setEnabled(hasCurve);
        ButtonCopyData->setEnabled(hasCurve);
        ButtonSaveData->setEnabled(hasCurve);
    });
}

// Pairs each label with its present text, in the order of the column. ShowFigures, SetFiguresWidth
// and PrintedFigures all go through this list, so a label left out of it would not be filled,
// narrowed or printed. The texts are copies, built anew at each call.
std::vector<std::pair<TFigureLabel *, std::string>> TFormResponse::Figures() const
{
    const TPowerTexts &power = FResponse.PowerTexts;
    return { { LabelNote, FResponse.Note },
        { LabelInputNotes, JoinTexts(FResponse.InputNotes, "\n") },
        { LabelTarget, FResponse.TargetText }, { LabelF3FreeSpace, FResponse.F3FreeSpaceText },
        { LabelF3InCar, FResponse.F3InCarText }, { LabelCabinHeld, FResponse.CabinHeldNote },
        { LabelPortCheck, FResponse.PortText }, { LabelExcursion, power.Excursion },
        { LabelSubsonic, power.Subsonic }, { LabelPortVelocity, power.PortVelocity },
        { LabelPortSize, FPortSize }, { LabelPower, power.Power }, { LabelSpl, power.Spl },
        { LabelSealed, FSealedFigures } };
}

void TFormResponse::ShowFigures()
{
    for (const auto &[label, text] : Figures())
        label->ShowFigure(text);
    const int carType = FDesign.Sheet().SelectedIndex(TField::ComboBoxCartype);
    // The greyed corner follows the car type chosen in the sheet, so CabinCornerHz must keep the
    // order of that list.
    PanelExtras->ShowDefault(DesignExtraKey::CabinCorner,
        QString::number(CabinCornerHz[static_cast<std::size_t>(carType)]));
}

// A tab that goes hands the view to another one, which then draws.
void TFormResponse::ShowTabs()
{
    for (std::size_t index = 0; index < FCharts.size(); ++index) {
        const auto inputsOf = FCharts[index].HasInputs;
        // A tab also shows when only a compared design has the inputs for it. An excursion curve
        // of a saved design can thus be seen while the window's own design lacks the data.
        const bool hasInputs = inputsOf(FResponse) ||
            std::ranges::any_of(FCompared,
                [inputsOf](const TComparedDesign &design) { return inputsOf(design.Response); });
        const int tab = static_cast<int>(index);
        if (TabWidgetCharts->isTabVisible(tab) != hasInputs)
            TabWidgetCharts->setTabVisible(tab, hasInputs);
    }
}

void TFormResponse::DrawCurrentChart()
{
    const int tab = TabWidgetCharts->currentIndex();
    if (tab < 0)
        return;
    DrawChart(FCharts[static_cast<std::size_t>(tab)]);
    // Renewed even when the chart itself is up to date, because the note belongs to the tab in
    // view and there is one label for all tabs.
    ShowNotOnThisChart(FCharts[static_cast<std::size_t>(tab)]);
}

// Names the compared designs that lack the inputs for this chart, so that a missing dashed curve
// is explained. With none missing the label is hidden and its space goes back to the charts.
void TFormResponse::ShowNotOnThisChart(const TChartTab &tab)
{
    std::vector<std::string> names;
    for (const TComparedDesign &design : FCompared)
        if (!tab.HasInputs(design.Response))
            names.push_back(TextToBytes(design.Name));
    const std::string note = NotOnThisChartNote(names);
    LabelNotOnThisChart->ShowText(BytesToText(note));
    LabelNotOnThisChart->setVisible(!note.empty());
}

// Draws a chart only once for each revision: going to and fro between two tabs at revision 5 draws
// each of them once, and the next redraw makes both due again.
void TFormResponse::DrawChart(TChartTab &tab)
{
    if (tab.DrawnRevision == FRevision)
        return;
    tab.Chart->ShowResponse(FResponse, FCompared);
    tab.DrawnRevision = FRevision;
}

TResponsePrint TFormResponse::Print()
{
    QList<TPrintedChart> charts = PrintedCharts(); // first: it redraws a stale window
    return { PrintedFigures(), std::move(charts) };
}

// The same texts as on the screen, but empty ones are left out, as their labels are hidden there.
QStringList TFormResponse::PrintedFigures() const
{
    QStringList figures;
    for (const auto &[label, text] : Figures())
        if (!text.empty())
            figures << BytesToText(text);
    return figures;
}

// Each drawn afresh at the printed size, apart from the window: the tab's chart has the size
// the window gives it, and none at all in a tab never viewed.
QList<TPrintedChart> TFormResponse::PrintedCharts()
{
    if (FStale)
        Redraw();
    QList<TPrintedChart> charts;
    for (std::size_t index = 0; index < FCharts.size(); ++index) {
        const TChartTab &tab = FCharts[index];
        // Only the window's own response counts here. A tab that is visible for a compared design
        // alone is not printed.
        if (!tab.HasInputs(FResponse))
            continue;
        const std::unique_ptr<TFrequencyChart> chart(tab.Make());
        // The chart has to be shown to be laid out at its size; with this attribute that happens
        // without a window appearing.
        chart->setAttribute(Qt::WA_DontShowOnScreen);
        // The page has its own margins: the screen's round the chart would only shrink it. What
        // is left is room for the last frequency's label and the top value's.
        chart->chart()->setMargins(PrintedChartMargins);
        chart->chart()->layout()->setContentsMargins(0, 0, 0, 0);
        // A point is 1/72 inch, so at 96 dots an inch there are 96 / 72 = 1.33 pixels to a point,
        // and 300 points come to 400 pixels.
        const double pixelsPerPoint = chart->logicalDpiX() / 72.0;
        chart->resize((PrintedChartPoints * pixelsPerPoint).toSize());
        chart->show();
        chart->ShowResponse(FResponse, FCompared);
        // The legend lays its entries out at the next event, which a chart never shown waits
        // for in vain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Called directly, after the legend has settled the plot area. The queued connection made
        // in AddChart serves the tabs' charts only, not this one.
        chart->FitValueAxis();
        TPrintedChart printed { TabWidgetCharts->tabText(static_cast<int>(index)), QPicture() };
        QPainter painter(&printed.Picture);
        chart->render(&painter);
        // The picture is complete only once its painter has ended, so this must come before the
        // copy into the list.
        painter.end();
        charts << printed;
    }
    return charts;
}

void TFormResponse::ButtonSaveImageClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const int tab = TabWidgetCharts->currentIndex();
        const std::optional<TExtended> power = ReadResponseSettings(FDesign).Power;
        std::optional<std::string> powerText;
        // The power goes into the proposed name only for the charts marked as depending on it, and
        // only when one is set; otherwise powerText stays empty.
        if (power && FCharts[static_cast<std::size_t>(tab)].Power == TChartPower::Amplifiers)
            powerText = FDesign.Sheet().FormatGeneral(*power);
        const std::string proposal = ChartImageName(FDesign.Sheet().Text(TField::EditName),
            TextToBytes(TabWidgetCharts->tabText(tab)), powerText);
        const std::optional<QString> fileName =
            FDialogs.ChooseImageFile(this, BytesToText(proposal));
        // No name means the dialog was cancelled, and nothing is written. The widget saved is the
        // tab in view, at the size it has in the window.
        if (fileName)
            SaveWidgetImage(*TabWidgetCharts->currentWidget(), *fileName);
    });
}

void TFormResponse::ButtonCopyDataClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // The clipboard and the data file get the same text, with the sheet's decimal separator,
        // so that numbers read back as the user writes them.
        QGuiApplication::clipboard()->setText(
            BytesToText(ResponseDataText(FResponse, FDesign.Sheet().DecimalSeparator())));
    });
}

void TFormResponse::ButtonSaveDataClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<QString> fileName = FDialogs.ChooseDataFile(this, "response.tsv");
        if (fileName)
            WriteUserFile(
                *fileName, ResponseDataText(FResponse, FDesign.Sheet().DecimalSeparator()));
    });
}

void TFormResponse::ButtonCompareClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<QString> fileName = FDialogs.ChooseOpenFile(this, FLastComparedName);
        if (!fileName)
            return;
        // Kept before the file is read, so the dialog is offered this name again even if the
        // design is then refused.
        FLastComparedName = *fileName;
        TComparedDesign design { *fileName, QFileInfo(*fileName).completeBaseName(),
            SavedDesignResponse(
                QFile::encodeName(*fileName).toStdString(), FDesign.Sheet().DecimalSeparator()) };
        // Thrown before FCompared is touched, so a design without curves leaves the list and the
        // charts as they were. Its note goes into the message to say why.
        if (design.Response.Curve.empty())
            throw std::runtime_error(
                TextToBytes(design.Name) + " has no curves to compare: " + design.Response.Note);
        // The same file again is read afresh, in its place.
        const auto same = std::ranges::find(FCompared, design.FileName, &TComparedDesign::FileName);
        if (same != FCompared.end()) {
            // The design read again keeps its colour, and with its place in the list too, its
            // curves look the same apart from their new values.
            design.Colour = same->Colour;
            *same = std::move(design);
        } else if (FCompared.size() < MostComparedDesigns) {
            // Counts up from the default colour to the first that no listed design has. If the
            // middle one of three was removed, the next design takes its colour while the others
            // keep theirs. Each step passes a colour in use, so the search ends after at most as
            // many steps as there are designs.
            while (std::ranges::find(FCompared, design.Colour, &TComparedDesign::Colour) !=
                FCompared.end())
                ++design.Colour;
            FCompared.push_back(std::move(design));
        }
        ShowCompared();
        // The design in the sheet has not changed, but the charts draw anew only at a new
        // revision, and the tabs may have to appear for the added curves.
        Redraw();
    });
}

void TFormResponse::ButtonRemoveComparedClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const int row = ListCompared->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= FCompared.size())
            return;
        // The row is also the index in FCompared, because ShowCompared lists the designs in that
        // order and the list is not sorted.
        FCompared.erase(FCompared.begin() + row);
        ShowCompared();
        Redraw();
    });
}

void TFormResponse::ShowCompared()
{
    // Clearing drops the current row along with the items, so the remove button is set again at
    // the end; the user has to pick a design before removing another.
    ListCompared->clear();
    for (const TComparedDesign &design : FCompared) {
        auto *item = new QListWidgetItem(design.Name, ListCompared);
        item->setToolTip(design.FileName);
    }
    ButtonCompare->setEnabled(FCompared.size() < MostComparedDesigns);
    ButtonRemoveCompared->setEnabled(ListCompared->currentRow() >= 0);
}

void TFormResponse::ButtonCompareMeasurementClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<QString> fileName =
            FDialogs.ChooseMeasurementFile(this, "Open a measured response", FMeasurementName);
        if (!fileName)
            return;
        // If the reading throws, neither the curve nor the name has been replaced, and the earlier
        // measurement stays with its own name.
        FMeasurement = ReadMeasuredCurve(QFile::encodeName(*fileName).toStdString());
        FMeasurementName = *fileName;
        ShowMeasurement();
        Redraw();
    });
}

void TFormResponse::ButtonRemoveMeasurementClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        // The file name is kept, so the next choice starts from it; ShowMeasurement goes by
        // FMeasurement and shows no name.
        FMeasurement.reset();
        ShowMeasurement();
        Redraw();
    });
}

void TFormResponse::ShowMeasurement()
{
    LabelMeasurement->setText(FMeasurement ? QFileInfo(FMeasurementName).fileName() : QString());
    LabelMeasurement->setToolTip(FMeasurement ? FMeasurementName : QString());
    PanelMatch->setVisible(FMeasurement.has_value());
}

// Has to run after ComputeResponse, since it matches the measurement to the curve just computed
// and stores the result beside it. Without a measurement the fresh response is left as it is.
void TFormResponse::OverlayTheMeasurement()
{
    if (!FMeasurement)
        return;
    const TMatchFrequency match =
        ReadMatchFrequency(FDesign.Sheet(), TextToBytes(EditMatchFrequency->text()));
    // A match frequency with a problem adds a note among the input notes, and the curve is still
    // laid over at the frequency that came back with it.
    if (!match.Problem.empty())
        FResponse.InputNotes.push_back(match.Problem);
    FResponse.Measured = MeasuredOverlay(*FMeasurement, FResponse.Curve, match.Hertz);
}

void TFormResponse::OverlayTheSealedBox(const TResponseSettings &settings)
{
    // Cleared first, so every early return below leaves no figures of an earlier sealed box; the
    // empty text hides their label.
    FSealedFigures.clear();
    const std::optional<TDriverSystem> &system = FResponse.System;
    const char separator = FDesign.Sheet().DecimalSeparator();
    const std::optional<TExtended> byDefault = system ? DefaultSealedVolume(*system) : std::nullopt;
    // Done before the return for a panel that is off, so the volume offered is already right when
    // the user turns it on. Without a driver system there is no default, and the placeholder is
    // empty.
    PanelSealed->ShowDefault(
        byDefault ? BytesToText(FormatFixed(*byDefault, 1, separator)) : QString());
    if (!system || !PanelSealed->IsOn())
        return;
    const TSealedVolume volume =
        ReadSealedVolume(FDesign.Sheet(), *system, PanelSealed->VolumeText());
    // A volume that cannot be used gives a note in place of a curve. Redraw shows the figures only
    // after this, so the note appears in the same redraw.
    if (!volume.Litres) {
        FResponse.InputNotes.push_back(volume.Problem);
        return;
    }
    // The curve, its name and the figures come from the same volume and settings, so what is drawn
    // and what is written agree.
    FResponse.Sealed = SealedCurve(*system, *volume.Litres, settings);
    FResponse.SealedName = SealedName(*volume.Litres, separator);
    FSealedFigures = SealedFiguresText(SealedFigures(*system, *volume.Litres, settings), separator);
}

#include "ui/response_window/form_response.h"

#include "files/atomic_file_writer.h"
#include "files/design_extra_keys.h"
#include "response/cabin_gain.h"
#include "response/response_data_text.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/response_window/extras_panel.h"
#include "ui/response_window/figure_label.h"
#include "ui/response_window/quantity_chart.h"
#include "ui/response_window/response_chart.h"
#include "ui/response_window/response_image.h"
#include "ui/screen_fit.h"

#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The side columns keep their width, so a figure that takes another line never resizes the
// chart, whose new layout would cost more than all the rest of a redraw.
constexpr int FiguresWidth = 280;
constexpr int InputsWidth = 290;

TFigureLabel *AddFigure(QVBoxLayout &layout, const char *name)
{
    const QMargins margins = layout.contentsMargins();
    auto *label = new TFigureLabel(name, FiguresWidth - margins.left() - margins.right());
    layout.addWidget(label);
    return label;
}

// A side column keeps its width where there is room; on a small screen it gives way to the
// chart, whose legend needs its own minimum, and scrolls, so that the window fits the screen.
QScrollArea *SideColumn(QWidget *panel, const char *name)
{
    auto *column = new QScrollArea;
    column->setObjectName(name);
    column->setFrameShape(QFrame::NoFrame);
    column->setWidgetResizable(true);
    column->setWidget(panel);
    return column;
}

std::string Lines(const std::vector<std::string> &sentences)
{
    std::string lines;
    for (const std::string &sentence : sentences)
        lines += (lines.empty() ? "" : "\n") + sentence;
    return lines;
}

QPushButton *AddButton(QHBoxLayout &layout, const char *name, const char *text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    layout.addWidget(button);
    return button;
}

std::optional<double> XmaxOf(const TResponse &response)
{
    return response.XmaxLine;
}

std::optional<double> PortVelocityLimitOf(const TResponse &)
{
    return static_cast<double>(PortVelocityLimit);
}

const QColor SplColour(0x1f, 0x5f, 0xbf);
const QColor InCarColour(0xc0, 0x39, 0x2b);
const QColor ExcursionColour(0x8e, 0x44, 0xad);
const QColor PortColour(0x16, 0xa0, 0x85);
const QColor DelayColour(0xd3, 0x54, 0x00);
const QColor ImpedanceColour(0x2c, 0x3e, 0x50);

} // namespace

TFormResponse::TFormResponse(TDesignSheet &sheet, TDesignExtras &extras, const TDialogs &dialogs)
    : FSheet(sheet), FExtras(extras), FDialogs(dialogs)
{
    RequireAllDialogs(dialogs);
    setObjectName("FormResponse");
    setWindowTitle("Ventora Response");

    TabWidgetCharts = new QTabWidget;
    TabWidgetCharts->setObjectName("TabWidgetCharts");
    TabWidgetCharts->setMinimumSize(540, 320);
    AddChart(
        new TResponseChart, "ChartViewResponse", "Level", [](const TResponse &) { return true; });
    AddChart(new TQuantityChart("SPL (dB)",
                 { { "SPL", &TCurvePoint::SplDb, SplColour },
                     { "SPL in the car", &TCurvePoint::SplInCarDb, InCarColour } },
                 false),
        "ChartViewSpl", "SPL", [](const TResponse &response) { return response.Has.Spl; });
    AddChart(new TQuantityChart("Cone excursion (mm)",
                 { { "Cone excursion", &TCurvePoint::ExcursionMm, ExcursionColour } }, true,
                 TQuantityLimit { "Xmax", XmaxOf }),
        "ChartViewExcursion", "Excursion",
        [](const TResponse &response) { return response.Has.Excursion; });
    AddChart(new TQuantityChart("Port air velocity (m/s)",
                 { { "Port air velocity", &TCurvePoint::PortVelocity, PortColour } }, true,
                 TQuantityLimit { "17 m/s", PortVelocityLimitOf }),
        "ChartViewPortVelocity", "Port air",
        [](const TResponse &response) { return response.Has.PortVelocity; });
    AddChart(new TQuantityChart("Group delay (ms)",
                 { { "Group delay", &TCurvePoint::GroupDelayMs, DelayColour } }, true),
        "ChartViewGroupDelay", "Group delay",
        [](const TResponse &response) { return !response.Curve.empty(); });
    AddChart(new TQuantityChart("Impedance (Ω)",
                 { { "Impedance", &TCurvePoint::ImpedanceOhm, ImpedanceColour } }, true),
        "ChartViewImpedance", "Impedance",
        [](const TResponse &response) { return response.Has.Impedance; });

    auto *figuresPanel = new QWidget;
    figuresPanel->setObjectName("PanelFigures");
    figuresPanel->setFixedWidth(FiguresWidth);
    // In its column before its layout: a widget of its own would have a window's wider margins,
    // and the figures sized for them would leave the column short of the panel's width.
    QScrollArea *figuresColumn = SideColumn(figuresPanel, "ScrollAreaFigures");
    auto *figures = new QVBoxLayout(figuresPanel);
    LabelNote = AddFigure(*figures, "LabelNote");
    LabelInputNotes = AddFigure(*figures, "LabelInputNotes");
    LabelTarget = AddFigure(*figures, "LabelTarget");
    LabelF3FreeSpace = AddFigure(*figures, "LabelF3FreeSpace");
    LabelF3InCar = AddFigure(*figures, "LabelF3InCar");
    LabelPortCheck = AddFigure(*figures, "LabelPortCheck");
    LabelExcursion = AddFigure(*figures, "LabelExcursion");
    LabelSubsonic = AddFigure(*figures, "LabelSubsonic");
    LabelPortVelocity = AddFigure(*figures, "LabelPortVelocity");
    LabelPortSize = AddFigure(*figures, "LabelPortSize");
    LabelPower = AddFigure(*figures, "LabelPower");
    LabelSpl = AddFigure(*figures, "LabelSpl");
    // The column's width even while every figure is hidden, which its scroll area asks for.
    const QMargins margins = figures->contentsMargins();
    figures->addSpacerItem(new QSpacerItem(FiguresWidth - margins.left() - margins.right(), 0,
        QSizePolicy::Fixed, QSizePolicy::Expanding));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonSaveImage = AddButton(*buttons, "ButtonSaveImage", "Save image...");
    ButtonCopyData = AddButton(*buttons, "ButtonCopyData", "&Copy data");
    ButtonSaveData = AddButton(*buttons, "ButtonSaveData", "Save data...");
    auto *middle = new QVBoxLayout;
    middle->addWidget(TabWidgetCharts, 1);
    middle->addLayout(buttons);

    PanelExtras = new TExtrasPanel(FExtras, FDialogs.ShowError);
    PanelExtras->setObjectName("PanelExtras");
    PanelExtras->setFixedWidth(InputsWidth);
    PanelExtras->ShowDefault(
        DesignExtraKey::QL, BytesToText(FSheet.FormatGeneral(TResponseSettings {}.QL)));
    PanelExtras->ShowDefault(
        DesignExtraKey::CabinGainLimit, BytesToText(FSheet.FormatGeneral(DefaultCabinGainLimitDb)));
    auto *inputsPanel = new QWidget;
    auto *inputs = new QVBoxLayout(inputsPanel);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->addWidget(PanelExtras);
    inputs->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(figuresColumn);
    layout->addLayout(middle, 1);
    layout->addWidget(SideColumn(inputsPanel, "ScrollAreaInputs"));
    resize(1180, 600);

    FRedrawTimer.setSingleShot(true);
    FRedrawTimer.setInterval(0);
    connect(&FRedrawTimer, &QTimer::timeout, this, &TFormResponse::Redraw);
    connect(TabWidgetCharts, &QTabWidget::currentChanged, this,
        [this] { RunGuarded(FDialogs.ShowError, [this] { DrawCurrentChart(); }); });
    connect(ButtonSaveImage, &QPushButton::clicked, this, &TFormResponse::ButtonSaveImageClick);
    connect(ButtonCopyData, &QPushButton::clicked, this, &TFormResponse::ButtonCopyDataClick);
    connect(ButtonSaveData, &QPushButton::clicked, this, &TFormResponse::ButtonSaveDataClick);
    FSheet.AddObserver(this);
    FExtras.AddObserver(this);
}

TFormResponse::~TFormResponse()
{
    FExtras.RemoveObserver(this);
    FSheet.RemoveObserver(this);
}

void TFormResponse::AddChart(TFrequencyChart *chart, const char *name, const char *tabText,
    bool (*hasInputs)(const TResponse &response))
{
    chart->setObjectName(name);
    FCharts.push_back({ chart, hasInputs, 0 });
    TabWidgetCharts->addTab(chart, QString::fromUtf8(tabText));
    // Queued: refitting the axis from inside the chart's own layout pass starts another pass.
    connect(
        chart->chart(), &QChart::plotAreaChanged, this,
        [this, chart] { RunGuarded(FDialogs.ShowError, [chart] { chart->FitValueAxis(); }); },
        Qt::QueuedConnection);
}

void TFormResponse::FieldChanged(TField)
{
    MarkStale();
}

void TFormResponse::StatusChanged() { }

void TFormResponse::ExtrasChanged()
{
    MarkStale();
}

// Called from inside the sheet's and the extras' writes, so it only takes note; the redraw
// comes after.
void TFormResponse::MarkStale()
{
    FStale = true;
    if (isVisible())
        FRedrawTimer.start();
}

void TFormResponse::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        KeepWithinScreen(*this);
    if (FStale)
        Redraw();
}

void TFormResponse::Redraw()
{
    RunGuarded(FDialogs.ShowError, [this] {
        FRedrawTimer.stop();
        FStale = false;
        FResponse = ComputeResponse(FSheet, ReadResponseSettings(FSheet, FExtras));
        ++FRevision;
        ShowFigures();
        ShowTabs();
        DrawCurrentChart();
        const bool hasCurve = !FResponse.Curve.empty();
        ButtonSaveImage->setEnabled(hasCurve);
        ButtonCopyData->setEnabled(hasCurve);
        ButtonSaveData->setEnabled(hasCurve);
    });
}

void TFormResponse::ShowFigures()
{
    LabelNote->ShowFigure(FResponse.Note);
    LabelInputNotes->ShowFigure(Lines(FResponse.InputNotes));
    LabelTarget->ShowFigure(FResponse.TargetText);
    LabelF3FreeSpace->ShowFigure(FResponse.F3FreeSpaceText);
    LabelF3InCar->ShowFigure(FResponse.F3InCarText);
    LabelPortCheck->ShowFigure(FResponse.PortText);
    LabelExcursion->ShowFigure(FResponse.PowerTexts.Excursion);
    LabelSubsonic->ShowFigure(FResponse.PowerTexts.Subsonic);
    LabelPortVelocity->ShowFigure(FResponse.PowerTexts.PortVelocity);
    LabelPortSize->ShowFigure(FResponse.PowerTexts.PortSize);
    LabelPower->ShowFigure(FResponse.PowerTexts.Power);
    LabelSpl->ShowFigure(FResponse.PowerTexts.Spl);
    const int carType = FSheet.SelectedIndex(TField::ComboBoxCartype);
    PanelExtras->ShowDefault(DesignExtraKey::CabinCorner,
        QString::number(CabinCornerHz[static_cast<std::size_t>(carType)]));
}

// A tab that goes hands the view to another one, which then draws.
void TFormResponse::ShowTabs()
{
    for (std::size_t index = 0; index < FCharts.size(); ++index) {
        const bool hasInputs = FCharts[index].HasInputs(FResponse);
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
    TChartTab &current = FCharts[static_cast<std::size_t>(tab)];
    if (current.DrawnRevision == FRevision)
        return;
    current.Chart->ShowResponse(FResponse);
    current.DrawnRevision = FRevision;
}

void TFormResponse::ButtonSaveImageClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<QString> fileName = FDialogs.ChooseImageFile(this, "response.png");
        if (fileName)
            SaveWidgetImage(*TabWidgetCharts->currentWidget(), *fileName);
    });
}

void TFormResponse::ButtonCopyDataClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        QGuiApplication::clipboard()->setText(
            BytesToText(ResponseDataText(FResponse, FSheet.DecimalSeparator())));
    });
}

void TFormResponse::ButtonSaveDataClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<QString> fileName = FDialogs.ChooseDataFile(this, "response.tsv");
        if (fileName)
            ReplaceFileContent(QFile::encodeName(*fileName).toStdString(),
                ResponseDataText(FResponse, FSheet.DecimalSeparator()));
    });
}

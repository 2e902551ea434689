#include "ui/response_window/form_response.h"

#include "response/cabin_gain.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/response_window/response_chart.h"
#include "ui/response_window/response_image.h"

#include <QChart>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int SidePanelWidth = 280;

QLabel *PlainLabel(const char *name, const char *text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *AddFigure(QVBoxLayout &layout, const char *name)
{
    QLabel *label = PlainLabel(name, "");
    label->setWordWrap(true);
    layout.addWidget(label);
    return label;
}

// An empty figure takes no room, so the others stay together.
void ShowFigure(QLabel &label, const std::string &text)
{
    label.setText(BytesToText(text)); // an unreadable field's bytes may be quoted in it
    label.setVisible(!text.empty());
}

} // namespace

TFormResponse::TFormResponse(TDesignSheet &sheet, const TDialogs &dialogs)
    : FSheet(sheet), FDialogs(dialogs)
{
    RequireAllDialogs(dialogs);
    setObjectName("FormResponse");
    setWindowTitle("Ventora Response");

    ChartViewResponse = new TResponseChart;
    ChartViewResponse->setObjectName("ChartViewResponse");
    ChartViewResponse->setMinimumSize(420, 300);

    auto *side = new QVBoxLayout;
    LabelNote = AddFigure(*side, "LabelNote");
    LabelTarget = AddFigure(*side, "LabelTarget");
    LabelF3FreeSpace = AddFigure(*side, "LabelF3FreeSpace");
    LabelF3InCar = AddFigure(*side, "LabelF3InCar");
    LabelPortCheck = AddFigure(*side, "LabelPortCheck");

    SpinBoxQL = new QDoubleSpinBox;
    SpinBoxQL->setObjectName("SpinBoxQL");
    SpinBoxQL->setRange(1, 100);
    SpinBoxQL->setDecimals(1);
    SpinBoxQL->setSingleStep(0.5);
    SpinBoxQL->setValue(static_cast<double>(TResponseSettings {}.QL));
    SpinBoxFt = new QSpinBox;
    SpinBoxFt->setObjectName("SpinBoxFt");
    SpinBoxFt->setRange(static_cast<int>(ResponseLowHz), static_cast<int>(ResponseHighHz));
    SpinBoxFt->setSuffix(" Hz");
    auto *settings = new QFormLayout;
    settings->addRow(PlainLabel("LabelQL", "Box losses QL"), SpinBoxQL);
    settings->addRow(PlainLabel("LabelFt", "Cabin corner ft"), SpinBoxFt);
    side->addLayout(settings);
    side->addStretch();

    ButtonSaveImage = new QPushButton("Save image...");
    ButtonSaveImage->setObjectName("ButtonSaveImage");
    ButtonCopyData = new QPushButton("Copy data");
    ButtonCopyData->setObjectName("ButtonCopyData");
    side->addWidget(ButtonSaveImage);
    side->addWidget(ButtonCopyData);

    auto *sidePanel = new QWidget;
    sidePanel->setLayout(side);
    sidePanel->setFixedWidth(SidePanelWidth);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(ChartViewResponse, 1);
    layout->addWidget(sidePanel);
    resize(960, 540);

    FRedrawTimer.setSingleShot(true);
    FRedrawTimer.setInterval(0);
    connect(&FRedrawTimer, &QTimer::timeout, this, &TFormResponse::Redraw);
    // Queued: refitting the axis from inside the chart's own layout pass starts another pass.
    connect(ChartViewResponse->chart(), &QChart::plotAreaChanged, this,
        &TFormResponse::ChartPlotAreaChanged, Qt::QueuedConnection);
    connect(SpinBoxQL, &QDoubleSpinBox::valueChanged, this, &TFormResponse::SettingChanged);
    connect(SpinBoxFt, &QSpinBox::valueChanged, this, &TFormResponse::SettingChanged);
    connect(ButtonSaveImage, &QPushButton::clicked, this, &TFormResponse::ButtonSaveImageClick);
    connect(ButtonCopyData, &QPushButton::clicked, this, &TFormResponse::ButtonCopyDataClick);
    FSheet.AddObserver(this);
}

TFormResponse::~TFormResponse()
{
    FSheet.RemoveObserver(this);
}

void TFormResponse::FieldChanged(TField)
{
    MarkStale();
}

void TFormResponse::StatusChanged() { }

// Called from inside the sheet's writes, so it only takes note; the redraw comes after.
void TFormResponse::MarkStale()
{
    FStale = true;
    if (isVisible())
        FRedrawTimer.start();
}

void TFormResponse::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FStale)
        Redraw();
}

void TFormResponse::SettingChanged()
{
    RunGuarded(FDialogs.ShowError, [this] { MarkStale(); });
}

void TFormResponse::ChartPlotAreaChanged()
{
    RunGuarded(FDialogs.ShowError, [this] { ChartViewResponse->FitLevelAxis(); });
}

void TFormResponse::Redraw()
{
    RunGuarded(FDialogs.ShowError, [this] {
        FRedrawTimer.stop();
        FStale = false;
        const int carType = FSheet.SelectedIndex(TField::ComboBoxCartype);
        if (carType != FCarTypeShown) {
            const QSignalBlocker blocker(SpinBoxFt);
            SpinBoxFt->setValue(CabinCornerHz[static_cast<std::size_t>(carType)]);
            FCarTypeShown = carType;
        }
        TResponseSettings settings;
        settings.QL = SpinBoxQL->value();
        settings.CabinCorner = SpinBoxFt->value();
        FResponse = ComputeResponse(FSheet, settings);
        ShowFigure(*LabelNote, FResponse.Note);
        ShowFigure(*LabelTarget, FResponse.TargetText);
        ShowFigure(*LabelF3FreeSpace, FResponse.F3FreeSpaceText);
        ShowFigure(*LabelF3InCar, FResponse.F3InCarText);
        ShowFigure(*LabelPortCheck, FResponse.PortText);
        ChartViewResponse->ShowResponse(FResponse);
        const bool hasCurve = !FResponse.Curve.empty();
        ButtonSaveImage->setEnabled(hasCurve);
        ButtonCopyData->setEnabled(hasCurve);
    });
}

void TFormResponse::ButtonSaveImageClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        const std::optional<QString> fileName = FDialogs.ChooseImageFile(this, "response.png");
        if (fileName)
            SaveWidgetImage(*ChartViewResponse, *fileName);
    });
}

void TFormResponse::ButtonCopyDataClick()
{
    RunGuarded(FDialogs.ShowError, [this] {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(ResponseTable(FResponse.Curve, FSheet.DecimalSeparator())));
    });
}

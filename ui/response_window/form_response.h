#pragma once

#include "design/design_extras.h"
#include "response/response_model.h"
#include "sheet/sheet_observer.h"
#include "ui/layout_scale.h"
#include "ui/response_window/compared_design.h"
#include "ui/response_window/response_window_factory.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QTabWidget;
class TDesign;
class TExtrasPanel;
class TFigureLabel;
class TFrequencyChart;
class TSealedPanel;
class TWrappingLabel;
struct TDialogs;

// The response of the designed box, following the sheet and the design's extra values live: the
// level, and with the driver and amplifier data the SPL, excursion, port air velocity, group
// delay and impedance, one chart a tab, each tab there only when its inputs are; the figures in
// plain words beside them; the inputs beyond the sheet in a panel of their own.
// A burst of changes (a cascade writes several fields per keystroke) costs one redraw: each
// change only marks the window stale, and a zero timer, or showing the window, redraws. A
// redraw works the response out, draws the figures and the chart in view; the others are drawn
// when shown.
// Up to four saved designs may be compared with it, drawn dashed on every chart; they are read
// once, each on a sheet of its own, and belong to this window, not to the design. So does a
// measured response, drawn dotted on the level chart, matched to the in-car level at the
// frequency the user picks, and on the SPL chart as measured; and so does a sealed box of the same
// drivers, for comparison, with a line of its figures.
class TFormResponse : public TResponseWindow,
                      private TSheetObserver,
                      private TDesignExtrasObserver {
    Q_OBJECT

public:
    // openDriverLibrary: what the driver panel's "Driver library..." runs.
    TFormResponse(
        TDesign &design, const TDialogs &dialogs, std::function<void()> openDriverLibrary);
    ~TFormResponse() override;

    TResponsePrint Print() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Whether a chart's curves are drawn at the amplifier's power, which its image's name gives.
    enum class TChartPower { None, Amplifiers };

    struct TChartTab {
        TFrequencyChart *Chart;
        std::function<TFrequencyChart *()> Make; // another one like it, for the printed sheet
        bool (*HasInputs)(const TResponse &response);
        TChartPower Power;
        std::uint64_t DrawnRevision;
    };

    void FieldChanged(TField field) override;
    void StatusChanged() override;
    void ExtrasChanged() override;
    void AddChart(std::function<TFrequencyChart *()> make, const char *name, const char *tabText,
        bool (*hasInputs)(const TResponse &response), TChartPower power = TChartPower::None);
    void MarkStale();
    // Narrows the figures and the charts as far as the screen needs, and no further.
    void FitColumnsToScreen();
    // The figures' column, its scroll bar left out, and the figures wrapped to it.
    void SetFiguresWidth(int width);
    void SetInputsWidth(int width);
    void Redraw();
    // The figures in the column's order, each with the label that shows it.
    std::vector<std::pair<TFigureLabel *, std::string>> Figures() const;
    void ShowFigures();
    void ShowTabs();
    void DrawCurrentChart();
    // Names under the chart in view the compared designs that lack its inputs.
    void ShowNotOnThisChart(const TChartTab &tab);
    // Draws the tab's chart for the response, unless it holds it already.
    void DrawChart(TChartTab &tab);
    void ButtonSaveImageClick();
    void ButtonCopyDataClick();
    void ButtonSaveDataClick();
    void ButtonCompareClick();
    void ButtonRemoveComparedClick();
    void ShowCompared();
    void ButtonCompareMeasurementClick();
    void ButtonRemoveMeasurementClick();
    void ShowMeasurement();
    QVBoxLayout *MeasurementRows();
    // The measurement's curve and what is wrong with the matching frequency, into FResponse.
    void OverlayTheMeasurement();
    // The sealed box's curves and figures, or what is wrong with its volume, into FResponse;
    // its default volume into its panel.
    void OverlayTheSealedBox(const TResponseSettings &settings);
    QStringList PrintedFigures() const;
    QList<TPrintedChart> PrintedCharts();

    TDesign &FDesign;
    const TDialogs &FDialogs;
    // How much the font in use asks the columns, measured for the reference font, to grow.
    const TLayoutScale FScale;
    const int FFiguresWidth;
    const int FInputsWidth;
    const int FChartsWidth;
    TResponse FResponse;
    // The quiet port's sentence, or where the box the build window builds cannot hold that port
    // even folded, the one that says so.
    std::string FPortSize;
    std::uint64_t FRevision = 0; // counts the responses worked out
    bool FStale = true;
    QTimer FRedrawTimer;
    std::vector<TChartTab> FCharts; // by tab index
    std::vector<TComparedDesign> FCompared; // in the order they were added
    QString FLastComparedName;
    std::optional<TMeasuredCurve> FMeasurement;
    QString FMeasurementName; // the file it was read from
    std::string FSealedFigures; // the sealed box's line; empty while it is off

    QTabWidget *TabWidgetCharts;
    TWrappingLabel *LabelNotOnThisChart;
    QScrollArea *ScrollAreaFigures;
    QSpacerItem *FFiguresSpacer;
    QVBoxLayout *FMiddleColumn; // the charts and the rows of buttons under them
    QScrollArea *ScrollAreaInputs;
    TFigureLabel *LabelNote;
    TFigureLabel *LabelInputNotes;
    TFigureLabel *LabelTarget;
    TFigureLabel *LabelF3FreeSpace;
    TFigureLabel *LabelF3InCar;
    TFigureLabel *LabelCabinHeld;
    TFigureLabel *LabelPortCheck;
    TFigureLabel *LabelExcursion;
    TFigureLabel *LabelSubsonic;
    TFigureLabel *LabelPortVelocity;
    TFigureLabel *LabelPortSize;
    TFigureLabel *LabelPower;
    TFigureLabel *LabelSpl;
    TFigureLabel *LabelSealed;
    TExtrasPanel *PanelExtras;
    TSealedPanel *PanelSealed;
    QPushButton *ButtonSaveImage;
    QPushButton *ButtonCopyData;
    QPushButton *ButtonSaveData;
    QListWidget *ListCompared;
    QPushButton *ButtonCompare;
    QPushButton *ButtonRemoveCompared;
    QPushButton *ButtonCompareMeasurement;
    QLabel *LabelMeasurement;
    QWidget *PanelMatch;
    QLabel *LabelMatchFrequency;
    QLineEdit *EditMatchFrequency;
    QPushButton *ButtonRemoveMeasurement;
};

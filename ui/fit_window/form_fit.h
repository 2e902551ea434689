#pragma once

#include "design/design_extras.h"
#include "fit/fit_answer.h"
#include "fit/fit_request.h"
#include "fit/fit_use.h"
#include "sheet/sheet_observer.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class TDesign;
class TFitChart;
class TWrappingLabel;
struct TDialogs;

// "Fit the space": the space, the port and the limits typed here, the driver, drivers and
// amplifier from the design; the deepest ported box that fits, the limit that binds and what
// loosening it gives, the sealed box beside it and the trade-off chart. The answer follows every
// change once typing pauses, in steps short enough that typing goes on between them, on the one
// thread. "Use this box" writes the box into the design; "Back to my box" puts the design back
// as it was, while nothing else has changed it since.
class TFormFit : public QWidget, private TSheetObserver, private TDesignExtrasObserver {
    Q_OBJECT

public:
    TFormFit(TDesign &design, const TDialogs &dialogs);
    ~TFormFit() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FieldChanged(TField field) override;
    void StatusChanged() override;
    void ExtrasChanged() override;
    void InputsChanged();
    void StartSearch();
    void NextStep();
    void ShowAnswer();
    void ShowBackState();
    std::optional<TFitRequest> ReadRequest(std::string &problem) const;
    void ButtonUseClick();
    void ButtonBackClick();

    TDesign &FDesign;
    const TDialogs &FDialogs;
    QTimer FPauseTimer; // coalesces a burst of changes into one search
    QTimer FStepTimer; // runs the answer's next step once the events waiting are handled
    TFitRequest FRequest;
    std::string FProblem; // an entry of the window's that does not read, or the design's
    std::unique_ptr<TFitAnswerSteps> FSteps; // none while there is a problem
    std::optional<TDesignSnapshot> FBefore; // the design before "Use this box"
    std::optional<TDesignSnapshot> FUsed; // and as it left it

    QLineEdit *EditSpaceWidth;
    QLineEdit *EditSpaceHeight;
    QLineEdit *EditSpaceDepth;
    QComboBox *ComboBoxPort;
    QLineEdit *EditSlotHeight;
    QComboBox *ComboBoxSubsonic;
    QLineEdit *EditPortAirLimit;
    QLineEdit *EditPeakLimit;
    TWrappingLabel *LabelDesign;
    TWrappingLabel *LabelProblem;
    TWrappingLabel *LabelPorted;
    TWrappingLabel *LabelPortedBuild;
    TWrappingLabel *LabelPortedBinding;
    TWrappingLabel *LabelSealed;
    TWrappingLabel *LabelSealedBinding;
    TWrappingLabel *LabelSearched;
    TWrappingLabel *LabelBack;
    TFitChart *ChartTradeOff;
    QPushButton *ButtonUse;
    QPushButton *ButtonBack;
};

#pragma once

#include "response/response_model.h"
#include "sheet/sheet_observer.h"

#include <QTimer>
#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TDesignSheet;
class TResponseChart;
struct TDialogs;

// The in-car response of the designed box and the check of its port, following the sheet live.
// A burst of sheet changes (a cascade writes several fields per keystroke) costs one redraw:
// each change only marks the window stale, and a zero timer, or showing the window, redraws.
// ft follows the sheet's car type; a value the user sets holds until the car type changes.
class TFormResponse : public QWidget, private TSheetObserver {
    Q_OBJECT

public:
    TFormResponse(TDesignSheet &sheet, const TDialogs &dialogs);
    ~TFormResponse() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FieldChanged(TField field) override;
    void StatusChanged() override;
    void MarkStale();
    void Redraw();
    void SettingChanged();
    void ChartPlotAreaChanged();
    void ButtonSaveImageClick();
    void ButtonCopyDataClick();

    TDesignSheet &FSheet;
    const TDialogs &FDialogs;
    TResponse FResponse;
    int FCarTypeShown = -1; // the car type whose ft the spin box was last set to
    bool FStale = true;
    QTimer FRedrawTimer;

    TResponseChart *ChartViewResponse;
    QLabel *LabelNote;
    QLabel *LabelTarget;
    QLabel *LabelF3FreeSpace;
    QLabel *LabelF3InCar;
    QLabel *LabelPortCheck;
    QDoubleSpinBox *SpinBoxQL;
    QSpinBox *SpinBoxFt;
    QPushButton *ButtonSaveImage;
    QPushButton *ButtonCopyData;
};

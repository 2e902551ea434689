#pragma once

#include "construction/build_plan.h"
#include "sheet/sheet_observer.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TBoxDrawing;
class TDesignSheet;
struct TBuildSheet;
struct TDialogs;

// The box to build for the sheet's design, following the sheet live: its dimensions in both
// systems, the checks, the cut list and a drawing, to copy, print or export. A burst of sheet
// changes costs one redraw, as in the response window.
class TFormBuild : public QWidget, private TSheetObserver {
    Q_OBJECT

public:
    TFormBuild(TDesignSheet &sheet, const TDialogs &dialogs);
    ~TFormBuild() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FieldChanged(TField field) override;
    void StatusChanged() override;
    void MarkStale();
    void Redraw();
    void ChoiceChanged();
    TBuildTexts Choices() const;
    bool ImperialFirst() const;
    TBuildSheet CurrentBuildSheet() const;
    void ButtonCopyCutListClick();
    void ButtonPrintClick();
    void ButtonExportPdfClick();

    TDesignSheet &FSheet;
    const TDialogs &FDialogs;
    TBuildPlan FPlan;
    bool FStale = true;
    QTimer FRedrawTimer;

    QLineEdit *EditCutoutDiameter;
    QLineEdit *EditMountingDepth;
    QLineEdit *EditOuterWidth;
    QLineEdit *EditOuterHeight;
    QLineEdit *EditOuterDepth;
    QCheckBox *CheckBoxDoubleBaffle;
    QComboBox *ComboBoxPortType;
    QLineEdit *EditSlotHeight;
    QLineEdit *EditDensity;
    QComboBox *ComboBoxUnits;
    QLabel *LabelCutoutDiameterOther;
    QLabel *LabelMountingDepthOther;
    QLabel *LabelOuterWidthOther;
    QLabel *LabelOuterHeightOther;
    QLabel *LabelOuterDepthOther;
    QLabel *LabelSlotHeightOther;
    QLabel *LabelProblem;
    QLabel *LabelOutside;
    QLabel *LabelInside;
    QLabel *LabelGrossVolume;
    QLabel *LabelBaffleCheck;
    QLabel *LabelDepthCheck;
    QLabel *LabelPortCheck;
    QLabel *LabelPanelArea;
    QLabel *LabelWeight;
    QLabel *LabelConvention;
    QTableWidget *TableCutList;
    TBoxDrawing *DrawingBox;
    QPushButton *ButtonCopyCutList;
    QPushButton *ButtonPrint;
    QPushButton *ButtonExportPdf;
};

#pragma once

#include "construction/build_plan.h"
#include "design/design_extras.h"
#include "sheet/sheet_observer.h"
#include "ui/response_print.h"

#include <QTimer>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class TWrappingLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TBoxDrawing;
class TDesign;
struct TBuildSheet;
struct TDialogs;

// The box to build for the sheet's design, following the sheet live: its dimensions in both
// systems, the checks, the cut list and a drawing, to copy, print or export. A burst of sheet
// changes costs one redraw, as in the response window. The window's choices are the design's
// extra values: what the user types goes there as typed, and a change there from elsewhere
// (New, Open) shows at once, skipped where an edit already shows it.
class TFormBuild : public QWidget, private TSheetObserver, private TDesignExtrasObserver {
    Q_OBJECT

public:
    // responsePrint gives the response window's part of the printed sheet.
    TFormBuild(TDesign &design, const TDialogs &dialogs, TResponsePrintSource responsePrint);
    ~TFormBuild() override;

    // The sheet Print and Export PDF make, as things are now.
    TBuildSheet CurrentBuildSheet() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TBoundEdit {
        QLineEdit *Edit;
        std::string_view Key;
    };

    QLineEdit *AddBoundEdit(
        QFormLayout &form, std::string_view name, std::string_view key, QLabel **other);
    void ExtrasChanged() override;
    void SetExtra(std::string_view key, std::string_view text);
    void FieldChanged(TField field) override;
    void StatusChanged() override;
    void MarkStale();
    void Redraw();
    bool ImperialFirst() const;
    void ButtonCopyCutListClick();
    void ButtonPrintClick();
    void ButtonExportPdfClick();

    TDesign &FDesign;
    const TDialogs &FDialogs;
    TResponsePrintSource FResponsePrint;
    std::vector<TBoundEdit> FEdits;
    TBuildPlan FPlan;
    std::string FSlotAirSpeed; // with the power data, for a slot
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
    QLineEdit *EditSlotWidth;
    QLineEdit *EditDensity;
    QComboBox *ComboBoxUnits;
    QLabel *LabelCutoutDiameterOther;
    QLabel *LabelMountingDepthOther;
    QLabel *LabelOuterWidthOther;
    QLabel *LabelOuterHeightOther;
    QLabel *LabelOuterDepthOther;
    QLabel *LabelSlotHeightOther;
    QLabel *LabelSlotWidthOther;
    TWrappingLabel *LabelProblem;
    TWrappingLabel *LabelOutside;
    TWrappingLabel *LabelInside;
    TWrappingLabel *LabelGrossVolume;
    TWrappingLabel *LabelDriverSizes;
    TWrappingLabel *LabelBaffleCheck;
    TWrappingLabel *LabelDepthCheck;
    TWrappingLabel *LabelPortCheck;
    TWrappingLabel *LabelPortLengthNote;
    TWrappingLabel *LabelMagnetCheck;
    TWrappingLabel *LabelSlotAirSpeed;
    TWrappingLabel *LabelPanelArea;
    TWrappingLabel *LabelWeight;
    TWrappingLabel *LabelConvention;
    QTableWidget *TableCutList;
    TBoxDrawing *DrawingBox;
    QPushButton *ButtonCopyCutList;
    QPushButton *ButtonPrint;
    QPushButton *ButtonExportPdf;
};

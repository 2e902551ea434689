#pragma once

#include "design/design_extras.h"

#include <QWidget>

#include <functional>

#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TDialogs;

// The response window's inputs beyond the sheet, each bound to one of the design's extra
// values: the driver and amplifier data with the subsonic filter, and the box's and cabin's
// settings. What the user types goes to the extras as typed, nothing read or checked here (the
// model names what does not read); a change of the extras from elsewhere (New, Open) shows at
// once, skipped where the edit already shows it, so typing keeps the cursor and the undo.
// Its button "Driver library..." asks for the library, which fills the driver's values in; its
// cabin list takes the car type's cabin or opens a measured one (cabin_files.h), and names the
// files it came from.
class TExtrasPanel : public QWidget, private TDesignExtrasObserver {
public:
    TExtrasPanel(
        TDesignExtras &extras, const TDialogs &dialogs, std::function<void()> openDriverLibrary);
    ~TExtrasPanel() override;

    // Shown greyed in the key's edit while it is empty: the value the model takes instead.
    void ShowDefault(std::string_view key, const QString &text);

private:
    struct TBoundEdit {
        QLineEdit *Edit;
        std::string_view Key;
    };

    void ExtrasChanged() override;
    // The cabin list's arrow keys and wheel open its popup instead of stepping: each item a step
    // passed would open its files.
    bool eventFilter(QObject *watched, QEvent *event) override;
    QLineEdit *AddEdit(const char *name, std::string_view key);
    void SubsonicOrderChosen(int index);
    void CabinChosen(int index);
    void ShowCabin();

    TDesignExtras &FExtras;
    const TDialogs &FDialogs;
    std::function<void()> FOpenDriverLibrary;
    std::vector<TBoundEdit> FEdits;

    QLineEdit *EditSd;
    QLineEdit *EditXmax;
    QLineEdit *EditRe;
    QLineEdit *EditQes;
    QLineEdit *EditPe;
    QLineEdit *EditAmplifierPower;
    QComboBox *ComboBoxSubsonicOrder;
    QLineEdit *EditSubsonicFrequency;
    QLineEdit *EditQL;
    QComboBox *ComboBoxCabin;
    QLabel *LabelCabinFile;
    QLineEdit *EditCabinCorner;
    QLineEdit *EditCabinGainLimit;
    QPushButton *ButtonDriverLibrary;
};

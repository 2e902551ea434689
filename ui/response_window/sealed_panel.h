#pragma once

#include <QGroupBox>
#include <QString>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
struct TDialogs;

// Whether the window draws a sealed box of the design's drivers beside the ported one, and of
// which net volume in litres: typed, or while empty the default it shows greyed. The window's
// own, like the compared designs, never the design's. changed runs on each change the user
// makes.
class TSealedPanel : public QGroupBox {
public:
    TSealedPanel(const TDialogs &dialogs, std::function<void()> changed);

    bool IsOn() const;
    std::string VolumeText() const; // as typed
    // The volume the box takes while the edit is empty; empty where there is none.
    void ShowDefault(const QString &text);

private:
    QCheckBox *CheckBoxSealed;
    QLabel *LabelSealedVolume;
    QLineEdit *EditSealedVolume;
};

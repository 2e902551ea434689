/*
 * Builds a group box whose tick and volume edit report the user's changes through one guarded
 * callback. The callback carries no values: the state is read back through IsOn and VolumeText,
 * the volume as unparsed text.
 */
#include "ui/response_window/sealed_panel.h"

#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/layout_pieces.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>

TSealedPanel::TSealedPanel(const TDialogs &dialogs, std::function<void()> changed)
    : QGroupBox("Sealed box")
{
    CheckBoxSealed = new QCheckBox("&Sealed");
    CheckBoxSealed->setObjectName("CheckBoxSealed");
    CheckBoxSealed->setToolTip(
        "Draw a sealed box of the same drivers beside these, for comparison");
    EditSealedVolume = new QLineEdit;
    EditSealedVolume->setObjectName("EditSealedVolume");
    EditSealedVolume->setToolTip("The sealed box's net volume; empty: the one for Qtc 0.707");
    LabelSealedVolume = PlainLabel("LabelSealedVolume", "Sealed volume (l)");
    LabelSealedVolume->setBuddy(EditSealedVolume);
    auto *rows = new QFormLayout(this);
    rows->addRow(CheckBoxSealed);
    rows->addRow(LabelSealedVolume, EditSealedVolume);
    // Both signals share this closure. It owns changed but holds dialogs by reference, so dialogs
    // must outlive the panel.
    const auto run = [&dialogs, changed = std::move(changed)] {
        RunGuarded(dialogs.ShowError, changed);
    };
    connect(CheckBoxSealed, &QCheckBox::toggled, this, run);
    // textEdited fires for the user's edits but not for setText, whereas toggled above also fires
    // when code changes the tick.
    connect(EditSealedVolume, &QLineEdit::textEdited, this, run);
}

bool TSealedPanel::IsOn() const
{
    return CheckBoxSealed->isChecked();
}

std::string TSealedPanel::VolumeText() const
{
    return TextToBytes(EditSealedVolume->text());
}

void TSealedPanel::ShowDefault(const QString &text)
{
    // A placeholder is not part of text(), so VolumeText stays empty while the default shows.
    EditSealedVolume->setPlaceholderText(text);
}

#include "ui/main_window/file_commands.h"

#include "design/design.h"
#include "design/design_file.h"
#include "design/file_name_proposal.h"
#include "sheet/design_sheet.h"
#include "ui/application_title.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

QString UnboundTitle()
{
    return QString::fromLatin1(ApplicationTitle);
}

// The reader and writer take the name as the bytes the file system sees.
std::string FileSystemName(const QString &fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

// The text after the last folder separator, as the title shows it.
QString FileNamePart(const QString &fileName)
{
    return fileName.mid(fileName.lastIndexOf(u'/') + 1);
}

} // namespace

TFileCommands::TFileCommands(TDesign &design, const TDialogs &dialogs, QWidget *dialogParent,
    std::function<void(const QString &)> setTitle, std::function<void()> focusName)
    : FDesign(design), FDialogs(dialogs), FDialogParent(dialogParent),
      FSetTitle(std::move(setTitle)), FFocusName(std::move(focusName)), FChanges(design)
{
    FSetTitle(UnboundTitle());
}

// The design counts as unchanged as each command leaves it, after the focus move: what the
// field left writes then is the command's doing, not the user's.
void TFileCommands::NewClick()
{
    if (!MayDiscardDesign())
        return;
    FDesign.Sheet().ResetDesign();
    FDesign.Extras().Clear();
    FHasFile = false;
    FSetTitle(UnboundTitle());
    FFocusName();
    FChanges.MarkUnchanged();
}

void TFileCommands::OpenClick()
{
    if (!MayDiscardDesign())
        return;
    const std::optional<QString> chosen = FDialogs.ChooseOpenFile(FDialogParent, FLastOpenedName);
    if (!chosen)
        return;
    // The dialog remembers what was chosen in it, whether or not the file could be read.
    FLastOpenedName = *chosen;
    LoadDesignFile(FDesign, FileSystemName(*chosen));
    FCurrentFileName = *chosen;
    FHasFile = true;
    ShowBoundTitle();
    FFocusName();
    FChanges.MarkUnchanged();
}

void TFileCommands::SaveClick()
{
    if (!FHasFile) {
        SaveasClick();
        return;
    }
    SaveDesignFile(FDesign, FileSystemName(FCurrentFileName));
    FChanges.MarkUnchanged();
}

void TFileCommands::SaveasClick()
{
    if (FCurrentFileName.isEmpty())
        FCurrentFileName = ProposedFileName();
    const std::optional<QString> chosen = FDialogs.ChooseSaveFile(FDialogParent, FCurrentFileName);
    if (!chosen || !MayReplace(*chosen))
        return;
    // While unbound, a name whose write fails is still the best proposal for the next try.
    // While bound, it must not become current before the write succeeds: the title still
    // names the bound file, and Save has to write where the title says.
    if (!FHasFile)
        FCurrentFileName = *chosen;
    SaveDesignFile(FDesign, FileSystemName(*chosen));
    FChanges.MarkUnchanged();
    FCurrentFileName = *chosen;
    FHasFile = true;
    ShowBoundTitle();
}

bool TFileCommands::MayDiscardDesign()
{
    if (!FChanges.HasChanged())
        return true;
    switch (FDialogs.AskToSaveChanges(FDialogParent, SaveName())) {
    case TSaveChangesAnswer::Save:
        SaveClick();
        // Only a save that wrote the design leaves it unchanged.
        return !FChanges.HasChanged();
    case TSaveChangesAnswer::Discard:
        return true;
    case TSaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

// One Enter in the save dialog must not replace last week's design: a name that exists, as a
// file, a folder or a link to anything, is replaced only when the user says so.
bool TFileCommands::MayReplace(const QString &fileName) const
{
    const QFileInfo existing(fileName);
    if (!existing.exists() && !existing.isSymLink())
        return true;
    return FDialogs.ConfirmReplace(FDialogParent, fileName);
}

QString TFileCommands::CurrentFileName() const
{
    return FCurrentFileName;
}

bool TFileCommands::HasFile() const
{
    return FHasFile;
}

// The name Save writes to, or the one its dialog proposes: what the user will find the design
// under.
QString TFileCommands::SaveName() const
{
    return FileNamePart(FCurrentFileName.isEmpty() ? ProposedFileName() : FCurrentFileName);
}

QString TFileCommands::ProposedFileName() const
{
    return BytesToText(FileNameProposal(FDesign.Sheet().Text(TField::EditName)));
}

void TFileCommands::ShowBoundTitle()
{
    FSetTitle(UnboundTitle() + QStringLiteral(" - ") + FileNamePart(FCurrentFileName));
}

/*
 * Keeps what the window hands over for its file commands and answers which file is bound. The
 * sheet and the dialogs are held by reference, so both must outlive this object.
 */
#include "ui/file_commands.h"

#include "sheet/design_sheet.h"
#include "ui/dialogs.h"

// Placeholder until the file commands land.
TFileCommands::TFileCommands(TDesignSheet &sheet, const TDialogs &dialogs, QWidget *dialogParent,
    std::function<void(const QString &)> setTitle, std::function<void()> focusName)
    : FSheet(sheet), FDialogs(dialogs), FDialogParent(dialogParent), FSetTitle(std::move(setTitle)),
      FFocusName(std::move(focusName))
{
}

void TFileCommands::NewClick() { }
void TFileCommands::OpenClick() { }
void TFileCommands::SaveClick() { }
void TFileCommands::SaveasClick() { }
QString TFileCommands::CurrentFileName() const
{
    return FCurrentFileName;
}
// Kept apart from the name; false from the start.
bool TFileCommands::HasFile() const
{
    return FHasFile;
}

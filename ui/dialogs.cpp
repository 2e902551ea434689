/*
 * Lets a window turn down a TDialogs with an empty hook while it is being constructed, instead of
 * failing with std::bad_function_call when the user first needs that box.
 */
#include "ui/dialogs.h"

#include <stdexcept>

void RequireAllDialogs(const TDialogs &dialogs)
{
    const auto require = [](bool present, const char *name) {
        if (!present)
            throw std::invalid_argument(std::string("dialog hook left empty: ") + name);
    };
    // An empty std::function converts to false. The checks follow the order of the fields in
    // TDialogs, so with ShowReport and RunModal both empty the message names ShowReport.
    require(bool(dialogs.ShowError), "ShowError");
    require(bool(dialogs.ShowMathReport), "ShowMathReport");
    require(bool(dialogs.ChooseOpenFile), "ChooseOpenFile");
    require(bool(dialogs.ChooseSaveFile), "ChooseSaveFile");
    require(bool(dialogs.ChooseImageFile), "ChooseImageFile");
    require(bool(dialogs.ChooseDriverFiles), "ChooseDriverFiles");
    require(bool(dialogs.ChooseDriverExportFile), "ChooseDriverExportFile");
    require(bool(dialogs.ChooseMeasurementFile), "ChooseMeasurementFile");
    require(bool(dialogs.ChooseDataFile), "ChooseDataFile");
    require(bool(dialogs.ChoosePdfFile), "ChoosePdfFile");
    require(bool(dialogs.ConfirmReplace), "ConfirmReplace");
    require(bool(dialogs.AskToSaveChanges), "AskToSaveChanges");
    require(bool(dialogs.ReplaceOrKeepBoth), "ReplaceOrKeepBoth");
    require(bool(dialogs.ShowReport), "ShowReport");
    require(bool(dialogs.RunModal), "RunModal");
}

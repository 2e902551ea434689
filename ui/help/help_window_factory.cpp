/*
 * Makes the concrete windows without a parent and returns them as base types, owned by the caller
 * alone.
 */
#include "ui/help/help_window_factory.h"

#include "ui/help/about_box.h"
#include "ui/help/form_help.h"

#include <utility>

std::unique_ptr<THelpWindow> MakeHelpWindow(const TDialogs &dialogs, QString documentPath)
{
    return std::make_unique<TFormHelp>(dialogs, std::move(documentPath));
}

std::unique_ptr<QDialog> MakeAboutBox()
{
    return std::make_unique<TAboutBox>();
}

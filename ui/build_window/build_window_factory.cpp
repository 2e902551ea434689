/*
 * Makes a TFormBuild without a parent widget and moves responsePrint into it.
 */
#include "ui/build_window/build_window_factory.h"

#include "ui/build_window/form_build.h"

#include <QtGlobal>

#include <utility>

extern "C" Q_DECL_EXPORT QWidget *MakeBuildWindow(
    TDesign &design, const TDialogs &dialogs, TResponsePrintSource responsePrint)
{
    return new TFormBuild(design, dialogs, std::move(responsePrint));
}

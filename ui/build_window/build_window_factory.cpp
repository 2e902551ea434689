/*
 * Creates a TFormBuild on the caller's sheet, extras and dialogs and hands it over as a plain
 * QWidget.
 */
#include "ui/build_window/build_window_factory.h"

#include "ui/build_window/form_build.h"

#include <QtGlobal>

#include <utility>

extern "C" Q_DECL_EXPORT QWidget *MakeBuildWindow(TDesignSheet &sheet, TDesignExtras &extras,
    const TDialogs &dialogs, TResponsePrintSource responsePrint)
{
    return new TFormBuild(sheet, extras, dialogs, std::move(responsePrint));
}

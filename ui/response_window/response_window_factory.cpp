/*
 * Hands the module's window out through an unmangled export as its base type, so callers need not
 * know TFormResponse.
 */
#include "ui/response_window/response_window_factory.h"

#include "ui/response_window/form_response.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT TResponseWindow *MakeResponseWindow(
    TDesign &design, const TDialogs &dialogs, const std::function<void()> &openDriverLibrary)
{
    return new TFormResponse(design, dialogs, openDriverLibrary);
}

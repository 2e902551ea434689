#include "ui/response_window/response_window_factory.h"

#include "ui/response_window/form_response.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget *MakeResponseWindow(
    TDesignSheet &sheet, TDesignExtras &extras, const TDialogs &dialogs)
{
    return new TFormResponse(sheet, extras, dialogs);
}

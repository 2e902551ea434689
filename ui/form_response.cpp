/*
 * Sets up a titled window holding references to the sheet and the dialogs, which must both outlive
 * it.
 */
#include "ui/form_response.h"

#include "sheet/design_sheet.h"
#include "ui/dialogs.h"

// Placeholder until the response window lands.
TFormResponse::TFormResponse(TDesignSheet &sheet, const TDialogs &dialogs)
    : FSheet(sheet), FDialogs(dialogs)
{
    setObjectName("FormResponse");
    setWindowTitle("Ventora Response");
}

TFormResponse::~TFormResponse() = default;

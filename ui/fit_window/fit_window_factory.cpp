/*
 * Makes the window for callers that know only QWidget.
 */
#include "ui/fit_window/fit_window_factory.h"

#include "ui/fit_window/form_fit.h"

QWidget *MakeFitWindow(TDesign &design, const TDialogs &dialogs)
{
    return new TFormFit(design, dialogs);
}

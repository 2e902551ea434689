/*
 * Makes the window behind a plain QWidget pointer, so callers need not include its class.
 */
#include "ui/driver_library/driver_library_factory.h"

#include "ui/driver_library/form_driver_library.h"

#include <utility>

QWidget *MakeDriverLibraryWindow(TDesign &design, const TDialogs &dialogs, std::string folder)
{
    return new TFormDriverLibrary(design, dialogs, std::move(folder));
}

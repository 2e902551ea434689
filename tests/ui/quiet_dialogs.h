#pragma once

#include "ui/dialogs.h"

// Dialogs for a window under test that never block and show nothing: every chooser answers that
// nothing was chosen, Save As is told not to replace, a changed design is discarded unsaved, an
// import leaves out a driver the library has already and a modal dialog returns at once. A maths
// report fails the running test; errors go to showError, or fail it too. A test sets again only
// the hooks it answers otherwise.
TDialogs QuietDialogs();
TDialogs QuietDialogs(TErrorSink showError);

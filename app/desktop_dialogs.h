#pragma once

#include "ui/dialogs.h"

// The real boxes and file dialogs of the desktop; only main() uses them, tests pass recorders.
TDialogs MakeDesktopDialogs();

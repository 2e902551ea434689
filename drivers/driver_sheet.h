#pragma once

#include "drivers/driver_units.h"

class TDesignSheet;

// Takes a driver into the design as the user would type it: the Size item first, with the
// list's own handler (which brings the size's typical volume along), then the Name, Vas, Fs,
// Qts and Volume the driver has, each edit then left with its own leave handler, so the sheet
// recalculates exactly as after typing. A locked edit keeps its text, as it does for every
// calculation; what the driver lacks stays as it was.
void TakeDriverIntoSheet(const TDriverTexts &driver, TDesignSheet &sheet);

// The sheet's driver as texts: Vas, Fs, Qts, Size and Volume, and the Name as the model.
TDriverTexts DriverTextsOfSheet(const TDesignSheet &sheet);

#pragma once

#include "drivers/driver_units.h"

class TDesign;

// Takes a driver into the design as the user would type it: the Size item first, with the
// list's own handler (which brings the size's typical volume along), then the Name, Vas, Fs,
// Qts and Volume the driver has, each edit then left with its own leave handler, so the sheet
// recalculates exactly as after typing; then the driver panel's Sd, Xmax, Re, Qes and Pe, which
// take effect as typed ones do, the moment they are set. A locked edit keeps its text, as it
// does for every calculation; what the driver lacks stays as it was. Its frame and mounting
// depth become the build's (emptied when the file has none), and any typed cut-out and
// mounting depth, which were the driver's before, are emptied.
void TakeDriverIntoDesign(const TDriverTexts &driver, TDesign &design);

// The design's driver as texts: Vas, Fs, Qts, Size and Volume, the Name as the model, and the
// driver panel's Sd, Xmax, Re, Qes and Pe, and the library driver's frame and depth.
TDriverTexts DriverTextsOfDesign(const TDesign &design);

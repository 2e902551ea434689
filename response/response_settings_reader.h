#pragma once

#include "response/response_model.h"

class TDesign;

// The design's extra values (driver, amplifier and the response window's settings) read with the
// sheet's ParseNumber and decimal separator. Not set: QL 7, the car type's cabin corner, a
// cabin gain limit of 20 dB, no measured cabin (its points, when they read, are one), no
// subsonic filter (its frequency turns it on), order 4. Each driver or amplifier value missing,
// and each value that does not read or is out of range, becomes a sentence in Problems, and the
// value stays unset or at its default:
//   "Enter Sd to see the cone excursion",
//   "Correct Qes to see SPL, excursion, port air velocity and impedance: 'x' is not a valid
//    floating point value",
//   "Re must be above zero to see the impedance", "The subsonic filter order must be 2 or 4",
//   "The cabin gain limit must be 0 to 40 dB to set the cabin's gain",
//   "The measured cabin's points in the design do not read: the car type's cabin is used".
// Never raises.
TResponseSettings ReadResponseSettings(const TDesign &design);

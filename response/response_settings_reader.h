#pragma once

#include "response/response_model.h"

class TDesignExtras;
class TDesignSheet;

// The design's extra values (driver, amplifier and the response window's settings) read with the
// sheet's ParseNumber and decimal separator. Not set: QL 7, the car type's cabin corner, a
// cabin gain limit of 20 dB, no subsonic filter (the "Subsonic filter (Hz)" text turns it on),
// order 4. A text that does not read or is out of range becomes a sentence in Problems:
// "Correct Sd: 'x' is not a valid floating point value", "Sd must be above zero",
// "The subsonic filter order must be 2 or 4", "The cabin gain limit must be 0 to 40 dB".
// Never raises.
TResponseSettings ReadResponseSettings(const TDesignSheet &sheet, const TDesignExtras &extras);

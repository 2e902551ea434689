#pragma once

#include "response/port_to_cut.h"
#include "response/unit_texts.h"

#include <string>

class TDesignSheet;

// The sheet's round port as it reads: its Diameter (cm), Net volume (litres) and Fc (Hz).
struct TRoundPortReading {
    double Diameter = 0;
    double NetVolume = 0;
    double Fc = 0;
};

// Beside the length to cut, when the sheet's own Length (its formula has no end correction)
// differs from it by more than 1 %, one sentence, with the sheet's Length as it reads there and
// both lengths in both systems as units asks:
//   "The sheet's length, 50.23 cm (19 3/4"), would tune to 39.5 Hz; cut 58.8 cm (23 1/8") for
//   36.9 Hz."
// Else, and without a Length that reads, empty. cut is PortToCut's for the sheet's round port,
// its net volume and Fc as port gives them.
std::string PortLengthNote(const TDesignSheet &sheet, const TRoundPortReading &port,
    const TPortCut &cut, const TUnitChoice &units);

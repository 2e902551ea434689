#pragma once

#include "response/driver_system.h"
#include "sheet/extended.h"

#include <optional>
#include <string>

class TDesignSheet;

// The net volume, litres, that gives the design's drivers a sealed box of DefaultSealedQtc; none
// where Qts is at it or above.
std::optional<TExtended> DefaultSealedVolume(const TDriverSystem &system);

// The sealed box's volume as the user typed it in litres, read with the sheet's ParseNumber;
// empty, DefaultSealedVolume. Without Litres, Problem says why in plain words: "Correct the
// sealed volume to see the sealed box: 'x' is not a valid floating point value", "The sealed
// volume must be above zero to see the sealed box", "No sealed box gives Qtc 0.707 with Qts
// 0.75: type a sealed volume to see one".
struct TSealedVolume {
    std::optional<TExtended> Litres;
    std::string Problem;
};
TSealedVolume ReadSealedVolume(
    const TDesignSheet &sheet, const TDriverSystem &system, const std::string &text);

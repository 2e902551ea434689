#pragma once

#include <string>

struct TResponse;

// The figures a builder acts on, tab separated under the header "Figure\tValue\tUnit", one line
// each, ended by "\n"; empty when the response has none of them. In this order, each only with
// its inputs: "Largest amplifier power" (W, whole watts down), "First limit" ("cone excursion"
// or "thermal rating"), "Smallest subsonic filter" (Hz, whole hertz up; "none needed", or
// "none is enough") and "Subsonic filter order", "Port air peak" (m/s), "Port air peak at"
// (Hz), "Smallest quiet port diameter" (cm, a millimetre up), "Length to cut" (cm), "Tuning
// as cut" (Hz), "F3 in free space" and "F3 in the car" (Hz, or "below 10", "above 200").
// Rounded as the window's sentences round them, with the given separator.
std::string FigureTableText(const TResponse &response, char separator);

#pragma once

#include <string>

struct TResponse;

// The response as designed, tab separated, for the clipboard and .tsv files: a header line, then
// one line per point, each line ended by "\n". The columns, each only when the response has
// it, in this order: "Frequency (Hz)", "Free space (dB)", "In the car (dB)", "SPL (dB)",
// "SPL in the car (dB)", "Cone excursion (mm)", "Port air velocity (m/s)", "Group delay (ms)",
// "Impedance (ohm)". Two decimals, the excursion three, with the given separator; empty without
// a curve. After the points, an empty line and the figures' table (FigureTableText), when the
// response has any of them.
std::string ResponseDataText(const TResponse &response, char separator);

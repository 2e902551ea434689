#pragma once

#include "response/f3_search.h"
#include "response/sheet_inputs.h"
#include "sheet/extended.h"

#include <string>
#include <string_view>
#include <vector>

// value with a fixed number of decimals and the given separator, never "-0.0":
// FormatFixed(39.546, 1, ',') is "39,5". From 10^15 on, the sheet's general format: "1,5E300".
std::string FormatFixed(TExtended value, int decimals, char separator);

// The items as a sentence lists them: "a", "a and b", "a, b and c"; empty for none.
std::string ListInWords(const std::vector<std::string> &items);

// Why a figure cannot be shown, naming the field; purpose completes the sentence:
// "Enter Qts to see the response", "Correct Fs to see the response: 'x' is not a valid
// floating point value", "The net volume must be above zero to see the response".
std::string ProblemSentence(const TSheetNumber &number, std::string_view purpose);

// "Target F-3dB: 41.5 Hz", or why there is none ("Enter F-3dB to set a target").
std::string TargetSentence(const TSheetNumber &target, char separator);

// "Predicted F3 in free space: 41.7 Hz, 0.2 Hz above the target"; where is "in free space" or
// "in the car"; the comparison is left out when the target does not read.
std::string F3Sentence(
    std::string_view where, const TF3 &f3, const TSheetNumber &target, char separator);
// The F3 as a figure: "41.7 Hz", or "below 10 Hz", "above 200 Hz" where it lies beyond the range.
std::string F3Figure(const TF3 &f3, char separator);
// The F3 with the design's subsonic filter, as the F3 sentences add it: "with the subsonic
// filter 24.5 Hz".
std::string WithTheSubsonicFilter(const TF3 &f3, char separator);

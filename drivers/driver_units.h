#pragma once

#include "drivers/driver_record.h"

#include <string>
#include <string_view>

// A driver's values in the units the design sheet, the response window's driver panel and the
// library's editor show, as texts with the user's decimal separator; "" where the record has no
// such value.
struct TDriverTexts {
    std::string Maker;
    std::string Model;
    std::string Vas; // litres
    std::string Fs; // Hz
    std::string Qts;
    std::string Size; // the sheet's Size item nearest the frame diameter
    std::string Volume; // litres, the driver's own displacement
    std::string Sd; // cm²
    std::string Xmax; // mm, one-way
    std::string Re; // Ω
    std::string Qes;
    std::string Pe; // W
    // The library's editor alone: what the checks compare, to be mended where they disagree.
    std::string Qms;
    std::string Mms; // g
    std::string Cms; // mm/N
    std::string Bl; // T·m
    std::string Le; // mH
    // Read only, for the build: the library's editor does not show them, so storing the texts
    // leaves the file's own values (the Size alone writes the frame's).
    std::string Frame; // mm, the frame's diameter
    std::string Depth; // mm, the mounting depth

    bool operator==(const TDriverTexts &) const = default;
};

// Whether value, the record's value of key in SI, is still a number in the unit the windows show
// it in: the sheet holds what a double holds, and Sd in cm² is 10⁴ times Sd in m².
bool FitsShownUnit(std::string_view key, double value);

// Numbers in the general format, 15 significant digits, which hides the last bit a unit's
// factor leaves: Vas=0.0566 gives "56.6", Sd=0.033 gives "330", Outer=0.31 gives "12\"".
// Throws TConvertError for a number that does not read.
TDriverTexts DriverTexts(const TDriverRecord &record, char decimalSeparator);

// Writes back into the record, in SI units, each text that differs from what DriverTexts gives
// for it, so that values left alone keep their notation and an unchanged Size its real frame
// diameter; a new Size writes its nominal diameter. An emptied text empties its value.
// Throws TConvertError for a number that does not read.
void StoreDriverTexts(const TDriverTexts &texts, char decimalSeparator, TDriverRecord &record);

// "Maker Model", or whichever of the two there is.
std::string DriverName(const std::string &maker, const std::string &model);
std::string DriverName(const TDriverRecord &record);

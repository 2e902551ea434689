#pragma once

#include <initializer_list>
#include <string>

// mm as inches to the nearest sixteenth, fraction reduced, with the Size list's inch sign:
// 513.4 → 20 3/16", 25.4 → 1", 1.6 → 1/16", 0.4 → 0". Negative values get a "-".
std::string InchText(double millimetres);

// "513.4 mm" with one decimal and the separator.
std::string MillimetreText(double millimetres, char separator);

// "31.95 l" and "1.13 ft³": litres with two decimals; 1 ft³ = 12³ · 2.54³ cm³ = 28.316846592 l.
std::string LitreText(double litres, char separator);
std::string CubicFootText(double litres, char separator);

// "metric (imperial)", or the other way round.
std::string InBothSystems(
    const std::string &metric, const std::string &imperial, bool imperialFirst);

// Which system a text gives first, and the sheet's separator: the build window's Units. Every
// length, size and volume the window, its drawing and its printed sheet show is made by the
// functions below with it, so that all of them follow the one choice.
struct TUnitChoice {
    bool ImperialFirst = false;
    char Separator = '.';
};

// A length in the one system, then the other in parentheses, mm with decimals: "513.4 mm
// (20 3/16")" or "20 3/16" (513.4 mm)".
std::string LengthText(double millimetres, const TUnitChoice &units, int decimals = 1);
// Sides, one unit sign for all: "374 × 254 mm (14 3/4 × 10")".
std::string SizeText(
    std::initializer_list<double> millimetres, const TUnitChoice &units, int decimals = 1);
// The same in cm with one decimal, for the slot the user enters in cm: "24.6 × 5.0 cm (9 11/16 ×
// 1 15/16")".
std::string CentimetreSizeText(std::initializer_list<double> millimetres, const TUnitChoice &units);
std::string VolumeText(double litres, const TUnitChoice &units);

#pragma once

#include "response/unit_texts.h"

#include <string>

struct TBuildTexts;

// Where one of the build's driver sizes comes from.
enum class TSizeSource { Typed, Library, FromFrame, SizeItem };

// The driver's real sizes for the build, mm. The one place they are found: the plan, its
// checks, the drawing, the cut list and the printed sheet all take them from here.
struct TBuildDriver {
    double Frame = 0; // the diameter that sits on the baffle
    double Cutout = 0;
    double MountingDepth = 0;
    TSizeSource FrameSource = TSizeSource::SizeItem;
    TSizeSource CutoutSource = TSizeSource::SizeItem;
    TSizeSource DepthSource = TSizeSource::SizeItem;
    std::string Problem; // a text that does not read; the sizes are then the defaults
};

// A cut-out of this share of the frame is what a library driver without one gets: the smallest
// of the Size list's (8″: 183 of 203.2 mm); a hole too small is widened, one too large is lost.
inline constexpr double CutoutShareOfFrame = 0.9;
// A mounting depth of this share of the frame, as the Size list's are.
inline constexpr double DepthShareOfFrame = 0.5;

// Each size from the first that has it: typed in the build window (cut-out, depth), the driver
// taken from the library (frame, depth), the library frame's shares above, the Size item's
// defaults (DriverSizeFor). So a 15″ driver from the library stays 15″ though the Size list
// stops at 12″.
TBuildDriver BuildDriverFor(int sizeIndex, const TBuildTexts &texts, char separator);

// "The driver: 381 mm (15") frame from the driver library, 342 mm (13 7/16") cut-out estimated
// from the frame (check it on the driver before cutting), 190 mm (7 1/2") mounting depth from
// the driver library", each length in both systems as units asks
std::string BuildDriverSentence(const TBuildDriver &driver, const TUnitChoice &units);

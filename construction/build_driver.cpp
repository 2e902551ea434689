/*
 * Settles the driver's frame, cut-out and mounting depth, and records where each came from.
 * BuildDriverFor starts from the Size item's values and lets stronger sources overwrite weaker
 * ones, so the order of its blocks is the order of precedence, typed sizes last.
 * BuildDriverSentence then words the sizes with their sources.
 */
#include "construction/build_driver.h"

#include "construction/build_plan.h"
#include "construction/build_reading.h"
#include "construction/driver_sizes.h"
#include "response/response_texts.h"

namespace {

std::string SourceText(TSizeSource source)
{
    switch (source) {
    case TSizeSource::Typed:
        return "as typed";
    case TSizeSource::Library:
        return "from the driver library";
    case TSizeSource::FromFrame:
        return "estimated from the frame";
    case TSizeSource::SizeItem:
        break;
    }
    // SizeItem shares this return with any value outside the enum, so every path gives a text.
    return "usual for the Size";
}

} // namespace

TBuildDriver BuildDriverFor(int sizeIndex, const TBuildTexts &texts, char separator)
{
    const TDriverSize item = DriverSizeFor(sizeIndex);
    const TBuildNumber frame =
        ReadBuildNumber(texts.LibraryFrame, "the library frame diameter", separator);
    const TBuildNumber libraryDepth =
        ReadBuildNumber(texts.LibraryDepth, "the library mounting depth", separator);
    const TBuildNumber cutout =
        ReadBuildNumber(texts.CutoutDiameter, "the cut-out diameter", separator);
    const TBuildNumber depth =
        ReadBuildNumber(texts.MountingDepth, "the mounting depth", separator);

    TBuildDriver driver;
    // The defaults go in before the readings are tested, so a driver returned with a Problem still
    // carries a full set of sizes.
    driver.Frame = item.Frame;
    driver.Cutout = item.Cutout;
    driver.MountingDepth = item.MountingDepth;
    // When several texts fail, the first in this order is reported, the typed ones ahead of the
    // library's.
    for (const TBuildNumber *number : { &cutout, &depth, &frame, &libraryDepth })
        if (!number->Problem.empty()) {
            driver.Problem = number->Problem;
            return driver;
        }
    // A library frame replaces all three sizes together, so the Size item's cut-out is not left
    // beside another driver's frame. A 300 mm frame gives a 270 mm cut-out and a 150 mm depth.
    if (frame.Value) {
        driver.Frame = *frame.Value;
        driver.Cutout = CutoutShareOfFrame * *frame.Value;
        driver.MountingDepth = DepthShareOfFrame * *frame.Value;
        driver.FrameSource = TSizeSource::Library;
        driver.CutoutSource = TSizeSource::FromFrame;
        driver.DepthSource = TSizeSource::FromFrame;
    }
    // Has to follow the frame's block, whose estimated depth would otherwise overwrite the
    // library's own.
    if (libraryDepth.Value) {
        driver.MountingDepth = *libraryDepth.Value;
        driver.DepthSource = TSizeSource::Library;
    }
    // Changing the source along with the size also drops the sentence's advice to check an
    // estimated cut-out.
    if (cutout.Value) {
        driver.Cutout = *cutout.Value;
        driver.CutoutSource = TSizeSource::Typed;
    }
    if (depth.Value) {
        driver.MountingDepth = *depth.Value;
        driver.DepthSource = TSizeSource::Typed;
    }
    return driver;
}

std::string BuildDriverSentence(const TBuildDriver &driver, const TUnitChoice &units)
{
    // Holds units by reference, which is sound because it is called only within this function.
    const auto size = [&units](double value, const char *what, TSizeSource source) {
        return LengthText(value, units, 0) + " " + what + " " + SourceText(source);
    };
    std::string sentence = "The driver: " + size(driver.Frame, "frame", driver.FrameSource) + ", " +
        size(driver.Cutout, "cut-out", driver.CutoutSource);
    if (driver.CutoutSource == TSizeSource::FromFrame)
        sentence += " (check it on the driver before cutting)";
    return sentence + ", " + size(driver.MountingDepth, "mounting depth", driver.DepthSource);
}

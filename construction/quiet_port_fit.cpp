#include "construction/quiet_port_fit.h"

#include "construction/build_plan.h"
#include "construction/build_settings.h"
#include "design/design.h"
#include "response/port_to_cut.h"
#include "response/port_tuning.h"
#include "response/power_figures.h"
#include "response/response_model.h"
#include "response/response_texts.h"
#include "response/sheet_inputs.h"
#include "sheet/design_sheet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MillimetresPerCentimetre = 10;

// The widest round port (cm) that the box holds cut for Fc in Vb litres: the length to cut
// grows with the diameter, L = 23562.5·D²/(Fc²·Vb) - k·D, and what the box holds shrinks with it
// (LongestRoundPort), so the two cross once below wider, which does not fit; halved to a
// hundredth of a millimetre.
TExtended WidestPortThatFits(
    const TBuildPlan &plan, TExtended wider, TExtended tuning, TExtended netVolume)
{
    const auto fits = [&](TExtended diameter) {
        return PortLengthFor(tuning, diameter, netVolume) * MillimetresPerCentimetre <=
            LongestRoundPort(plan, static_cast<double>(diameter) * MillimetresPerCentimetre);
    };
    TExtended narrow = 0;
    while (wider - narrow > 1e-3L) {
        const TExtended middle = (narrow + wider) / 2;
        (fits(middle) ? narrow : wider) = middle;
    }
    return narrow;
}

} // namespace

double LongestRoundPort(const TBuildPlan &plan, double diameter)
{
    const double wall = plan.Walls.Thickness;
    const double baffle = BaffleThickness(plan.Walls);
    const double depth = plan.Inner.Depth;
    const double width = plan.Inner.Width;
    return std::max({ baffle + depth - diameter, wall + width - diameter,
        baffle + (depth - diameter) + (width - 2 * diameter) });
}

std::optional<std::string> QuietPortBeyondTheBox(
    const TDesign &design, const TResponseSettings &settings, const TResponse &response)
{
    const TDesignSheet &sheet = design.Sheet();
    const std::optional<double> &quiet = response.PowerFigures.MinPortDiameter;
    const TSheetNumber fc = ReadSheetNumber(sheet, TField::EditFc);
    const TSheetNumber netVolume = ReadSheetNumber(sheet, TField::EditNetVolume);
    if (response.Slot || settings.Slot || !quiet || !settings.Power ||
        fc.Fault != TInputFault::None || netVolume.Fault != TInputFault::None)
        return std::nullopt;
    const TBuildPlan plan = PlanBuild(sheet, BuildTextsFromExtras(design.Extras()));
    if (!plan.Problem.empty())
        return std::nullopt;
    // As the response's sentence gives it, rounded up: wider is quieter.
    const TExtended shown = std::ceil(static_cast<TExtended>(*quiet) * 10) / 10;
    const TPortCut cut = PortToCut(RoundPortShape(shown), fc.Value, netVolume.Value);
    const double longest =
        LongestRoundPort(plan, static_cast<double>(shown) * MillimetresPerCentimetre);
    if (!cut.Tunes || cut.Length * MillimetresPerCentimetre <= longest)
        return std::nullopt;

    const TExtended longestCm = static_cast<TExtended>(longest) / MillimetresPerCentimetre;
    const char separator = sheet.DecimalSeparator();
    const auto cm = [separator](
                        TExtended value) { return FormatFixed(value, 1, separator) + " cm"; };
    std::string sentence = "A round port of " + cm(shown) + " keeps the air below " +
        FormatFixed(PortVelocityLimit, 0, separator) + " m/s at " +
        FormatFixed(*settings.Power, 0, separator) + " W, but cut for " +
        FormatFixed(fc.Value, 1, separator) + " Hz it is " + cm(cut.Length) +
        " long, more than this box holds even folded (" + cm(longestCm) + "): build a bigger box";
    // The quiet diameter grows as the fourth root of the power (its area with the peak flow, the
    // flow with the drive's voltage): the largest whole watts whose quiet port, as the sentence
    // rounds it up to the millimetre, the box still holds.
    const TExtended fitting =
        std::floor(WidestPortThatFits(plan, shown, fc.Value, netVolume.Value) * 10) / 10;
    const TExtended power =
        std::floor(*settings.Power * std::pow(fitting / static_cast<TExtended>(*quiet), 4));
    if (power >= 1)
        sentence += ", or drive this box with at most " + FormatFixed(power, 0, separator) + " W";
    return sentence;
}

/*
 * Formats a finished plan into labelled sentences and cut list rows, calculating nothing but unit
 * conversions. The unit choice sets the decimal separator and which system comes first. The gross
 * volume's wording also depends on the kind of port and on how the volume compares with the
 * sheet's own.
 */
#include "construction/build_summary.h"

#include "response/response_texts.h"
#include "response/unit_texts.h"

namespace {

// A foot is exactly 0.3048 m, so one m² is about 10.764 ft².
constexpr double SquareFeetPerSquareMetre = 1 / (0.3048 * 0.3048);
constexpr double PoundsPerKilogram = 1 / 0.45359237;

std::string Size(const TBoxSize &size, const TUnitChoice &units)
{
    return SizeText({ size.Width, size.Height, size.Depth }, units);
}

} // namespace

TBuildSummary SummarizeBuild(const TBuildPlan &plan, const TUnitChoice &units)
{
    const bool imperialFirst = units.ImperialFirst;
    const char separator = units.Separator;
    TBuildSummary summary;
    summary.Outside = "Outside: " + Size(plan.Outer, units);
    summary.Inside = "Inside: " + Size(plan.Inner, units);
    summary.GrossVolume = "Gross volume: " + VolumeText(plan.GrossVolume, units);
    // Compared as shown, not as doubles, so volumes that differ only beyond the printed digits
    // count as the same.
    const bool sameAsSheet = plan.SheetTotalVolume &&
        LitreText(*plan.SheetTotalVolume, separator) == LitreText(plan.GrossVolume, separator);
    // A round-port plan with no port to cut also takes this wording, even when the sheet's volume
    // does not read.
    if (plan.Port == TPortKind::Round && (sameAsSheet || !RoundPortToCut(plan)))
        summary.GrossVolume += ", the sheet's Total volume";
    else if (plan.Port == TPortKind::Round)
        summary.GrossVolume += " with the port as cut" +
            (plan.SheetTotalVolume ? "; the sheet's Total volume for its Length: " +
                        LitreText(*plan.SheetTotalVolume, separator)
                                   : std::string());
    else if (plan.SheetTotalVolume)
        summary.GrossVolume += " with the slot; the sheet's Total volume for its round port: " +
            LitreText(*plan.SheetTotalVolume, separator);
    // Both figures come from the unrounded area: 0.604 m² shows as 0.60 m² and 6.50 ft², not the
    // 6.46 that 0.60 would give.
    summary.PanelArea = "Panel area: " +
        InBothSystems(FormatFixed(plan.PanelArea, 2, separator) + " m²",
            FormatFixed(plan.PanelArea * SquareFeetPerSquareMetre, 2, separator) + " ft²",
            imperialFirst);
    summary.Weight = "Weight: " +
        InBothSystems(FormatFixed(plan.Weight, 1, separator) + " kg",
            FormatFixed(plan.Weight * PoundsPerKilogram, 1, separator) + " lb", imperialFirst) +
        " at " + FormatFixed(plan.Density, 0, separator) + " kg/m³";
    // The rows below must keep this column order.
    summary.CutList.push_back({ "Panel", "Count", "Length", "Width", "Thickness" });
    for (const TPanel &panel : plan.Panels)
        summary.CutList.push_back(
            { PanelName(panel, units), std::to_string(panel.Count), LengthText(panel.Length, units),
                LengthText(panel.Width, units), LengthText(panel.Thickness, units) });
    return summary;
}

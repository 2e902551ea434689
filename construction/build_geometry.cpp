/*
 * Words two reasons why a box cannot be built: a panel of an impossible size, and a slot that does
 * not fit. PanelProblem compares panels with the box's outer sides and stops at the first that
 * fails. SlotMisfitSentence does no fitting of its own; it takes a slot already found not to fit
 * and chooses its words from the slot's flags.
 */
#include "construction/build_geometry.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

std::string Cm(double millimetres, const TUnitChoice &units)
{
    return CentimetreSizeText({ millimetres }, units);
}

std::string LowerFirst(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for a negative char other
    // than EOF.
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

std::string PanelProblem(
    const std::vector<TPanel> &panels, const TBoxSize &outer, const TUnitChoice &units)
{
    std::array sides { outer.Width, outer.Height, outer.Depth };
    // Sorting lets a panel be tested whichever way it faces. Outer sides of 550, 232 and 353 mm
    // become 232, 353, 550, so a 400 × 300 panel passes and a 400 × 360 one does not.
    std::sort(sides.begin(), sides.end());
    for (const TPanel &panel : panels) {
        const std::string size = SizeText({ panel.Length, panel.Width }, units);
        // Tested before the upper limits, which a negative size would pass; the negation also
        // catches NaN.
        if (!(panel.Length > 0 && panel.Width > 0 && panel.Thickness > 0))
            return "The " + LowerFirst(panel.Name) + " would be " + size +
                ": this box cannot be built as drawn";
        if (panel.Length > sides[2] || panel.Width > sides[1])
            return "The " + LowerFirst(panel.Name) + ", " + size +
                ", is larger than the box's outside: this box cannot be built as drawn";
    }
    return std::string();
}

std::string SlotMisfitSentence(const TSlotPort &slot, const TBoxSize &inner,
    std::optional<double> fittingWidth, const TUnitChoice &units)
{
    std::string sentence = "A slot of " + CentimetreSizeText({ slot.Width, slot.Height }, units) +
        ", " + Cm(slot.Length, units) + " long, does not fit this box";
    // Too wide a slot is named first, whether or not it is folded; the other two texts concern
    // slots that do fit across.
    if (!slot.FitsAcross)
        sentence +=
            ": with its side wall it is wider than the " + Cm(inner.Width, units) + " inside";
    else if (slot.Folded)
        sentence += " even folded once up the back";
    else
        sentence += ": it leaves no gap above its wall";
    // With a width that fits, the advice is to use it; without one, a lower slot is suggested
    // instead.
    if (fittingWidth)
        return sentence + ": a slot " + Cm(*fittingWidth, units) +
            " wide fits, or choose a bigger box";
    return sentence + ": choose a bigger box or a lower slot";
}

#include "construction/build_geometry.h"

#include "response/response_texts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr double MillimetresPerCentimetre = 10;

std::string Mm(double value, char separator)
{
    return FormatFixed(value, 1, separator);
}

std::string Cm(double millimetres, char separator)
{
    return FormatFixed(millimetres / MillimetresPerCentimetre, 1, separator);
}

std::string LowerFirst(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

std::string PanelProblem(const std::vector<TPanel> &panels, const TBoxSize &outer, char separator)
{
    std::array sides { outer.Width, outer.Height, outer.Depth };
    std::sort(sides.begin(), sides.end());
    for (const TPanel &panel : panels) {
        const std::string size =
            Mm(panel.Length, separator) + " × " + Mm(panel.Width, separator) + " mm";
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
    std::optional<double> fittingWidth, char separator)
{
    std::string sentence = "A slot of " + Cm(slot.Width, separator) + " × " +
        Cm(slot.Height, separator) + " cm, " + Cm(slot.Length, separator) +
        " cm long, does not fit this box";
    if (!slot.FitsAcross)
        sentence += ": with its side wall it is wider than the " + Cm(inner.Width, separator) +
            " cm inside";
    else if (slot.Folded)
        sentence += " even folded once up the back";
    else
        sentence += ": it leaves no gap above its wall";
    if (fittingWidth)
        return sentence + ": a slot " + Cm(*fittingWidth, separator) +
            " cm wide fits, or choose a bigger box";
    return sentence + ": choose a bigger box or a lower slot";
}

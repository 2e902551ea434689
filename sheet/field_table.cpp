/*
 * Holds the fixed description of the fields and the items of the lists, and answers lookups from
 * them. FieldInfo finds a row by using the enum value as an index, and the kind tests go through
 * it. What is returned refers to constant arrays that live as long as the program, so callers may
 * keep it.
 */
#include "sheet/field.h"

#include <array>
#include <stdexcept>

namespace {

using enum TField;
using enum TFieldKind;

// Rows must follow the order of TField, since nothing compares a row's Field with its position:
// swapping two rows would give both fields the other's caption, hint and kind. The extra row is
// the button.
constexpr std::array<TFieldInfo, SheetFieldCount + 1> Fields { {
    { EditName, "EditName", TextEdit, "Name", "Name of speaker" },
    { EditVas, "EditVas", NumberEdit, "Vas (liter)", "Vas in liter" },
    { EditFs, "EditFs", NumberEdit, "Fs (Hz)", "Fs (or F0) in Hertz" },
    { EditQts, "EditQts", NumberEdit, "Qts", "Qts (no unit)" },
    { ComboBoxSize, "ComboBoxSize", List, "Size (inch)", "Speaker size in inches" },
    { EditSpeakerVolume, "EditSpeakerVolume", NumberEdit, "Volume (liter)",
        "Speaker volume in liter" },
    { ComboBoxElements, "ComboBoxElements", List, "Elements", "Number of elements to be used" },
    { ComboBoxCartype, "ComboBoxCartype", List, "Car type", "Type of car to put the box in" },
    { ComboBoxMusictype, "ComboBoxMusictype", List, "Music type", "Type of music mostly played" },
    { EditF3dB, "EditF3dB", NumberEdit, "F-3dB (Hz)", "F-3dB in Hertz" },
    { EditNetVolume, "EditNetVolume", NumberEdit, "Net volume (liter)", "Net box volume in liter" },
    { EditThickness, "EditThickness", NumberEdit, "Thickness (cm)", "Material thickness in cm" },
    { EditFc, "EditFc", NumberEdit, "Fc (Hz)", "Resonance frequency in Hertz" },
    { EditPortDiameter, "EditPortDiameter", NumberEdit, "Diameter (cm)", "Port diameter in cm" },
    { EditPortLength, "EditPortLength", NumberEdit, "Length (cm)", "Total port length in cm" },
    // No label of its own: the key is its group box's caption.
    { EditTotalVolume, "EditTotalVolume", NumberEdit, "Total volume (liter)",
        "Total box volume, including speakers and port, in liter" },
    { ButtonRecalc, "ButtonRecalc", Button, "Recalculate all", "Recalculate all results" },
} };

// The car and music items carry two blanks before the parenthesis; files store them verbatim.
constexpr std::array<std::string_view, 3> SizeItems { "8\"", "10\"", "12\"" };
// CalcTotalVolume parses the selected text as an integer, so an item here must be a bare number.
constexpr std::array<std::string_view, 4> ElementsItems { "1", "2", "3", "4" };
// The position selects the cabin constant in the formulas, 1900 for the first item up to 3000 for
// the last, so reordering these changes results.
constexpr std::array<std::string_view, 4> CartypeItems { "Sedan  (Volvo 240)",
    "Small CC  (VW Golf)", "Large CC  (Ford Sierra)", "Station wagon  (Volvo 245)" };
// Matched by position to the offsets 0, 4 and -4 in MusicOffsetHz; the figure in the text is not
// read there.
constexpr std::array<std::string_view, 3> MusictypeItems { "Everything", "Disco  (+4 Hz)",
    "Classic  (-4 Hz)" };

} // namespace

const TFieldInfo &FieldInfo(TField field)
{
    const auto index = static_cast<std::size_t>(field);
    // A negative value becomes a huge index in the unsigned cast, so one comparison covers both
    // ends.
    if (index >= Fields.size())
        throw std::invalid_argument("no such field");
    return Fields[index];
}

std::span<const TFieldInfo> SheetFields()
{
    // Leaves out the button, which works only while its row stays last.
    return std::span(Fields).first(SheetFieldCount);
}

bool IsEdit(TField field)
{
    const TFieldKind kind = FieldInfo(field).Kind;
    return kind == TextEdit || kind == NumberEdit;
}

bool IsList(TField field)
{
    return FieldInfo(field).Kind == List;
}

std::span<const std::string_view> ListItems(TField list)
{
    switch (list) {
    case ComboBoxSize:
        return SizeItems;
    case ComboBoxElements:
        return ElementsItems;
    case ComboBoxCartype:
        return CartypeItems;
    case ComboBoxMusictype:
        return MusictypeItems;
    // Unlike FieldInfo, this does not throw for a value outside the enum.
    default:
        return {};
    }
}

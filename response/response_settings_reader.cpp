/*
 * Reads the extra values stored with a design into the settings for a response run. A small reader
 * fetches each text, parses it by the sheet's rules and checks its range, then returns the number
 * or collects a sentence about it. Values with a default are overwritten only when theirs reads;
 * the others stay unset. The car type's cabin corner goes in first so that an entered corner can
 * replace it, and the collected sentences are handed over at the end.
 */
#include "response/response_settings_reader.h"

#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/port_type.h"
#include "response/cabin_points.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"
#include "sheet/errors.h"
#include "sheet/field_names.h"

#include <cmath>

namespace {

namespace Key = DesignExtraKey;

// One extra value: a number when it reads and lies in [Low, High] (Low itself only when
// LowIncluded), else a sentence naming it.
struct TExtraNumber {
    std::string_view Key;
    std::string_view Name; // as the sentences name it
    std::string_view Purpose; // completes "Enter Sd ...", "Correct Sd ..."
    bool NoteWhenMissing; // a value with a default or an off state is not missing
    TExtended Low = 0;
    bool LowIncluded = false;
    // Infinity means that there is no top, and Read picks its sentence by it. That sentence says
    // "above zero", so an entry without a top should leave Low at 0.
    TExtended High = HUGE_VALL;
    std::string_view Unit = ""; // of the range, when it has a top
};

// Holds references into the design, so it must not outlive it. The sentences gather in the order
// of the calls.
class TReader {
public:
    explicit TReader(const TDesign &design) : FSheet(design.Sheet()), FExtras(design.Extras()) { }

    std::optional<TExtended> Read(const TExtraNumber &number)
    {
        const std::string text = FExtras.Text(number.Key);
        const std::string name(number.Name);
        const std::string purpose(number.Purpose);
        if (TDesignSheet::FieldIsEmpty(text)) {
            // An empty text returns no value either way; the flag decides only whether the user is
            // told.
            if (number.NoteWhenMissing)
                Note(EnterSentence(name, purpose));
            return std::nullopt;
        }
        TExtended value = 0;
        try {
            value = FSheet.ParseNumber(text);
        } catch (const TSheetError &error) {
            // Not swallowed: the sheet's message goes into the note beside the figures.
            Note(CorrectSentence(name, purpose, error.what()));
            return std::nullopt;
        }
        // The gain limit includes its low end, so 0 is accepted there, while an Sd of 0 is
        // refused. A NaN fails the comparisons; infinity would pass against an infinite top, which
        // is why isfinite is tested as well.
        const bool aboveLow = number.LowIncluded ? value >= number.Low : value > number.Low;
        if (aboveLow && value <= number.High && std::isfinite(value))
            return value;
        if (number.High == HUGE_VALL)
            Note(AboveZeroSentence(name, purpose));
        else
            Note(Capitalised(name) + " must be " + FormatFixed(number.Low, 0, '.') + " to " +
                FormatFixed(number.High, 0, '.') + std::string(number.Unit) + " " + purpose);
        return std::nullopt;
    }

    int ReadOrder(int fallback)
    {
        const std::string text = FExtras.Text(Key::SubsonicOrder);
        if (TDesignSheet::FieldIsEmpty(text))
            return fallback;
        // Stays 0 when parsing fails, which the test below refuses like a wrong number: "3" and
        // "abc" both give the sentence and the fallback.
        int order = 0;
        try {
            order = FSheet.ParseInteger(text);
        } catch (const TSheetError &) {
            // Any text but "2" or "4" gets the one sentence below: the sheet's own message
            // would add nothing to it.
        }
        if (order == 2 || order == 4)
            return order;
        Note("The subsonic filter order must be 2 or 4");
        return fallback;
    }

    void Note(std::string sentence) { FProblems.push_back(std::move(sentence)); }
    // Moves the list out, so it is to be called once, after the last Read or Note.
    std::vector<std::string> TakeProblems() { return std::move(FProblems); }

private:
    const TDesignSheet &FSheet;
    const TDesignExtras &FExtras;
    std::vector<std::string> FProblems;
};

} // namespace

TResponseSettings ReadResponseSettings(const TDesign &design)
{
    TResponseSettings settings;
    const int carType = design.Sheet().SelectedIndex(TField::ComboBoxCartype);
    // An index outside the table, such as -1 for no selection, leaves the default corner in place.
    if (carType >= 0 && static_cast<std::size_t>(carType) < CabinCornerHz.size())
        settings.CabinCorner = CabinCornerHz[static_cast<std::size_t>(carType)];

    TReader reader(design);
    settings.Sd = reader.Read({ Key::Sd, "Sd", "to see the cone excursion", true });
    settings.Xmax = reader.Read({ Key::Xmax, "Xmax", "to check the cone against it", true });
    settings.Re = reader.Read({ Key::Re, "Re", "to see the impedance", true });
    settings.Qes = reader.Read(
        { Key::Qes, "Qes", "to see SPL, excursion, port air velocity and impedance", true });
    settings.Pe = reader.Read({ Key::Pe, "Pe", "to check the thermal rating", true });
    settings.Power = reader.Read({ Key::AmplifierPower, "the amplifier power",
        "to see SPL, excursion and port air velocity", true });
    // An empty frequency means the filter is off, so nothing is noted.
    settings.SubsonicHz = reader.Read(
        { Key::SubsonicFrequency, "the subsonic filter", "to use the subsonic filter", false });
    // The order is read even without a frequency, because the filter advice uses it too.
    settings.SubsonicOrder = reader.ReadOrder(settings.SubsonicOrder);
    // The window's settings keep their defaults until they read.
    if (const auto ql = reader.Read({ Key::QL, "QL", "to set the box losses", false }))
        settings.QL = *ql;
    if (const auto corner =
            reader.Read({ Key::CabinCorner, "the cabin corner", "to set the cabin", false }))
        settings.CabinCorner = *corner;
    if (const auto limit = reader.Read({ Key::CabinGainLimit, "the cabin gain limit",
            "to set the cabin's gain", false, 0, true, CabinGainLimitMaxDb, " dB" }))
        settings.CabinGainLimit = *limit;
    // Only points that are present but do not parse are noted. MeasuredCabin is then unset, and
    // CabinOf goes back to the corner and limit read above.
    if (const std::string points = design.Extras().Text(Key::CabinPoints); !points.empty()) {
        settings.MeasuredCabin = ParseCabinPoints(points);
        if (!settings.MeasuredCabin)
            reader.Note(
                "The measured cabin's points in the design do not read: the car type's cabin "
                "is used");
    }
    // Any text other than SlotPortType leaves the round port, and the slot's sizes are then not
    // read, so faulty ones cause no note.
    settings.Slot = design.Extras().Text(Key::PortType) == SlotPortType;
    if (settings.Slot) {
        settings.SlotHeight =
            reader.Read({ Key::SlotHeight, "the slot height", "to check the slot", true });
        // A missing width is not noted, because BuildTheSlot has one worked out from the air the
        // port moves.
        settings.SlotWidth =
            reader.Read({ Key::SlotWidth, "the slot width", "to check the slot", false });
    }
    settings.Problems = reader.TakeProblems();
    return settings;
}

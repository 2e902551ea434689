/*
 * Turns numbers, input faults and F3 results into sentences for the user. The figures here go
 * through FormatFixed, so rounding, the sign of zero and the decimal separator are settled in one
 * place. A faulty target goes through ProblemSentence, while F3Sentence builds on F3Figure and
 * adds a comparison when both frequencies are known.
 */
#include "response/response_texts.h"

#include "sheet/field_names.h"
#include "sheet/number_format.h"

#include <charconv>
#include <cmath>

namespace {

// From here on fixed notation runs to hundreds of digits, and an extended value may not even fit
// a double: such a figure is written as the sheet writes it, 1.5E300.
constexpr TExtended FixedNotationLimit = 1e15L;

} // namespace

std::string FormatFixed(TExtended value, int decimals, char separator)
{
    // Negated so that NaN, for which the comparison is false, takes the general format along with
    // the infinities.
    if (!(std::fabs(value) < FixedNotationLimit))
        return FormatGeneralNumber(value, separator);
    // Below the limit a figure has at most 16 digits before the point, so with sign and point
    // there is room for 46 decimals.
    char buffer[64];
    // Rounded to double for the formatting only: the figures show one or two decimals.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
        std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // A small negative can round to zeros alone: -0.04 with one decimal gives "-0.0" and loses its
    // sign, while "-0.5" holds another digit and keeps it.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    for (char &c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string ListInWords(const std::vector<std::string> &items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string ProblemSentence(const TSheetNumber &number, std::string_view purpose)
{
    const std::string_view name = FieldNameInSentence(number.Field);
    switch (number.Fault) {
    case TInputFault::Missing:
        return EnterSentence(name, purpose);
    case TInputFault::Unreadable:
        return CorrectSentence(name, purpose, number.Reason);
    case TInputFault::NotPositive:
        return AboveZeroSentence(name, purpose);
    case TInputFault::None:
        break;
    }
    return {};
}

std::string TargetSentence(const TSheetNumber &target, char separator)
{
    if (target.Fault != TInputFault::None)
        return ProblemSentence(target, "to set a target");
    return "Target F-3dB: " + FormatFixed(target.Value, 1, separator) + " Hz";
}

std::string F3Figure(const TF3 &f3, char separator)
{
    switch (f3.Kind) {
    case TF3Kind::BelowRange:
        return "below " + FormatFixed(f3.Frequency, 0, separator) + " Hz";
    case TF3Kind::AboveRange:
        return "above " + FormatFixed(f3.Frequency, 0, separator) + " Hz";
    case TF3Kind::Found:
        break;
    }
    return FormatFixed(f3.Frequency, 1, separator) + " Hz";
}

std::string F3Sentence(
    std::string_view where, const TF3 &f3, const TSheetNumber &target, char separator)
{
    const std::string sentence =
        "Predicted F3 " + std::string(where) + ": " + F3Figure(f3, separator);
    if (f3.Kind != TF3Kind::Found || target.Fault != TInputFault::None)
        return sentence;
    // Taken from the unrounded values: 41.74 against 41.46 gives 0.3, though the figures as shown,
    // 41.7 and 41.5, differ by 0.2.
    const TExtended difference = f3.Frequency - target.Value;
    const std::string distance = FormatFixed(std::fabs(difference), 1, separator);
    // Compared as rounded texts, so a difference of 0.04 Hz reads as on the target, not as "0.0 Hz
    // above".
    if (distance == FormatFixed(0, 1, separator))
        return sentence + ", on the target";
    return sentence + ", " + distance + " Hz " + (difference > 0 ? "above" : "below") +
        " the target";
}

std::string WithTheSubsonicFilter(const TF3 &f3, char separator)
{
    return "with the subsonic filter " + F3Figure(f3, separator);
}

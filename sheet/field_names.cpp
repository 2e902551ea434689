/*
 * Builds the sentences that ask the user for an input: a field's name goes in first, then the
 * purpose, then a reason where there is one. The builders join their parts with single spaces and
 * add no closing full stop.
 */
#include "sheet/field_names.h"

std::string_view FieldNameInSentence(TField field)
{
    switch (field) {
    case TField::EditVas:
        return "Vas";
    case TField::EditFs:
        return "Fs";
    case TField::EditQts:
        return "Qts";
    case TField::EditF3dB:
        return "F-3dB";
    case TField::EditFc:
        return "Fc";
    case TField::EditThickness:
        return "the thickness";
    case TField::EditTotalVolume:
        return "the total volume";
    case TField::EditNetVolume:
        return "the net volume";
    case TField::EditSpeakerVolume:
        return "the speaker volume";
    case TField::EditPortDiameter:
        return "the port diameter";
    case TField::EditPortLength:
        return "the port length";
    default:
        // The lists, the name and the button end here; a value outside the enum makes FieldInfo
        // throw.
        return FieldInfo(field).Caption;
    }
}

std::string Capitalised(std::string_view text)
{
    std::string result(text);
    // Only a to z change, so "the net volume" becomes "The net volume" while "Vas" stays; the
    // empty test must precede front().
    if (!result.empty() && result.front() >= 'a' && result.front() <= 'z')
        result.front() = static_cast<char>(result.front() - 'a' + 'A');
    return result;
}

std::string EnterSentence(std::string_view name, std::string_view purpose)
{
    return "Enter " + std::string(name) + " " + std::string(purpose);
}

std::string CorrectSentence(std::string_view name, std::string_view purpose, std::string_view why)
{
    return "Correct " + std::string(name) + " " + std::string(purpose) + ": " + std::string(why);
}

std::string AboveZeroSentence(std::string_view name, std::string_view purpose)
{
    return Capitalised(name) + " must be above zero " + std::string(purpose);
}

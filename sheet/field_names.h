#pragma once

#include "sheet/field.h"

#include <string>
#include <string_view>

// How a sentence names a field: "Fc", "the net volume"; a field without a name of its own by
// its caption.
std::string_view FieldNameInSentence(TField field);

// The text with its first letter in upper case, for a name that opens a sentence.
std::string Capitalised(std::string_view text);

// What a sentence asks of an input (named as above) that the purpose ("to see the response")
// cannot use: to enter it, to correct it for the reason given, or to give it above zero.
std::string EnterSentence(std::string_view name, std::string_view purpose);
std::string CorrectSentence(std::string_view name, std::string_view purpose, std::string_view why);
std::string AboveZeroSentence(std::string_view name, std::string_view purpose);

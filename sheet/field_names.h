#pragma once

#include "sheet/field.h"

#include <string>
#include <string_view>

// How a sentence names a field: "Fc", "the net volume"; a field without a name of its own by
// its caption.
std::string_view FieldNameInSentence(TField field);

// The text with its first letter in upper case, for a name that opens a sentence.
std::string Capitalised(std::string_view text);

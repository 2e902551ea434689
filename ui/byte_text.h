#pragma once

#include <QString>

#include <string>
#include <string_view>

// Field texts are bytes; widgets show QStrings. Valid UTF-8 is decoded as such and every other
// byte b becomes the lone surrogate U+DC00 + b, so that any byte string a design file held
// survives display and editing of another part of the field:
//   TextToBytes(BytesToText(bytes)) == bytes   for every byte string.
QString BytesToText(std::string_view bytes);

// UTF-8 of the text, with each lone surrogate U+DC80..U+DCFF turned back into its byte. Any other
// lone surrogate, which no decoded field holds, is written as U+FFFD.
std::string TextToBytes(const QString &text);

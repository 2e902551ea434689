#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One lexical unit of an RTF stream. Line breaks in the stream carry no meaning and never
// reach the reader; "\" followed by a line break is reported as the word "par".
struct TRtfToken {
    enum class TKind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text };

    TKind Kind = TKind::End;
    std::string_view Word; // the control word's name, or the bytes of a text run
    bool HasParameter = false;
    int Parameter = 0; // saturated to +-1e9, so no caller overflows on it
    char Symbol = 0; // the character after "\" of a control symbol
    unsigned char Byte = 0; // the value of "\'hh"
};

// Splits RTF bytes into tokens without interpreting them; never reads past the data it holds.
class TRtfTokenizer {
public:
    explicit TRtfTokenizer(std::string_view data);

    TRtfToken Next();
    // Steps over the binary data that "\binN" announces.
    void SkipBytes(long long count);

private:
    // Nothing for a broken "\'" escape, which stands for nothing.
    std::optional<TRtfToken> ReadControl();

    std::string_view FData;
    std::size_t FPosition = 0;
};

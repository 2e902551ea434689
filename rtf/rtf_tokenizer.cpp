/*
 * Cuts RTF bytes into tokens, one per call to Next, until the data runs out and each further call
 * gives End. FPosition is the only state that changes, and it only moves forward. Next handles
 * braces and text itself and passes a backslash to ReadControl. Words cut from the data are views
 * into the caller's bytes, which must outlive them. After a word that announces binary data, the
 * caller runs SkipBytes before the next Next.
 */
#include "rtf/rtf_tokenizer.h"

namespace {

constexpr int ParameterLimit = 1'000'000'000;
// Longer names are no RTF; capping them keeps a run of letters from becoming one huge word.
constexpr std::size_t WordLengthLimit = 32;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

TRtfTokenizer::TRtfTokenizer(std::string_view data) : FData(data) { }

TRtfToken TRtfTokenizer::Next()
{
    for (;;) {
        while (FPosition < FData.size() && IsLineBreak(FData[FPosition]))
            ++FPosition;
        if (FPosition >= FData.size())
            return {};
        if (FData[FPosition] != '\\')
            break;
        // A broken escape yields no token, so the loop starts again from wherever ReadControl
        // stopped.
        if (auto control = ReadControl())
            return *control;
    }

    TRtfToken token;
    const char c = FData[FPosition];
    if (c == '{') {
        ++FPosition;
        token.Kind = TRtfToken::TKind::GroupOpen;
    } else if (c == '}') {
        ++FPosition;
        token.Kind = TRtfToken::TKind::GroupClose;
    } else {
        const std::size_t start = FPosition;
        // The first byte already failed all these tests, so a text run is never empty. A line
        // break ends it: "ab", break, "cd" gives two Text tokens.
        while (FPosition < FData.size()) {
            const char d = FData[FPosition];
            if (d == '{' || d == '}' || d == '\\' || IsLineBreak(d))
                break;
            ++FPosition;
        }
        token.Kind = TRtfToken::TKind::Text;
        token.Word = FData.substr(start, FPosition - start);
    }
    return token;
}

std::optional<TRtfToken> TRtfTokenizer::ReadControl()
{
    ++FPosition; // the backslash
    TRtfToken token;
    if (FPosition >= FData.size())
        return token;

    const char c = FData[FPosition];
    // For CR LF only the CR is taken here; Next skips the LF.
    if (IsLineBreak(c)) {
        ++FPosition;
        token.Kind = TRtfToken::TKind::ControlWord;
        token.Word = "par";
        return token;
    }
    if (c == '\'') {
        ++FPosition;
        const int high = FPosition < FData.size() ? HexValue(FData[FPosition]) : -1;
        const int low = FPosition + 1 < FData.size() ? HexValue(FData[FPosition + 1]) : -1;
        // Only the backslash and apostrophe are consumed, so "\'zz" goes on as the text "zz".
        if (high < 0 || low < 0)
            return std::nullopt;
        FPosition += 2;
        token.Kind = TRtfToken::TKind::HexByte;
        token.Byte = static_cast<unsigned char>(high * 16 + low);
        return token;
    }
    if (!IsLetter(c)) {
        ++FPosition;
        token.Kind = TRtfToken::TKind::ControlSymbol;
        token.Symbol = c;
        return token;
    }

    const std::size_t start = FPosition;
    // A run of 40 letters gives a 32-letter word, then the other 8 as text.
    while (FPosition < FData.size() && IsLetter(FData[FPosition]) &&
        FPosition - start < WordLengthLimit)
        ++FPosition;
    token.Kind = TRtfToken::TKind::ControlWord;
    token.Word = FData.substr(start, FPosition - start);

    bool negative = false;
    // A minus counts only before a digit; otherwise it stays in the data as text.
    if (FPosition + 1 < FData.size() && FData[FPosition] == '-' && IsDigit(FData[FPosition + 1])) {
        negative = true;
        ++FPosition;
    }
    if (FPosition < FData.size() && IsDigit(FData[FPosition])) {
        token.HasParameter = true;
        long long value = 0;
        while (FPosition < FData.size() && IsDigit(FData[FPosition])) {
            // Checking before multiplying keeps value below 10^10, so it cannot overflow:
            // 999999999 followed by 9 becomes 9999999999, then is cut to the limit. Further digits
            // are still consumed.
            if (value < ParameterLimit)
                value = value * 10 + (FData[FPosition] - '0');
            ++FPosition;
        }
        if (value > ParameterLimit)
            value = ParameterLimit;
        token.Parameter = static_cast<int>(negative ? -value : value);
    }
    // One blank delimits the word and belongs to it.
    if (FPosition < FData.size() && FData[FPosition] == ' ')
        ++FPosition;
    return token;
}

void TRtfTokenizer::SkipBytes(long long count)
{
    if (count <= 0)
        return;
    // Clamped to what is left: with 10 bytes remaining, a count of 50 moves to the end.
    const auto left = static_cast<unsigned long long>(FData.size() - FPosition);
    FPosition += static_cast<std::size_t>(static_cast<unsigned long long>(count) < left
            ? static_cast<unsigned long long>(count)
            : left);
}

/*
 * Picks a Qt decoder for a code page number once, at construction, so multi-byte state can carry
 * over from one Decode to the next. If neither the page's own names nor windows-1252 give a valid
 * decoder, Decode goes to the built-in table instead, which maps byte by byte and needs no state.
 */
#include "rtf/rtf_code_page.h"

#include <QByteArrayView>

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; the five holes map to the C1 controls, as ICU and the WHATWG
// encoding standard do. Every other byte is its own Latin-1 code point.
constexpr std::array<char16_t, 32> Windows1252High = {
    u'\u20AC',
    u'\u0081',
    u'\u201A',
    u'\u0192',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    u'\u02C6',
    u'\u2030',
    u'\u0160',
    u'\u2039',
    u'\u0152',
    u'\u008D',
    u'\u017D',
    u'\u008F',
    u'\u0090',
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    u'\u02DC',
    u'\u2122',
    u'\u0161',
    u'\u203A',
    u'\u0153',
    u'\u009D',
    u'\u017E',
    u'\u0178',
};

QStringDecoder DecoderFor(int codePage)
{
    switch (codePage) {
    case 65001:
        return QStringDecoder(QStringConverter::Utf8);
    case 10000:
        return QStringDecoder("macintosh");
    case 932:
        return QStringDecoder("Shift_JIS");
    case 936:
        return QStringDecoder("GBK");
    case 949:
        return QStringDecoder("windows-949");
    case 950:
        return QStringDecoder("Big5");
    default:
        break;
    }
    const QByteArray number = QByteArray::number(codePage);
    // The first name Qt accepts wins: 437 is tried as windows-437, then cp437, then ibm-437.
    for (const char *prefix : { "windows-", "cp", "ibm-" }) {
        QStringDecoder decoder((prefix + number).constData());
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder("windows-1252");
}

} // namespace

TRtfCodePage::TRtfCodePage(int codePage) : FDecoder(DecoderFor(codePage)) { }

QString TRtfCodePage::Decode(std::string_view bytes)
{
    if (!FDecoder.isValid())
        return DecodeWindows1252(bytes);
    return FDecoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString DecodeWindows1252(std::string_view bytes)
{
    QString text;
    // Each byte gives exactly one UTF-16 unit, so the text never outgrows this.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        // Where char is signed, byte 0x80 would be -128 and miss the range test below.
        const auto byte = static_cast<unsigned char>(c);
        // 0x80 takes entry 0, U+20AC, and 0x9F entry 31, U+0178; 0xE9 is outside the table and
        // stays U+00E9.
        text.append(
            byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte));
    }
    return text;
}

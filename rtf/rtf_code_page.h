#pragma once

#include <QString>
#include <QStringDecoder>

#include <string_view>

// Turns the 8-bit text of an RTF document into Unicode in the code page the document names
// (\ansicpgN, \mac, \pc, \pca). Code pages Qt cannot convert fall back to Windows-1252, the
// default of RTF, which we decode from a table of our own when Qt lacks it too (a Qt without ICU).
class TRtfCodePage {
public:
    explicit TRtfCodePage(int codePage = 1252);

    // Keeps the state of a multi-byte sequence cut between two calls.
    QString Decode(std::string_view bytes);

private:
    QStringDecoder FDecoder; // invalid: our own Windows-1252 table
};

QString DecodeWindows1252(std::string_view bytes);

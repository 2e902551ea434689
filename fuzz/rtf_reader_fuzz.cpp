#include "rtf/rtf_reader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

// Any bytes as a help document: the reader takes them as RTF or falls back to plain text, and
// neither way may crash, hang or trip a sanitizer.

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text formats and fonts want a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication *application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QTextDocument document;
    ReadRtfOrPlainText(QByteArrayView(data, static_cast<qsizetype>(size)), document);
    return 0;
}

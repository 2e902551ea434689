#include "rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes as a help document: the reader takes them as RTF or falls back to plain text, and Qt
// lays the result out as the help window would; no way may crash, hang or trip a sanitizer.

namespace {

// The help window's client width in pixels; its scroll bar takes a few off the text, which
// changes nothing that matters here.
constexpr qreal HelpWindowWidth = 487;

QGuiApplication *Application = nullptr;

void DestroyApplication()
{
    delete Application;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text formats and fonts want a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    ReadRtfOrPlainText(QByteArrayView(data, static_cast<qsizetype>(size)), document);
    document.setTextWidth(HelpWindowWidth);
    // Asking where the last block lies makes the layout reach it: every block is laid out.
    document.documentLayout()->blockBoundingRect(document.lastBlock());
    // The application has to go before the font caches that the first layout made, as it would
    // at the end of a main(); otherwise its fonts are never released and the leak check fails.
    static const int destroyedFirst = std::atexit(DestroyApplication);
    (void)destroyedFirst;
    return 0;
}

#include "ui/appearance.h"

#include "ui/built_icon_engine.h"
#include "ui/deferred_icon_style.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>

#include <algorithm>
#include <iterator>

namespace {

struct TToolImageSource {
    const char *ThemeName;
    const char *Own; // the built image's name
};

TToolImageSource SourceOf(TToolImage image)
{
    switch (image) {
    case TToolImage::New:
        return { "document-new", "tool_new" };
    case TToolImage::Open:
        return { "document-open", "tool_open" };
    case TToolImage::Save:
        return { "document-save", "tool_save" };
    case TToolImage::Cut:
        return { "edit-cut", "tool_cut" };
    case TToolImage::Copy:
        return { "edit-copy", "tool_copy" };
    case TToolImage::Paste:
        return { "edit-paste", "tool_paste" };
    case TToolImage::Undo:
        return { "edit-undo", "tool_undo" };
    case TToolImage::Response:
        // No standard name means a graph; this one does where a theme has it, and the
        // spreadsheet document some themes show for "x-office-spreadsheet" is no graph.
        return { "office-chart-line", "tool_response" };
    case TToolImage::Build:
        return { "document-print-preview", "tool_build" };
    case TToolImage::Library:
        return { "x-office-address-book", "tool_library" };
    }
    return { "", "tool_new" };
}

} // namespace

QFont ReferenceFont()
{
    // The layout's own font first, then what Debian ships with the same metrics. Only the first
    // installed one is asked for: a missing family costs a font-configuration search per font.
    const QString families[] = { QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
        QStringLiteral("DejaVu Sans") };
    const auto installed = std::find_if(std::begin(families), std::end(families),
        [](const QString &family) { return QFontDatabase::hasFamily(family); });
    QFont font(installed != std::end(families) ? *installed : families[0]);
    font.setPixelSize(11);
    return font;
}

void PinAppearance()
{
    QApplication::setStyle(new TDeferredIconStyle(QStringLiteral("Fusion")));
    QApplication::setFont(ReferenceFont());
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon()
{
    return QIcon(new TBuiltIconEngine("program"));
}

QIcon AboutPicture()
{
    return QIcon(new TBuiltIconEngine("about"));
}

QIcon ToolIcon(TToolImage image)
{
    const TToolImageSource source = SourceOf(image);
    QIcon own(new TBuiltIconEngine(source.Own));
    // Without a desktop there is only hicolor, the fallback theme, which holds application icons
    // and no actions; loading its index alone costs about a fifth of the start-up.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        return own;
    return QIcon::fromTheme(QString::fromLatin1(source.ThemeName), own);
}

#include "ui/appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <iterator>

// Our own images as XPM, which is C source: built in and read without an image plugin, whose
// search would cost more than the rest of the icons at start-up.
#include "resources/icons/tool_build.xpm"
#include "resources/icons/tool_copy.xpm"
#include "resources/icons/tool_cut.xpm"
#include "resources/icons/tool_new.xpm"
#include "resources/icons/tool_open.xpm"
#include "resources/icons/tool_paste.xpm"
#include "resources/icons/tool_response.xpm"
#include "resources/icons/tool_save.xpm"
#include "resources/icons/tool_undo.xpm"
#include "resources/icons/ventora_16.xpm"
#include "resources/icons/ventora_32.xpm"
#include "resources/icons/ventora_48.xpm"

namespace {

struct TToolImageSource {
    const char *ThemeName;
    const char *const *Own;
};

TToolImageSource SourceOf(TToolImage image)
{
    switch (image) {
    case TToolImage::New:
        return { "document-new", tool_new };
    case TToolImage::Open:
        return { "document-open", tool_open };
    case TToolImage::Save:
        return { "document-save", tool_save };
    case TToolImage::Cut:
        return { "edit-cut", tool_cut };
    case TToolImage::Copy:
        return { "edit-copy", tool_copy };
    case TToolImage::Paste:
        return { "edit-paste", tool_paste };
    case TToolImage::Undo:
        return { "edit-undo", tool_undo };
    case TToolImage::Response:
        return { "x-office-spreadsheet", tool_response };
    case TToolImage::Build:
        return { "document-print-preview", tool_build };
    }
    return { "", tool_new };
}

} // namespace

void PinAppearance()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The layout's own font first, then what Debian ships with the same metrics. Only the first
    // installed one is asked for: a missing family costs a font-configuration search per font.
    const QString families[] = { QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
        QStringLiteral("DejaVu Sans") };
    const auto installed = std::find_if(std::begin(families), std::end(families),
        [](const QString &family) { return QFontDatabase::hasFamily(family); });
    QFont font(installed != std::end(families) ? *installed : families[0]);
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char *const *image : { ventora_16, ventora_32, ventora_48 })
        icon.addPixmap(QPixmap(image));
    return icon;
}

QIcon ToolIcon(TToolImage image)
{
    const TToolImageSource source = SourceOf(image);
    QIcon own(QPixmap(source.Own));
    // Without a desktop there is only hicolor, the fallback theme, which holds application icons
    // and no actions; loading its index alone costs about a fifth of the start-up.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        return own;
    return QIcon::fromTheme(QString::fromLatin1(source.ThemeName), own);
}

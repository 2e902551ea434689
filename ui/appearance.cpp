#include "ui/appearance.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStringList>

// Outside any namespace: Q_INIT_RESOURCE declares the initialiser where it stands.
static void LoadResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(ventora);
        return true;
    }();
    (void)loaded;
}

void PinAppearance()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font;
    // The layout's own font first, then what Debian ships with the same metrics.
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon()
{
    LoadResources();
    QIcon icon;
    for (int size : { 16, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/ventora-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon ToolIcon(const char *themeName, const char *fallback)
{
    LoadResources();
    return QIcon::fromTheme(QString::fromLatin1(themeName),
        QIcon(QStringLiteral(":/icons/%1.png").arg(QString::fromLatin1(fallback))));
}

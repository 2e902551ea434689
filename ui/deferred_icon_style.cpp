#include "ui/deferred_icon_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <functional>
#include <optional>
#include <utility>

namespace {

// An icon that asks its maker for the real one the first time anything but its existence is
// needed, and from then on is that icon.
class TDeferredIconEngine : public QIconEngine {
public:
    explicit TDeferredIconEngine(std::function<QIcon()> make) : FMake(std::move(make)) { }

    QIconEngine *clone() const override { return new TDeferredIconEngine(*this); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size is in device pixels here; the icon wants it in device-independent ones.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

private:
    const QIcon &Icon()
    {
        if (!FIcon)
            FIcon = FMake();
        return *FIcon;
    }

    std::function<QIcon()> FMake;
    std::optional<QIcon> FIcon;
};

} // namespace

TDeferredIconStyle::TDeferredIconStyle(const QString &key) : QProxyStyle(key) { }

QIcon TDeferredIconStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Neither the option nor the widget may outlive this call; the arrow depends only on the
    // direction, so keep that. A style replaced meanwhile gives its widgets new icons, and the
    // deferred one then nothing.
    QStyleOption direction;
    direction.direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(
        new TDeferredIconEngine([base = QPointer<QStyle>(baseStyle()), standardIcon, direction] {
            return base ? base->standardIcon(standardIcon, &direction) : QIcon();
        }));
}

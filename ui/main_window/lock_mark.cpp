#include "ui/main_window/lock_mark.h"

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

// A shackle over a body, in proportions of the icon's side, drawn as paths so that no size is
// scaled up from a bitmap.
class TPadlockEngine final : public QIconEngine {
public:
    explicit TPadlockEngine(const QColor &colour) : FColour(colour) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2,
            rect.y() + (rect.height() - side) / 2, side, side);
        QColor colour = FColour;
        if (mode == QIcon::Disabled)
            colour.setAlphaF(0.4f);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const auto at = [&square](qreal x, qreal y) {
            return QPointF(square.x() + x * square.width(), square.y() + y * square.height());
        };
        QPainterPath shackle;
        shackle.moveTo(at(0.3, 0.48));
        shackle.lineTo(at(0.3, 0.32));
        shackle.arcTo(QRectF(at(0.3, 0.1), at(0.7, 0.5)), 180, -180);
        shackle.lineTo(at(0.7, 0.48));
        painter->setPen(QPen(colour, side * 0.11, Qt::SolidLine, Qt::FlatCap));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(shackle);
        QPainterPath body;
        body.addRoundedRect(QRectF(at(0.16, 0.45), at(0.84, 0.92)), side * 0.08, side * 0.08);
        // The keyhole is left open, so the mark reads as a padlock on any background.
        QPainterPath keyhole;
        keyhole.addEllipse(at(0.5, 0.63), side * 0.07, side * 0.07);
        keyhole.addRect(QRectF(at(0.475, 0.65), at(0.525, 0.8)));
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPath(body.subtracted(keyhole));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return image;
    }

    QIconEngine *clone() const override { return new TPadlockEngine(FColour); }

private:
    QColor FColour;
};

} // namespace

QIcon LockMarkIcon(const QColor &colour)
{
    QIcon own(new TPadlockEngine(colour));
    // Without a desktop there is only hicolor, which holds no padlock; its index is not worth
    // loading for nothing.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        return own;
    return QIcon::fromTheme(QStringLiteral("changes-prevent"), own);
}

QKeySequence LockKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_L);
}

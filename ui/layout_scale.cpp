#include "ui/layout_scale.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// What dialog units are measured on: the mean advance of the Latin letters, and the line height.
QSizeF UnitSize(const QFont &font, const QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSizeF(metrics.horizontalAdvance(letters) / 52, metrics.height());
}

int Scaled(int value, double scale)
{
    return static_cast<int>(std::lround(value * scale));
}

// One pixel more than the need itself: each scaled edge is rounded, which may take a pixel off.
double Fitted(double scale, int needed, int reference)
{
    if (reference <= 0 || needed <= reference)
        return scale;
    return std::max(scale, static_cast<double>(needed + 1) / reference);
}

} // namespace

void TLayoutScale::FitAcross(int needed, int reference)
{
    Across = Fitted(Across, needed, reference);
}

void TLayoutScale::FitDown(int needed, int reference)
{
    Down = Fitted(Down, needed, reference);
}

int TLayoutScale::MapX(int x) const
{
    return Scaled(x, Across);
}

int TLayoutScale::MapY(int y) const
{
    return Scaled(y, Down);
}

QRect TLayoutScale::Map(const QRect &reference) const
{
    const int left = MapX(reference.x());
    const int top = MapY(reference.y());
    return QRect(left, top, MapX(reference.x() + reference.width()) - left,
        MapY(reference.y() + reference.height()) - top);
}

TLayoutScale FontScale(const QFont &actual, const QFont &reference, const QPaintDevice *device)
{
    // The usual case at start-up: measuring the letters twice would cost more than the layout.
    if (actual == reference)
        return {};
    const QSizeF actualUnit = UnitSize(actual, device);
    const QSizeF referenceUnit = UnitSize(reference, device);
    return { std::max(1.0, actualUnit.width() / referenceUnit.width()),
        std::max(1.0, actualUnit.height() / referenceUnit.height()) };
}

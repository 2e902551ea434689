/*
 * Turns the images built in under one name into pixmaps and keeps each one made in FMade, so a
 * repeated request costs a map lookup. paint converts its rectangle to device pixels and goes
 * through pixmap, which squares the size, looks in the cache and only then scales a built image or
 * asks the style.
 */
#include "ui/built_icon_engine.h"

#include "resources/built_images.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::span<const TBuiltImage> ImagesNamed(std::string_view name)
{
    const std::span<const TBuiltImage> all = BuiltImages();
    // The two searches cut out one unbroken run, so images of the same name must stand next to
    // each other in the table; an unknown name gives an empty span.
    const auto first = std::find_if(
        all.begin(), all.end(), [name](const TBuiltImage &image) { return image.Name == name; });
    const auto last = std::find_if(
        first, all.end(), [name](const TBuiltImage &image) { return image.Name != name; });
    return { first, last };
}

// The smallest image at least as large as the side asked for, else the largest.
const TBuiltImage &BestFor(std::span<const TBuiltImage> images, int side)
{
    // The first hit is the smallest only if the run is sorted by ascending size. The run must not
    // be empty, which the constructor's check ensures.
    const auto fitting = std::find_if(images.begin(), images.end(),
        [side](const TBuiltImage &image) { return image.Size >= side; });
    return fitting != images.end() ? *fitting : images.back();
}

} // namespace

TBuiltIconEngine::TBuiltIconEngine(std::string_view name) : FName(name)
{
    if (ImagesNamed(name).empty())
        throw std::invalid_argument("no built image is named " + std::string(name));
}

QIconEngine *TBuiltIconEngine::clone() const
{
    return new TBuiltIconEngine(*this);
}

QList<QSize> TBuiltIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const TBuiltImage &image : ImagesNamed(FName))
        sizes.append(QSize(image.Size, image.Size));
    return sizes;
}

QSize TBuiltIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
}

QPixmap TBuiltIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return {};
    // The recursive call below may add the Normal entry to FMade while this reference is held;
    // std::map keeps references valid on insertion.
    QPixmap &made = FMade[{ actual.width(), actual.height(), int(mode) }];
    if (!made.isNull())
        return made;
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        made = QApplication::style()->generatedIconPixmap(
            mode, pixmap(size, QIcon::Normal, state), &option);
        return made;
    }
    const TBuiltImage &image = BestFor(ImagesNamed(FName), actual.width());
    // The pixels stay where the program holds them; the pixmap takes a copy.
    const QImage built(reinterpret_cast<const uchar *>(image.Pixels), image.Size, image.Size,
        QImage::Format_ARGB32_Premultiplied);
    made = QPixmap::fromImage(image.Size == actual.width()
            ? built
            : built.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return made;
}

void TBuiltIconEngine::paint(
    QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // At a ratio of 2 a 16 by 16 rectangle asks for 32 by 32 pixels. The ratio is set on a copy,
    // leaving the cached pixmap as it was.
    const qreal scale = painter->device()->devicePixelRatioF();
    QPixmap shown = pixmap(rect.size() * scale, mode, state);
    shown.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, shown);
}

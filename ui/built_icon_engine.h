#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <map>
#include <string_view>
#include <tuple>

// An icon of the images built into the program under one name (resources/built_images.h), each
// made into a pixmap only when it is first asked for, at the size asked: the built size that is
// at least as large, scaled down when none fits exactly, so it stays sharp at any screen scale.
// Modes other than Normal come from the style, as for any other icon.
class TBuiltIconEngine : public QIconEngine {
public:
    // Throws std::invalid_argument when no built image has the name.
    explicit TBuiltIconEngine(std::string_view name);

    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;

private:
    std::string_view FName;
    std::map<std::tuple<int, int, int>, QPixmap> FMade; // by width, height and mode
};

#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPoint>
#include <QRectF>

#include <optional>
#include <vector>

// A dashed line along an axis of the plot (a marker, a limit) as the raster engine draws it at
// a scale of one, in an image to blit. The engine rasterizes such a line dash after dash, each
// at many times the cost of its few pixels: a chart's two markers cost nearly as much as a curve.

// The pixels, premultiplied, and where the image's top left goes on the device.
struct TDashPixels {
    QImage Image;
    QPoint At;
};

// The dashes the engine cuts the line into, from its first point on (the pen's pattern times its
// width, from its dash offset): each a rectangle the pen's width across and, with square caps,
// half of it longer at each end. Nothing for a pen without a pattern.
std::vector<QRectF> AxisDashes(const QLineF &line, const QPen &pen);

// The dashes, on the device, in the colour: a pixel covered by the share of it its dash covers,
// worked out in 16.16 fixed point as the engine does for a rectangle along an axis. None where
// the engine would draw them otherwise: dashes that share a pixel, a dash within one column,
// dashes not all along one axis, or off the device's top left.
std::optional<TDashPixels> DashPixels(const std::vector<QRectF> &dashes, const QColor &colour);

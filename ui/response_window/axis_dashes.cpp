#include "ui/response_window/axis_dashes.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace {

// The engine's 16.16 fixed point.
constexpr int FixedOne = 1 << 16;

int ToFixed(double value)
{
    return static_cast<int>(value * FixedOne);
}

// How much of each pixel, first on, the span from low to high covers, in 16.16, as the engine
// works it out for a rectangle along an axis; false where it lays two spans on one pixel.
bool AddShares(std::vector<int> &shares, int first, double low, double high)
{
    const int from = ToFixed(low);
    const int to = ToFixed(high);
    for (int pixel = static_cast<int>(low); pixel <= static_cast<int>(high); ++pixel) {
        const int share = std::min((pixel + 1) * FixedOne, to) - std::max(pixel * FixedOne, from);
        int &slot = shares[static_cast<std::size_t>(pixel - first)];
        if (share <= 0)
            continue;
        if (slot != 0)
            return false;
        slot = share;
    }
    return true;
}

// The engine's product of a colour channel and a coverage, both 0..255.
int ByteProduct(int channel, int coverage)
{
    const int product = channel * coverage;
    return (product + (product >> 8) + 0x80) >> 8;
}

} // namespace

std::vector<QRectF> AxisDashes(const QLineF &line, const QPen &pen)
{
    const QList<qreal> pattern = pen.dashPattern();
    double patternLength = 0;
    for (const qreal dash : pattern)
        patternLength += dash;
    std::vector<QRectF> dashes;
    const double length = line.length();
    if (patternLength <= 0 || length <= 0)
        return dashes;
    const double width = pen.widthF();
    qsizetype index = 0;
    bool inDash = true;
    double offset = pen.dashOffset() - std::floor(pen.dashOffset() / patternLength) * patternLength;
    while (offset >= pattern[index]) {
        offset -= pattern[index];
        index = (index + 1) % pattern.size();
        inDash = !inDash;
    }
    const QPointF along = (line.p2() - line.p1()) / length;
    const QPointF across = QPointF(-along.y(), along.x()) * (width / 2);
    const double cap = pen.capStyle() == Qt::SquareCap ? width / 2 : 0;
    for (double at = 0; at < length;) {
        const double dash = std::min((pattern[index] - offset) * width, length - at);
        if (inDash && dash > 0)
            dashes.push_back(QRectF(line.p1() + along * (at - cap) + across,
                line.p1() + along * (at + dash + cap) - across)
                                 .normalized());
        at += dash;
        offset = 0;
        inDash = !inDash;
        index = (index + 1) % pattern.size();
    }
    return dashes;
}

std::optional<TDashPixels> DashPixels(const std::vector<QRectF> &dashes, const QColor &colour)
{
    if (dashes.empty())
        return std::nullopt;
    QRectF bounds;
    for (const QRectF &dash : dashes)
        bounds |= dash;
    if (bounds.left() < 0 || bounds.top() < 0)
        return std::nullopt; // the engine's truncation to whole pixels is not floor there
    const QPoint at(static_cast<int>(bounds.left()), static_cast<int>(bounds.top()));
    const int columns = static_cast<int>(bounds.right()) - at.x() + 1;
    const int rows = static_cast<int>(bounds.bottom()) - at.y() + 1;
    // Each pixel's share is that of its column times that of its row: the dashes all lie across
    // the same columns (a vertical line) or the same rows (a horizontal one).
    const bool vertical = std::ranges::all_of(dashes, [&](const QRectF &dash) {
        return dash.left() == dashes.front().left() && dash.right() == dashes.front().right();
    });
    const bool horizontal = std::ranges::all_of(dashes, [&](const QRectF &dash) {
        return dash.top() == dashes.front().top() && dash.bottom() == dashes.front().bottom();
    });
    if (!vertical && !horizontal)
        return std::nullopt;
    std::vector<int> columnShares(static_cast<std::size_t>(columns), 0);
    std::vector<int> rowShares(static_cast<std::size_t>(rows), 0);
    // Within one column the engine shades a rectangle otherwise.
    for (const QRectF &dash : vertical ? std::span(dashes).first(1) : std::span(dashes))
        if (static_cast<int>(dash.left()) == static_cast<int>(dash.right()) ||
            !AddShares(columnShares, at.x(), dash.left(), dash.right()))
            return std::nullopt;
    for (const QRectF &dash : vertical ? std::span(dashes) : std::span(dashes).first(1))
        if (!AddShares(rowShares, at.y(), dash.top(), dash.bottom()))
            return std::nullopt;

    const QRgb premultiplied = qPremultiply(colour.rgba());
    // A few shares recur all along the line: each is worked out once.
    std::array<std::optional<QRgb>, 256> shaded {};
    QImage image(columns, rows, QImage::Format_ARGB32_Premultiplied);
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y < rows; ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(bits + y * stride);
        const std::int64_t rowShare = rowShares[static_cast<std::size_t>(y)];
        for (const int columnShare : columnShares) {
            const auto coverage = static_cast<std::size_t>(
                ((rowShare * (std::int64_t { columnShare } * 255)) >> 16) >> 16);
            std::optional<QRgb> &shade = shaded[coverage];
            if (!shade) {
                const auto share = static_cast<int>(coverage);
                shade = qRgba(ByteProduct(qRed(premultiplied), share),
                    ByteProduct(qGreen(premultiplied), share),
                    ByteProduct(qBlue(premultiplied), share),
                    ByteProduct(qAlpha(premultiplied), share));
            }
            *pixel++ = *shade;
        }
    }
    return TDashPixels { image, at };
}

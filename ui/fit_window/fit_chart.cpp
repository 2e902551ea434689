/*
 * Draws two curves of F3 against net volume, ported and sealed, on axes whose ends are fitted to
 * the data. Show stores the series and asks for a repaint; paintEvent then works out both axes
 * anew from what is stored, so no range is kept between paints. The drawing maps its points and
 * ticks through one lambda, which relies on RangeOf giving ranges of non-zero width.
 */
#include "ui/fit_window/fit_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A round step for an axis spanning span with about five ticks: 1, 2 or 5 times a power of ten.
double TickStep(double span)
{
    // A span of 12 gives rough 2.4 and power 1, so 5 is the first step large enough; a span of 40
    // gives rough 8, beyond 5, and falls through to 10. The span must be above zero, as the
    // logarithm is not finite there.
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : { 1.0, 2.0, 5.0 })
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

using TRange = TFitChart::TAxis;

// The member pointer picks what is measured, so one function serves both axes.
TRange RangeOf(const std::vector<const TFitChart::TSeries *> &series, double TTradeOffPoint::*value)
{
    TRange range { INFINITY, -INFINITY };
    const auto take = [&range, value](const TTradeOffPoint &point) {
        range.Low = std::min(range.Low, point.*value);
        range.High = std::max(range.High, point.*value);
    };
    // The chosen box too: refined beyond the curve's grid, it may lie below the curve.
    for (const TFitChart::TSeries *one : series) {
        for (const TTradeOffPoint &point : one->Points)
            take(point);
        if (one->Chosen)
            take(*one->Chosen);
    }
    // One point, or equal values throughout, has no width: 40 alone becomes 39 to 41, which keeps
    // the mapping in paintEvent from dividing by zero.
    if (!(range.High > range.Low))
        return { range.Low - 1, range.Low + 1 };
    // Values from 23 to 58 span 35, so the step is 10 and the axis runs from 20 to 60.
    const double step = TickStep(range.High - range.Low);
    return { std::floor(range.Low / step) * step, std::ceil(range.High / step) * step };
}

} // namespace

TFitChart::TFitChart()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TFitChart::Show(TSeries ported, TSeries sealed)
{
    FPorted = std::move(ported);
    FSealed = std::move(sealed);
    update();
}

TFitChart::TAxis TFitChart::VolumeAxis() const
{
    return RangeOf({ &FPorted, &FSealed }, &TTradeOffPoint::NetVolume);
}

TFitChart::TAxis TFitChart::F3Axis() const
{
    return RangeOf({ &FPorted, &FSealed }, &TTradeOffPoint::F3InCar);
}

QSize TFitChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return { 30 * line, 14 * line };
}

QSize TFitChart::minimumSizeHint() const
{
    // Small enough for the column beside the entries on a small screen at a scale of two.
    const int line = fontMetrics().height();
    return { 8 * line, 6 * line };
}

void TFitChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QRect plot =
        rect().adjusted(metrics.horizontalAdvance(QStringLiteral("000 Hz")) + line / 2, line, -line,
            -2 * line - line / 2);
    painter.setPen(colours.text().color());
    // Checked before the axes are asked for: with nothing to measure, RangeOf would return
    // infinite ends.
    if (FPorted.Points.empty() && FSealed.Points.empty()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No box to chart"));
        return;
    }
    const TRange volume = VolumeAxis();
    const TRange f3 = F3Axis();
    const auto at = [&](const TTradeOffPoint &point) {
        // Volume grows to the right; F3 is subtracted from the bottom because painter coordinates
        // grow downwards.
        return QPointF(plot.left() +
                (point.NetVolume - volume.Low) / (volume.High - volume.Low) * plot.width(),
            plot.bottom() - (point.F3InCar - f3.Low) / (f3.High - f3.Low) * plot.height());
    };

    painter.drawRect(plot);
    const double volumeStep = TickStep(volume.High - volume.Low);
    // Half a step of slack keeps the last tick when repeated adding overshoots the end by a
    // rounding error.
    for (double v = volume.Low; v <= volume.High + volumeStep / 2; v += volumeStep) {
        const QPointF tick = at({ v, f3.Low });
        painter.drawLine(tick, tick + QPointF(0, line / 4.0));
        painter.drawText(QRectF(tick.x() - 3 * line, tick.y() + line / 4.0, 6 * line, line),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(v));
    }
    const double f3Step = TickStep(f3.High - f3.Low);
    for (double f = f3.Low; f <= f3.High + f3Step / 2; f += f3Step) {
        const QPointF tick = at({ volume.Low, f });
        painter.drawLine(tick, tick - QPointF(line / 4.0, 0));
        painter.drawText(QRectF(0, tick.y() - line / 2.0, plot.left() - line / 3.0, line),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(f) + QStringLiteral(" Hz"));
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + line + line / 4, plot.width(), line),
        Qt::AlignCenter, QStringLiteral("Net volume (l): in-car F3, ported and sealed (dashed)"));

    const auto drawSeries = [&](const TSeries &series, Qt::PenStyle style, const QColor &colour) {
        if (series.Points.empty())
            return;
        QPainterPath path(at(series.Points.front()));
        for (const TTradeOffPoint &point : series.Points)
            path.lineTo(at(point));
        painter.setPen(QPen(colour, 2, style));
        painter.drawPath(path);
        if (series.Chosen) {
            painter.setBrush(colour);
            painter.drawEllipse(at(*series.Chosen), line / 3.0, line / 3.0);
            // Left set, the brush would fill the next series' path as an area.
            painter.setBrush(Qt::NoBrush);
        }
    };
    drawSeries(FPorted, Qt::SolidLine, colours.highlight().color());
    drawSeries(FSealed, Qt::DashLine, colours.text().color());
}

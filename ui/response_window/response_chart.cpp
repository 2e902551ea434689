#include "ui/response_window/response_chart.h"

#include "response/response_model.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The level axis follows the curves in 5 dB steps, within limits that keep the passband
// readable when a curve plunges or the cabin lifts the bottom end a long way.
constexpr double LevelStepDb = 5;
constexpr double LowestFloorDb = -40;
constexpr double HighestFloorDb = -10;
constexpr double LowestCeilingDb = 5;
constexpr double HighestCeilingDb = 30;
// Qt Charts elides a level label to "..." when its share of the plot's height is less than its
// line plus 4 px of padding above and below and 0.5 px of text margin each side, as 15 labels in
// 5 dB steps are in a short window: the axis then steps in 10 or 20 dB.
constexpr double CoarserStepsDb[] = { 10, 20 };
constexpr double LabelRoomPx = 10; // beyond the line: 8 px padding, 1 px margins, 1 px to spare

QLineSeries *AddSeries(QChart &chart, const QString &name, const QPen &pen)
{
    auto *series = new QLineSeries(&chart);
    series->setName(name);
    series->setPen(pen);
    chart.addSeries(series);
    return series;
}

QPen MarkerPen(const QColor &colour)
{
    QPen pen(colour, 1.5);
    pen.setStyle(Qt::DashLine);
    return pen;
}

} // namespace

TResponseChart::TResponseChart()
{
    auto *chart = new QChart;
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    chart->legend()->setAlignment(Qt::AlignBottom);

    const double low = static_cast<double>(ResponseLowHz);
    const double high = static_cast<double>(ResponseHighHz);
    FFrequencyAxis = new QLogValueAxis(chart);
    FFrequencyAxis->setBase(10);
    FFrequencyAxis->setRange(low, high);
    FFrequencyAxis->setMinorTickCount(8);
    FFrequencyAxis->setLabelsVisible(false);
    chart->addAxis(FFrequencyAxis, Qt::AlignBottom);

    // A log axis labels only the powers of its base; the values a builder reads off a plot
    // ride on a linear axis over log10 f, which lines up with it exactly.
    auto *labels = new QCategoryAxis(chart);
    labels->setRange(std::log10(low), std::log10(high));
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const int hertz : { 10, 20, 30, 50, 100, 200 })
        labels->append(QString::number(hertz), std::log10(hertz));
    labels->setGridLineVisible(false);
    labels->setTitleText("Frequency (Hz)");
    chart->addAxis(labels, Qt::AlignBottom);

    FLevelAxis = new QValueAxis(chart);
    FLevelAxis->setLabelFormat("%g");
    FLevelAxis->setTitleText("Level (dB)");
    chart->addAxis(FLevelAxis, Qt::AlignLeft);

    FFreeSpace = AddSeries(*chart, "Free space", QPen(QColor(0x1f, 0x5f, 0xbf), 2));
    FInCar = AddSeries(*chart, "In the car", QPen(QColor(0xc0, 0x39, 0x2b), 2));
    FTargetMarker = AddSeries(*chart, "F-3dB target", MarkerPen(QColor(0x2e, 0x8b, 0x57)));
    FFcMarker = AddSeries(*chart, "Fc", MarkerPen(QColor(0x80, 0x80, 0x80)));
    for (QLineSeries *series : { FFreeSpace, FInCar, FTargetMarker, FFcMarker }) {
        series->attachAxis(FFrequencyAxis);
        series->attachAxis(FLevelAxis);
    }
}

void TResponseChart::ShowResponse(const TResponse &response)
{
    QList<QPointF> freeSpace;
    QList<QPointF> inCar;
    double lowest = HighestFloorDb;
    double highest = LowestCeilingDb;
    for (const TCurvePoint &point : response.Curve) {
        if (!std::isfinite(point.FreeSpaceDb) || !std::isfinite(point.InCarDb))
            continue;
        freeSpace.append({ point.Frequency, point.FreeSpaceDb });
        inCar.append({ point.Frequency, point.InCarDb });
        lowest = std::min({ lowest, point.FreeSpaceDb, point.InCarDb });
        highest = std::max({ highest, point.FreeSpaceDb, point.InCarDb });
    }
    FFreeSpace->replace(freeSpace);
    FInCar->replace(inCar);

    FLowestDb = std::max(LowestFloorDb, std::floor(lowest / LevelStepDb) * LevelStepDb);
    FHighestDb = std::min(HighestCeilingDb, std::ceil(highest / LevelStepDb) * LevelStepDb);
    FTargetFrequency = response.TargetMarker;
    FFcFrequency = response.FcMarker;
    FitLevelAxis();
}

void TResponseChart::FitLevelAxis()
{
    const double room = QFontMetricsF(FLevelAxis->labelsFont()).height() + LabelRoomPx;
    const double labelsThatFit = chart()->plotArea().height() / room;
    double step = LevelStepDb;
    double low = FLowestDb;
    double high = FHighestDb;
    for (const double coarser : CoarserStepsDb) {
        if ((high - low) / step + 1 <= labelsThatFit)
            break;
        step = coarser;
        low = std::floor(FLowestDb / step) * step;
        high = std::ceil(FHighestDb / step) * step;
    }
    FLevelAxis->setRange(low, high);
    FLevelAxis->setTickCount(static_cast<int>(std::lround((high - low) / step)) + 1);
    ShowMarker(*FTargetMarker, FTargetFrequency, low, high);
    ShowMarker(*FFcMarker, FFcFrequency, low, high);
}

void TResponseChart::ShowMarker(
    QLineSeries &marker, const std::optional<double> &frequency, double lowDb, double highDb)
{
    const bool onThePlot = frequency && *frequency >= static_cast<double>(ResponseLowHz) &&
        *frequency <= static_cast<double>(ResponseHighHz);
    if (onThePlot)
        marker.replace({ { *frequency, lowDb }, { *frequency, highDb } });
    else
        marker.clear();
    marker.setVisible(onThePlot);
}

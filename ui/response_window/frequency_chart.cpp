#include "ui/response_window/frequency_chart.h"

#include "response/response_model.h"
#include "ui/byte_text.h"
#include "ui/response_window/curve_layer.h"
#include "ui/response_window/curve_points.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Qt Charts elides a value label to "..." when its share of the plot's height is less than its
// line plus 4 px of padding above and below and 0.5 px of text margin each side.
constexpr double LabelRoomPx = 10; // beyond the line: 8 px padding, 1 px margins, 1 px to spare
// How far towards white the as-cut curves are drawn.
constexpr double CutLightening = 0.55;
// One per compared design, apart from the colours of the open design's curves.
const QColor ComparedColours[MostComparedDesigns] = { QColor(0xe6, 0x7e, 0x22),
    QColor(0x27, 0xae, 0x60), QColor(0xb7, 0x95, 0x0b), QColor(0xc2, 0x18, 0x5b) };
// Apart from the design's curves and the compared designs' colours.
const QColor SealedColour(0x6d, 0x4c, 0x41);
// Behind the grid where a measured cabin holds its ends: light enough for the grid to show.
const QColor ShadedColour(0x80, 0x80, 0x80, 0x30);

double LowHz()
{
    return static_cast<double>(ResponseLowHz);
}

double HighHz()
{
    return static_cast<double>(ResponseHighHz);
}

// The value axis's ticks from low to high in steps.
int TickCount(double low, double high, double step)
{
    return static_cast<int>(std::lround((high - low) / step)) + 1;
}

} // namespace

// Made with its chart: a view made without one makes a chart of its own, which setChart would
// leave to us to delete.
TFrequencyChart::TFrequencyChart(const QString &valueTitle)
    : QChartView(new QChart), FValueTitle(valueTitle)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setCacheMode(QGraphicsView::CacheBackground);
    // Every curve moves with each new response: an index of where the scene's items lie costs
    // more to keep up than it saves.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    // The curves keep within their layer's bounds, which reach a pixel past the plot. Widened
    // by the view's two pixels more for antialiasing, the plot's update took in the axes'
    // labels beside it, and their text was laid out and drawn again under every new curve.
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    connect(chart(), &QChart::plotAreaChanged, this, [this] { resetCachedContent(); });
}

void TFrequencyChart::ShowResponse(
    const TResponse &response, std::span<const TComparedDesign> compared)
{
    if (!FValueAxis) {
        AddAxes();
        AddCurves();
        // Laid out now, not at the next event: the curves, their legend entries and the plot
        // area are there for what draws, prints or reads the chart next.
        chart()->layout()->activate();
    }
    TChartPlan plan = Plan(response, compared, LabelsThatFit());
    // The shading is drawn with the grid, into the background's cache.
    if (plan.Shaded != FPlan.Shaded)
        resetCachedContent();
    FPlan = std::move(plan);
    Apply(FPlan);
}

void TFrequencyChart::FitValueAxis()
{
    if (!FValueAxis)
        return;
    Step(FPlan, LabelsThatFit());
    Apply(FPlan);
}

void TFrequencyChart::AddAxes()
{
    QChart *chart = this->chart();
    auto *frequencies = new QLogValueAxis(chart);
    frequencies->setBase(10);
    frequencies->setRange(LowHz(), HighHz());
    frequencies->setMinorTickCount(8);
    frequencies->setLabelsVisible(false);
    chart->addAxis(frequencies, Qt::AlignBottom);
    FFrequencyAxis = frequencies;

    // A log axis labels only the powers of its base; the values a builder reads off a plot
    // ride on a linear axis over log10 f, which lines up with it exactly.
    auto *labels = new QCategoryAxis(chart);
    labels->setRange(std::log10(LowHz()), std::log10(HighHz()));
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const int hertz : { 10, 20, 30, 50, 100, 200 })
        labels->append(QString::number(hertz), std::log10(hertz));
    labels->setGridLineVisible(false);
    labels->setLineVisible(false); // the log axis draws the line and its ticks
    // Each label is given the room up to its neighbour's value, which a narrow plot (a printed
    // chart with its legend beside) makes too small for "100" though the labels stand well apart.
    labels->setTruncateLabels(false);
    labels->setTitleText("Frequency (Hz)");
    chart->addAxis(labels, Qt::AlignBottom);

    FValueAxis = new QValueAxis(chart);
    FValueAxis->setLabelFormat("%g");
    FValueAxis->setTitleText(FValueTitle);
    chart->addAxis(FValueAxis, Qt::AlignLeft);

    FLayer = new TCurveLayer(*chart, LowHz(), HighHz());
    FLayer->SetPlotArea(chart->plotArea());
    FLayer->SetValueRange(FValueAxis->min(), FValueAxis->max());
    connect(FValueAxis, &QValueAxis::rangeChanged, this,
        [this](double low, double high) { FLayer->SetValueRange(low, high); });
    connect(chart, &QChart::plotAreaChanged, this,
        [this](const QRectF &area) { FLayer->SetPlotArea(area); });

    // The background and the grid change only with the plot's size or the value axis's steps,
    // but as items of the chart they were drawn again under every new curve, at a third of the
    // cost of a redraw: the view draws them itself, once, into its background cache.
    FBackground = chart->backgroundBrush();
    FGridPen = FValueAxis->gridLinePen();
    FMinorGridPen = frequencies->minorGridLinePen();
    chart->setBackgroundVisible(false);
    frequencies->setGridLineVisible(false);
    frequencies->setMinorGridLineVisible(false);
    FValueAxis->setGridLineVisible(false);
    // The axes' lines and ticks too: as items along the plot's edge they were painted under every
    // new curve, each tick working out its outline for every question of where it lies.
    FFrequencyLinePen = frequencies->linePen();
    FValueLinePen = FValueAxis->linePen();
    frequencies->setLineVisible(false);
    FValueAxis->setLineVisible(false);
    resetCachedContent();
}

void TFrequencyChart::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (!FValueAxis) { // the chart's own background until the grid is made
        QChartView::drawBackground(painter, rect);
        return;
    }
    painter->fillRect(rect, FBackground);
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const double decades = std::log10(HighHz() / LowHz());
    const auto x = [&](double hertz) {
        return plot.left() + plot.width() * std::log10(hertz / LowHz()) / decades;
    };
    for (const auto &[low, high] : FPlan.Shaded)
        painter->fillRect(
            QRectF(QPointF(x(low), plot.top()), QPointF(x(high), plot.bottom())), ShadedColour);
    // As the log axis's own grid: its powers of ten solid, the eight steps between dashed.
    for (double decade = LowHz(); decade <= HighHz(); decade *= 10)
        for (int step = 1; step <= 9 && decade * step <= HighHz(); ++step) {
            painter->setPen(step == 1 ? FGridPen : FMinorGridPen);
            painter->drawLine(
                QPointF(x(decade * step), plot.top()), QPointF(x(decade * step), plot.bottom()));
        }
    const int ticks = FValueAxis->tickCount();
    const auto y = [&](int tick) { return plot.bottom() - plot.height() * tick / (ticks - 1); };
    painter->setPen(FGridPen);
    for (int tick = 0; tick < ticks; ++tick)
        painter->drawLine(QPointF(plot.left(), y(tick)), QPointF(plot.right(), y(tick)));

    // The axes' lines along the plot's bottom and left edges, with ticks outwards as Qt Charts
    // draws them: 4 px at the powers of ten and the value steps, 2 px between the powers.
    constexpr double TickPx = 4;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, renderHints().testFlag(QPainter::Antialiasing));
    painter->setPen(FFrequencyLinePen);
    painter->drawLine(plot.bottomLeft(), plot.bottomRight());
    for (double decade = LowHz(); decade <= HighHz(); decade *= 10)
        for (int step = 1; step <= 9 && decade * step <= HighHz(); ++step) {
            const double length = step == 1 ? TickPx : TickPx / 2;
            painter->drawLine(QPointF(x(decade * step), plot.bottom()),
                QPointF(x(decade * step), plot.bottom() + length));
        }
    painter->setPen(FValueLinePen);
    painter->drawLine(plot.topLeft(), plot.bottomLeft());
    for (int tick = 0; tick < ticks; ++tick)
        painter->drawLine(QPointF(plot.left() - TickPx, y(tick)), QPointF(plot.left(), y(tick)));
    painter->restore();
}

std::optional<TFrequencyChart::TShownCurve> TFrequencyChart::ShownCurve(const QString &name) const
{
    for (TCurveId id = 0; id < FLegendSeries.size(); ++id)
        if (FLegendSeries[id]->name() == name)
            return TShownCurve { FLegendSeries[id], FLayer->Plot().Points(id),
                FLayer->Plot().Drawn(id), FLayer->Plot().Pen(id), FLayer->Plot().IsVisible(id) };
    return std::nullopt;
}

TCurveId TFrequencyChart::AddCurve(const QString &name, const QPen &pen, bool inLegend)
{
    // On the axes, so that the legend and the axes know it.
    auto *series = new QLineSeries(chart());
    series->setName(name);
    series->setPen(pen);
    series->setVisible(false);
    chart()->addSeries(series);
    series->attachAxis(FFrequencyAxis);
    series->attachAxis(FValueAxis);
    FLegendSeries.push_back(series);
    FInLegend.push_back(inLegend);
    return FLayer->AddCurve(pen);
}

double TFrequencyChart::LabelsThatFit() const
{
    const double room = QFontMetricsF(FValueAxis->labelsFont()).height() + LabelRoomPx;
    return chart()->plotArea().height() / room;
}

void TFrequencyChart::SetValueRange(double low, double high, double step)
{
    const int ticks = TickCount(low, high, step);
    if (low == FValueAxis->min() && high == FValueAxis->max() && ticks == FValueAxis->tickCount())
        return;
    // Steps first: the axis lays the chart out at once for a new range, and with the old count
    // its labels would come out fractional and wide for that layout. The layout the new steps
    // ask for is done now too: left queued, it would come after a first paint, and paint again.
    FValueAxis->setTickCount(ticks);
    FValueAxis->setRange(low, high);
    chart()->layout()->activate();
    resetCachedContent();
}

TChartPlan TFrequencyChart::NewPlan(const TValueSpan &span) const
{
    TChartPlan plan;
    plan.Curves.resize(FLegendSeries.size());
    plan.Span = span;
    return plan;
}

void TFrequencyChart::PlanCurve(TChartPlan &plan, TCurveId id,
    const std::vector<TCurvePoint> &curve, double TCurvePoint::*value)
{
    TPlannedCurve &planned = plan.Curves.at(id);
    planned.Points = CurvePoints(curve, value, plan.Span);
    planned.Visible = !planned.Points.isEmpty();
}

void TFrequencyChart::PlanLimit(
    TChartPlan &plan, TCurveId limit, const std::optional<double> &value)
{
    TPlannedCurve &planned = plan.Curves.at(limit);
    planned.Visible = value.has_value();
    if (!value)
        return;
    planned.Points = { { LowHz(), *value }, { HighHz(), *value } };
    plan.Span.Low = std::min(plan.Span.Low, *value);
    plan.Span.High = std::max(plan.Span.High, *value);
}

TCurveId TFrequencyChart::AddMeasuredCurve(double TCurvePoint::*value)
{
    const TCurveId id = AddCurve("Measured", MeasuredPen());
    FMeasured = { id, value };
    return id;
}

void TFrequencyChart::PlanMeasurements(TChartPlan &plan, const TResponse &response) const
{
    if (FMeasured)
        PlanCurve(plan, FMeasured->first, response.Measured, FMeasured->second);
    plan.Shaded = response.CabinHeldBands;
}

void TFrequencyChart::AddSealedSeries(const std::vector<double TCurvePoint::*> &values)
{
    for (std::size_t value = 0; value < values.size(); ++value)
        FSealed.emplace_back(AddCurve(QString(), SealedPen(value), value == 0), values[value]);
}

void TFrequencyChart::PlanSealed(TChartPlan &plan, const TResponse &response) const
{
    for (const auto &[id, value] : FSealed)
        PlanCurve(plan, id, response.Sealed, value);
    if (!FSealed.empty() && !response.Sealed.empty())
        plan.Curves[FSealed.front().first].LegendName = BytesToText(response.SealedName);
}

void TFrequencyChart::AddComparedSeries(const std::vector<double TCurvePoint::*> &values)
{
    FComparedValues = values;
    for (std::size_t design = 0; design < MostComparedDesigns; ++design)
        for (std::size_t value = 0; value < values.size(); ++value) {
            FComparedCurves[design].push_back(
                AddCurve(QString(), ComparedPen(design, value), value == 0));
        }
}

void TFrequencyChart::PlanCompared(
    TChartPlan &plan, std::span<const TComparedDesign> compared) const
{
    for (std::size_t colour = 0; colour < MostComparedDesigns; ++colour) {
        const auto design = std::ranges::find(compared, colour, &TComparedDesign::Colour);
        const std::vector<TCurveId> &curves = FComparedCurves[colour];
        for (std::size_t value = 0; value < curves.size(); ++value) {
            double TCurvePoint::*const shown = FComparedValues[value];
            if (design == compared.end() || !HoldsValue(design->Response, shown))
                continue;
            PlanCurve(plan, curves[value], design->Response.Curve, shown);
            if (value == 0)
                plan.Curves[curves[value]].LegendName = design->Name;
        }
    }
}

void TFrequencyChart::Step(TChartPlan &plan, double labelsThatFit) const
{
    StepValueAxis(plan, labelsThatFit);
    for (const auto &[marker, frequency] : plan.Markers) {
        TPlannedCurve &planned = plan.Curves.at(marker);
        planned.Visible = frequency && *frequency >= LowHz() && *frequency <= HighHz();
        if (planned.Visible)
            planned.Points = { { *frequency, plan.Low }, { *frequency, plan.High } };
    }
}

TChartPlan TFrequencyChart::Plan(const TResponse &response,
    std::span<const TComparedDesign> compared, double labelsThatFit) const
{
    TChartPlan plan = PlanCurves(response, compared);
    // A row under the plot holds the open design's entries; with a compared design's, the sealed
    // box's or the measurement's too it would cut every entry short, so the legend then stands
    // beside the plot, an entry a line.
    plan.LegendBeside = !compared.empty() || (FMeasured && !response.Measured.empty()) ||
        (!FSealed.empty() && !response.Sealed.empty());
    Step(plan, labelsThatFit);
    return plan;
}

void TFrequencyChart::Apply(const TChartPlan &plan)
{
    const Qt::Alignment legendSide = plan.LegendBeside ? Qt::AlignRight : Qt::AlignBottom;
    if (chart()->legend()->alignment() != legendSide)
        chart()->legend()->setAlignment(legendSide);
    FLayer->ShowCurves(plan.Curves);
    for (TCurveId id = 0; id < plan.Curves.size(); ++id) {
        const TPlannedCurve &planned = plan.Curves[id];
        QLineSeries *legend = FLegendSeries[id];
        if (planned.Visible && !planned.LegendName.isNull() && legend->name() != planned.LegendName)
            legend->setName(planned.LegendName);
        legend->setVisible(planned.Visible);
        // Showing a series shows its legend entry too.
        if (!FInLegend[id])
            for (QLegendMarker *marker : chart()->legend()->markers(legend))
                if (marker->isVisible())
                    marker->setVisible(false);
    }
    SetValueRange(plan.Low, plan.High, plan.Step);
}

QPen DesignedPen(const QColor &colour)
{
    return QPen(colour, 2);
}

QPen CutPen(const QColor &colour)
{
    const auto towardsWhite = [](int channel) {
        return channel + static_cast<int>(std::lround((255 - channel) * CutLightening));
    };
    return QPen(QColor(towardsWhite(colour.red()), towardsWhite(colour.green()),
                    towardsWhite(colour.blue())),
        1.5);
}

QPen ComparedPen(std::size_t colour, std::size_t value)
{
    QPen pen(ComparedColours[colour], 1.5);
    pen.setStyle(value == 0 ? Qt::DashLine : Qt::DotLine);
    return pen;
}

QPen MeasuredPen()
{
    QPen pen(QColor(0x20, 0x20, 0x20), 1.5);
    pen.setStyle(Qt::DotLine);
    return pen;
}

QPen SealedPen(std::size_t value)
{
    QPen pen(SealedColour, 2);
    if (value == 0)
        pen.setDashPattern({ 8, 3, 1.5, 3 });
    else
        pen.setDashPattern({ 8, 3, 1.5, 3, 1.5, 3 });
    return pen;
}

QPen MarkerPen(const QColor &colour)
{
    QPen pen(colour, 1.5);
    pen.setStyle(Qt::DashLine);
    return pen;
}

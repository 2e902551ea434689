// A chart that takes one response after another repaints only what changed: what it leaves on
// the screen must be what it draws afresh, or stale curves, labels or dashes stay behind.
#include "response/response_model.h"
#include "tests/ui/on_screen.h"
#include "ui/response_window/compared_design.h"
#include "ui/response_window/quantity_chart.h"
#include "ui/response_window/response_chart.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class TFrequencyChartTest : public QObject {
    Q_OBJECT
private slots:
    void screenShowsWhatTheChartDrawsAfresh_data();
    void screenShowsWhatTheChartDrawsAfresh();
    void curvesPaintedAheadShowWhatTheChartDrawsAfresh_data();
    void curvesPaintedAheadShowWhatTheChartDrawsAfresh();
    void whatPaintingAheadThrewIsHandedOn_data();
    void whatPaintingAheadThrewIsHandedOn();
};

namespace {

// A vented box's level, a fourth-order high-pass at corner Hz, and the same lifted by a cabin;
// the excursion falls from its static value above the corner.
TResponse Response(double corner, double cabinDb, std::optional<double> marker)
{
    TResponse response;
    for (int point = 0; point < ResponsePointCount; ++point) {
        const auto low = static_cast<double>(ResponseLowHz);
        const double hertz = low *
            std::pow(static_cast<double>(ResponseHighHz) / low, point / (ResponsePointCount - 1.0));
        const double ratio = std::pow(corner / hertz, 4);
        TCurvePoint at {};
        at.Frequency = hertz;
        at.FreeSpaceDb = -10 * std::log10(1 + ratio * ratio);
        at.InCarDb = at.FreeSpaceDb + cabinDb / (1 + hertz / corner);
        at.ExcursionMm = 12 / (1 + std::pow(hertz / corner, 2));
        response.Curve.push_back(at);
    }
    response.CutTuning = corner * 1.1;
    for (TCurvePoint at : response.Curve) {
        at.FreeSpaceDb -= 1;
        at.ExcursionMm *= 0.9;
        response.CutCurve.push_back(at);
    }
    response.Has.Excursion = true;
    response.XmaxLine = 10;
    response.TargetMarker = marker;
    response.FcMarker = corner;
    return response;
}

std::unique_ptr<TFrequencyChart> LevelOrExcursionChart(bool level)
{
    if (level)
        return std::make_unique<TResponseChart>();
    return std::make_unique<TQuantityChart>("Cone excursion (mm)",
        std::vector<TQuantityCurve> {
            { "Cone excursion", &TCurvePoint::ExcursionMm, QColor(0x8e, 0x44, 0xad) } },
        true,
        TQuantityLimit { "Xmax", [](const TResponse &response) { return response.XmaxLine; } });
}

} // namespace

void TFrequencyChartTest::screenShowsWhatTheChartDrawsAfresh_data()
{
    QTest::addColumn<bool>("level"); // else the excursion chart
    QTest::addColumn<double>("corner"); // Hz, of the second response
    QTest::addColumn<double>("cabinDb");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("compared");
    // The first response: corner 40 Hz, 15 dB of cabin gain, the target marker, nothing compared.
    QTest::newRow("curves move") << true << 37.0 << 15.0 << true << false;
    QTest::newRow("curves and markers move") << true << 33.0 << 15.0 << true << false;
    QTest::newRow("the value range grows") << true << 40.0 << 28.0 << true << false;
    QTest::newRow("a marker goes") << true << 40.0 << 15.0 << false << false;
    QTest::newRow("a design is compared") << true << 40.0 << 15.0 << true << true;
    QTest::newRow("excursion moves") << false << 38.0 << 15.0 << true << false;
    QTest::newRow("excursion with its limit") << false << 25.0 << 15.0 << true << false;
    QTest::newRow("excursion compared") << false << 40.0 << 15.0 << true << true;
}

void TFrequencyChartTest::screenShowsWhatTheChartDrawsAfresh()
{
    QFETCH(bool, level);
    QFETCH(double, corner);
    QFETCH(double, cabinDb);
    QFETCH(bool, marker);
    QFETCH(bool, compared);
    const std::unique_ptr<TFrequencyChart> chart = LevelOrExcursionChart(level);
    chart->resize(520, 400);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // Drawn first once its size is known, as a window's charts are.
    chart->ShowResponse(Response(40, 15, 41), {});
    HandleEverything();

    std::vector<TComparedDesign> designs;
    if (compared)
        designs.push_back({ "other.txt", "other", Response(corner * 1.2, cabinDb, 45), 1 });
    chart->ShowResponse(
        Response(corner, cabinDb, marker ? std::optional(43.5) : std::nullopt), designs);
    HandleEverything();
    const QImage drawnAfresh = DrawnAfresh(*chart);
    QCOMPARE(OnScreen(*chart), drawnAfresh);
}

// The window's worker paints the next response's curves ahead of the chart's repaint, over the
// background as it was: where the chart's repaint blits them, the screen must hold what it draws
// afresh, and where the range or the curves shown are not what was painted, it paints them itself.
void TFrequencyChartTest::curvesPaintedAheadShowWhatTheChartDrawsAfresh_data()
{
    QTest::addColumn<bool>("level"); // else the excursion chart, with its limit
    QTest::addColumn<double>("corner"); // Hz, of the response painted ahead
    QTest::addColumn<double>("cabinDb");
    QTest::addColumn<double>("shownCorner"); // of the response the chart then shows
    QTest::addColumn<bool>("painted"); // whether the worker paints it
    // The first response: corner 40 Hz, 15 dB of cabin gain.
    QTest::newRow("level, curves move") << true << 37.0 << 15.0 << 37.0 << true;
    QTest::newRow("level, markers move") << true << 33.0 << 15.0 << 33.0 << true;
    QTest::newRow("excursion and its limit") << false << 25.0 << 15.0 << 25.0 << true;
    QTest::newRow("the level range grows") << true << 40.0 << 28.0 << 40.0 << false;
    QTest::newRow("the excursion range grows") << false << 9.0 << 15.0 << 9.0 << false;
    QTest::newRow("another response is shown") << true << 37.0 << 15.0 << 33.0 << true;
}

void TFrequencyChartTest::curvesPaintedAheadShowWhatTheChartDrawsAfresh()
{
    QFETCH(bool, level);
    QFETCH(double, corner);
    QFETCH(double, cabinDb);
    QFETCH(double, shownCorner);
    QFETCH(bool, painted);
    const std::unique_ptr<TFrequencyChart> chart = LevelOrExcursionChart(level);
    chart->resize(520, 400);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    QVERIFY(!chart->CurvesAhead({})); // nothing painted on a screen yet
    chart->ShowResponse(Response(40, 15, 41), {});
    HandleEverything();
    QVERIFY(!chart->CurvesAhead({ { "other.txt", "other", Response(45, 15, 41), 1 } }));

    const TCurvesAhead curvesAhead = chart->CurvesAhead({});
    QVERIFY(curvesAhead);
    std::optional<TPaintedCurves> ahead = curvesAhead(Response(corner, cabinDb, 41));
    QCOMPARE(ahead.has_value(), painted);
    chart->ShowResponse(Response(shownCorner, cabinDb, 41), {});
    std::promise<std::optional<TPaintedCurves>> painting;
    painting.set_value(std::move(ahead));
    chart->UsePainted(painting.get_future(), [](std::exception_ptr) { QFAIL("painting failed"); });
    HandleEverything();
    QCOMPARE(chart->PaintedAheadLast(), painted && shownCorner == corner);
    const QImage drawnAfresh = DrawnAfresh(*chart);
    QCOMPARE(OnScreen(*chart), drawnAfresh);
}

// The chart takes what the worker painted in its own paint, which must go on: what the painting
// threw goes to the window, and the chart paints its curves itself. A painting the paint did not
// wait for hands on what it threw with the next.
void TFrequencyChartTest::whatPaintingAheadThrewIsHandedOn_data()
{
    QTest::addColumn<bool>("doneByThePaint");
    QTest::newRow("done by the paint") << true;
    QTest::newRow("done after it") << false;
}

void TFrequencyChartTest::whatPaintingAheadThrewIsHandedOn()
{
    QFETCH(bool, doneByThePaint);
    TResponseChart chart;
    chart.resize(520, 400);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.ShowResponse(Response(40, 15, 41), {});
    HandleEverything();

    std::vector<std::string> handedOn;
    const auto handOn = [&handedOn](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error &thrown) {
            handedOn.push_back(thrown.what());
        }
    };
    std::promise<std::optional<TPaintedCurves>> painting;
    const std::exception_ptr thrown =
        std::make_exception_ptr(std::runtime_error("no memory for the image"));
    if (doneByThePaint)
        painting.set_exception(thrown);
    chart.UsePainted(painting.get_future(), handOn);
    chart.ShowResponse(Response(37, 15, 41), {});
    HandleEverything();
    QVERIFY(!chart.PaintedAheadLast());
    const QImage drawnAfresh = DrawnAfresh(chart);
    QCOMPARE(OnScreen(chart), drawnAfresh);
    if (!doneByThePaint) {
        QCOMPARE(handedOn, std::vector<std::string> {});
        painting.set_exception(thrown);
        std::promise<std::optional<TPaintedCurves>> next;
        chart.UsePainted(next.get_future(), handOn);
    }
    QCOMPARE(handedOn, std::vector<std::string> { "no memory for the image" });
}

QTEST_MAIN(TFrequencyChartTest)
#include "frequency_chart_test.moc"

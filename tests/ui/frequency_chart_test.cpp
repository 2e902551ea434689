// A chart that takes one response after another repaints only what changed: what it leaves on
// the screen must be what it draws afresh, or stale curves, labels or markers stay behind.
#include "response/response_model.h"
#include "tests/ui/on_screen.h"
#include "ui/response_window/compared_design.h"
#include "ui/response_window/quantity_chart.h"
#include "ui/response_window/response_chart.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

class TFrequencyChartTest : public QObject {
    Q_OBJECT
private slots:
    void screenShowsWhatTheChartDrawsAfresh_data();
    void screenShowsWhatTheChartDrawsAfresh();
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

QTEST_MAIN(TFrequencyChartTest)
#include "frequency_chart_test.moc"

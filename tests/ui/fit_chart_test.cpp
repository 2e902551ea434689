#include "ui/fit_window/fit_chart.h"

#include <QTest>

// The chosen box is refined beyond the grid the curve is drawn from, so it may lie below the
// curve or beside it: the axes must hold it, or its mark falls outside the plot.
class TFitChartTest : public QObject {
    Q_OBJECT

private slots:
    void AxesHoldTheChosenBoxes_data();
    void AxesHoldTheChosenBoxes();
};

void TFitChartTest::AxesHoldTheChosenBoxes_data()
{
    QTest::addColumn<double>("chosenVolume");
    QTest::addColumn<double>("chosenF3");
    QTest::addColumn<double>("volumeLow");
    QTest::addColumn<double>("volumeHigh");
    QTest::addColumn<double>("f3Low");
    QTest::addColumn<double>("f3High");
    // The curve alone spans 50..100 l and 18..20 Hz, on ticks of 10 l and 0.5 Hz.
    QTest::newRow("on the curve") << 75.0 << 19.0 << 50.0 << 100.0 << 18.0 << 20.0;
    // 16.9..20 Hz is ticked by 1 Hz; 50..104 l by 20 l.
    QTest::newRow("below the curve") << 75.0 << 16.9 << 50.0 << 100.0 << 16.0 << 20.0;
    QTest::newRow("beyond its volumes") << 104.0 << 18.2 << 40.0 << 120.0 << 18.0 << 20.0;
}

void TFitChartTest::AxesHoldTheChosenBoxes()
{
    QFETCH(double, chosenVolume);
    QFETCH(double, chosenF3);
    QFETCH(double, volumeLow);
    QFETCH(double, volumeHigh);
    QFETCH(double, f3Low);
    QFETCH(double, f3High);
    TFitChart chart;
    chart.Show({ { { 50, 18 }, { 100, 20 } }, TTradeOffPoint { chosenVolume, chosenF3 } }, {});
    QCOMPARE(chart.VolumeAxis().Low, volumeLow);
    QCOMPARE(chart.VolumeAxis().High, volumeHigh);
    QCOMPARE(chart.F3Axis().Low, f3Low);
    QCOMPARE(chart.F3Axis().High, f3High);
}

QTEST_MAIN(TFitChartTest)
#include "fit_chart_test.moc"

// A dashed line along an axis, blitted from its own pixels, against the raster engine drawing
// the same line with the same pen.
#include "tests/ui/image_difference.h"
#include "ui/response_window/axis_dashes.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

// Each row draws one line twice on equal white images, once by QPainter with the pen and once by
// copying the pixels DashPixels made, and compares the results. The last test covers pens and
// lines for which DashPixels answers nothing, so that the caller can leave them to the engine.
class TAxisDashesTest : public QObject {
    Q_OBJECT
private slots:
    void blitsWhatTheEngineDraws_data();
    void blitsWhatTheEngineDraws();
    void leavesToTheEngineWhatItDrawsOtherwise();
};

namespace {

// Both drawings start from this same opaque ground, so a difference can only come from the line.
// 120 by 320 holds the full length of the rows' lines: the upright ones reach y = 310 and the
// level ones x = 117.2.
QImage White()
{
    QImage image(120, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

void TAxisDashesTest::blitsWhatTheEngineDraws_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("cap");
    QTest::addColumn<double>("dashOffset");
    QTest::addColumn<QColor>("colour");
    // Style and cap travel through the table as ints, and blitsWhatTheEngineDraws casts them back
    // to the Qt enums.
    const auto dash = static_cast<int>(Qt::DashLine);
    const auto dot = static_cast<int>(Qt::DotLine);
    const auto square = static_cast<int>(Qt::SquareCap);
    const auto flat = static_cast<int>(Qt::FlatCap);
    const QColor grey(0x80, 0x80, 0x80);
    // A width of 1.5 at x = 40.3 spans 39.55 to 41.05: column 39 is covered by 0.45, column 40
    // wholly and column 41 by 0.05.
    QTest::newRow("marker, upwards")
        << QLineF(40.3, 300.5, 40.3, 12.25) << 1.5 << dash << square << 0.0 << grey;
    QTest::newRow("marker, downwards") << QLineF(61.875, 7.5, 61.875, 290.1) << 1.5 << dash
                                       << square << 0.0 << QColor(0x2e, 0x8b, 0x57);
    // A width of 2 at x = 50 spans exactly columns 49 and 50, so there is no partial cover across
    // the line.
    QTest::newRow("on a pixel's edge")
        << QLineF(50, 20, 50, 280) << 2.0 << dash << square << 0.0 << grey;
    QTest::newRow("limit, left to right")
        << QLineF(3.4, 100.6, 117.2, 100.6) << 1.5 << dash << square << 0.0 << grey;
    QTest::newRow("limit, right to left")
        << QLineF(110.5, 33.33, 8.1, 33.33) << 1.5 << dash << square << 0.0 << grey;
    QTest::newRow("flat caps") << QLineF(30.6, 10.2, 30.6, 300.7) << 1.5 << dash << flat << 0.0
                               << grey;
    QTest::newRow("dotted, wide") << QLineF(70.2, 15.9, 70.2, 305.3) << 3.0 << dot << square << 0.0
                                  << grey;
    // Qt measures the dash offset in pen widths, so 2.7 at a width of 1.5 shifts the pattern by
    // 4.05 pixels.
    QTest::newRow("dash offset") << QLineF(20.45, 310.0, 20.45, 5.0) << 1.5 << dash << square << 2.7
                                 << grey;
    // With an alpha of 140, a pixel blended twice would come out darker than one blended once.
    QTest::newRow("translucent") << QLineF(90.7, 5.5, 90.7, 250.5) << 1.5 << dash << square << 0.0
                                 << QColor(200, 30, 60, 140);
}

void TAxisDashesTest::blitsWhatTheEngineDraws()
{
    QFETCH(QLineF, line);
    QFETCH(double, width);
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(double, dashOffset);
    QFETCH(QColor, colour);
    QPen pen(colour, width);
    pen.setStyle(static_cast<Qt::PenStyle>(style));
    pen.setCapStyle(static_cast<Qt::PenCapStyle>(cap));
    pen.setDashOffset(dashOffset);

    QImage drawn = White();
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawLine(line);
    // The painter has to let go of the first image before it can begin on the second.
    painter.end();

    const std::optional<TDashPixels> pixels = DashPixels(AxisDashes(line, pen), colour);
    QVERIFY(pixels);
    QImage blitted = White();
    painter.begin(&blitted);
    painter.drawImage(pixels->At, pixels->Image);
    painter.end();
    // The engine blends a pixel of its own one rounding apart.
    QVERIFY2(LargestDifference(drawn, blitted) <= 1, qPrintable(QTest::currentDataTag()));
    // Two blank images would pass the comparison above, so the engine must have drawn something.
    QVERIFY(drawn != White());
}

void TAxisDashesTest::leavesToTheEngineWhatItDrawsOtherwise()
{
    QPen pen(Qt::black, 1.5);
    QPen touching = pen;
    // The pattern is in pen widths: a dash of 6 pixels and a gap of 0.75. Square caps add 0.75 at
    // both ends of a dash, so neighbouring dashes overlap.
    touching.setDashPattern({ 4, 0.5 }); // square caps close the gaps
    QVERIFY(!DashPixels(AxisDashes(QLineF(10.5, 10, 10.5, 200), touching), Qt::black));
    pen.setStyle(Qt::DashLine);
    QVERIFY(!DashPixels(AxisDashes(QLineF(10, 10, 100, 200), pen), Qt::black)); // not along an axis
    QVERIFY(!DashPixels(AxisDashes(QLineF(10.1, 10, 10.1, 200), QPen(Qt::black, 0.5)), Qt::black));
    QVERIFY(AxisDashes(QLineF(10, 10, 10, 200), QPen(Qt::black, 1.5)).empty()); // solid
}

QTEST_MAIN(TAxisDashesTest)
#include "axis_dashes_test.moc"

#include "design/design.h"
#include "design/design_file.h"
#include "response/cabin_gain.h"
#include "sheet/design_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/file_bytes.h"
#include "tests/ui/quiet_dialogs.h"
#include "tests/ui/response_window_inputs.h"
#include "ui/dialogs.h"
#include "ui/response_window/form_response.h"
#include "ui/response_window/frequency_chart.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using enum TField;

// The sealed box the response window draws beside the ported design: its curves on the charts
// that have them, its legend entry and figures, its volume typed or by default, and that none of
// it reaches the design.
class TSealedBoxWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void turnedOnAndOffLeavingTheDesignAsItWas();
    void aDriverNoSealedBoxFlattensAsksForAVolume();

private:
    template<typename T> T *Control(const char *name) const
    {
        return ChildControl<T>(*FWindow, name);
    }
    std::optional<TFrequencyChart::TShownCurve> Shown(
        const QString &name, const char *chart = "ChartViewResponse") const;
    // The names of the visible curves of a chart that begin with "Sealed".
    QStringList SealedCurves(const char *chart) const;
    void Type(const char *edit, const QString &text);
    QByteArray Saved(const char *name) const;

    QTemporaryDir FFolder;
    std::unique_ptr<TDesign> FDesign;
    TDialogs FDialogs;
    std::vector<std::string> FErrors;
    std::unique_ptr<TFormResponse> FWindow;
};

namespace {

// The 12-inch example's driver.
constexpr double Fs = 44;
constexpr double Qts = 0.414;
constexpr double Vas = 59.47;

// The second-order high-pass of the box of vb litres, from α = Vas/Vb.
double SealedLevelDb(double f, double vb)
{
    const double root = std::sqrt(1 + Vas / vb);
    const double qtc = Qts * root;
    const double x2 = std::pow(f / (Fs * root), 2);
    return 10 * std::log10(x2 * x2 / ((1 - x2) * (1 - x2) + x2 / (qtc * qtc)));
}

} // namespace

void TSealedBoxWindowTest::init()
{
    QVERIFY(FFolder.isValid());
    FDesign = std::make_unique<TDesign>();
    SetTwelveInchExample(*FDesign);
    FErrors.clear();
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FWindow = std::make_unique<TFormResponse>(*FDesign, FDialogs, [] {});
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void TSealedBoxWindowTest::cleanup()
{
    FWindow.reset();
    QCOMPARE(FErrors, std::vector<std::string> {});
}

std::optional<TFrequencyChart::TShownCurve> TSealedBoxWindowTest::Shown(
    const QString &name, const char *chart) const
{
    std::optional<TFrequencyChart::TShownCurve> curve =
        FrequencyChart(*FWindow, chart).ShownCurve(name);
    if (curve && !curve->Visible)
        return std::nullopt;
    return curve;
}

QStringList TSealedBoxWindowTest::SealedCurves(const char *chart) const
{
    QStringList names;
    for (QAbstractSeries *series : Control<QChartView>(chart)->chart()->series())
        if (series->isVisible() && series->name().startsWith("Sealed"))
            names << series->name();
    return names;
}

void TSealedBoxWindowTest::Type(const char *edit, const QString &text)
{
    TypeOver(*Control<QLineEdit>(edit), text);
}

QByteArray TSealedBoxWindowTest::Saved(const char *name) const
{
    const QString path = FFolder.filePath(name);
    SaveDesignFile(*FDesign, QFile::encodeName(path).toStdString());
    return ContentOf(path);
}

void TSealedBoxWindowTest::turnedOnAndOffLeavingTheDesignAsItWas()
{
    const QByteArray before = Saved("before.txt");
    auto *sealed = Control<QCheckBox>("CheckBoxSealed");
    auto *figure = Control<QLabel>("LabelSealed");
    auto *notes = Control<QLabel>("LabelInputNotes");
    // Qtc 0.707: 59.47/((0.707/0.414)² - 1) = 31.03 l, shown greyed while the edit is empty.
    QCOMPARE(Control<QLineEdit>("EditSealedVolume")->placeholderText(), "31.0");
    QVERIFY(SealedCurves("ChartViewResponse").isEmpty());
    QVERIFY(!figure->isVisible());

    // By keyboard, as by mouse.
    sealed->setFocus();
    QTest::keyClick(sealed, Qt::Key_Space);
    QTRY_VERIFY(Shown("Sealed 31.0 l"));
    const double byDefault = Vas / (std::pow(0.707 / Qts, 2) - 1);
    const TFrequencyChart::TShownCurve level = *Shown("Sealed 31.0 l");
    // A long dash and a dot, apart from the solid, dashed and dotted curves.
    QCOMPARE(level.Pen.style(), Qt::CustomDashLine);
    QCOMPARE(level.Pen.dashPattern().size(), 4);
    QCOMPARE(level.Points.size(), 201);
    for (const QPointF &point : level.Points)
        QVERIFY2(std::abs(point.y() - SealedLevelDb(point.x(), byDefault)) < 1e-9,
            qPrintable(QString::number(point.x())));
    const QLegend *legend = Control<QChartView>("ChartViewResponse")->chart()->legend();
    QVERIFY(legend->markers(level.Legend).constFirst()->isVisible());
    // Its level in the car is the other sealed curve, out of the legend: the model's cabin adds
    // to it.
    QCOMPARE(SealedCurves("ChartViewResponse"), QStringList { "Sealed 31.0 l" });
    QVERIFY(figure->isVisible());
    QVERIFY2(figure->text().startsWith("Sealed 31.0 l (Qtc 0.71): F3 in the car "),
        qPrintable(figure->text()));
    QVERIFY2(figure->text().contains("; at 500 W ") && figure->text().contains(" mm peak") &&
            figure->text().endsWith(" dB at 30 Hz in the car"),
        qPrintable(figure->text()));
    QVERIFY(FWindow->Print().Figures.contains(figure->text()));

    // On every chart but the port's air, which a sealed box has none of.
    auto *tabs = Control<QTabWidget>("TabWidgetCharts");
    for (const char *chart :
        { "ChartViewSpl", "ChartViewExcursion", "ChartViewGroupDelay", "ChartViewImpedance" }) {
        tabs->setCurrentWidget(Control<QWidget>(chart));
        QTRY_VERIFY2(Shown("Sealed 31.0 l", chart), chart);
    }
    tabs->setCurrentWidget(Control<QWidget>("ChartViewPortVelocity"));
    QTRY_VERIFY(!Control<QChartView>("ChartViewPortVelocity")->chart()->series().isEmpty());
    QCOMPARE(SealedCurves("ChartViewPortVelocity"), QStringList {});
    tabs->setCurrentWidget(Control<QWidget>("ChartViewResponse"));

    // A volume typed takes the default's place.
    Type("EditSealedVolume", "50");
    QTRY_VERIFY(Shown("Sealed 50.0 l"));
    QCOMPARE(SealedCurves("ChartViewResponse"), QStringList { "Sealed 50.0 l" });
    const QList<QPointF> typed = Shown("Sealed 50.0 l")->Points;
    for (const QPointF &point : typed)
        QVERIFY(std::abs(point.y() - SealedLevelDb(point.x(), 50)) < 1e-9);
    QVERIFY2(figure->text().startsWith("Sealed 50.0 l (Qtc 0.61): "), qPrintable(figure->text()));

    // One that does not read, or is not above zero, is named, and nothing is drawn of it.
    const struct {
        const char *Text;
        QString Note;
    } bad[] = {
        { "5x",
            "Correct the sealed volume to see the sealed box: '5x' is not a valid floating point "
            "value" },
        { "0", "The sealed volume must be above zero to see the sealed box" },
    };
    for (const auto &[text, note] : bad) {
        Type("EditSealedVolume", text);
        QTRY_VERIFY2(notes->text().split('\n').contains(note), qPrintable(notes->text()));
        QCOMPARE(SealedCurves("ChartViewResponse"), QStringList {});
        QVERIFY(!figure->isVisible());
    }

    Type("EditSealedVolume", "40");
    QTRY_VERIFY(Shown("Sealed 40.0 l"));
    QVERIFY(!notes->text().contains("sealed"));
    sealed->click();
    QTRY_VERIFY(SealedCurves("ChartViewResponse").isEmpty());
    QVERIFY(!figure->isVisible());
    QVERIFY(!FWindow->Print().Figures.join('\n').contains("Sealed"));
    QCOMPARE(Saved("after.txt"), before);
}

void TSealedBoxWindowTest::aDriverNoSealedBoxFlattensAsksForAVolume()
{
    FDesign->Sheet().SetText(EditQts, "0.75");
    Control<QCheckBox>("CheckBoxSealed")->click();
    auto *notes = Control<QLabel>("LabelInputNotes");
    QTRY_VERIFY2(
        notes->text().split('\n').contains(
            "No sealed box gives Qtc 0.707 with Qts 0.75: type a sealed volume to see one"),
        qPrintable(notes->text()));
    QCOMPARE(Control<QLineEdit>("EditSealedVolume")->placeholderText(), "");
    QCOMPARE(SealedCurves("ChartViewResponse"), QStringList {});
    Type("EditSealedVolume", "100");
    QTRY_VERIFY(Shown("Sealed 100.0 l"));
    QVERIFY(!notes->text().contains("sealed"));
}

QTEST_MAIN(TSealedBoxWindowTest)
#include "sealed_box_window_test.moc"

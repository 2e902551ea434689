#include "design/design.h"
#include "design/design_extra_keys.h"
#include "response/cabin_gain.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/vented_box.h"
#include "sheet/design_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/file_bytes.h"
#include "tests/ui/quiet_dialogs.h"
#include "tests/ui/response_window_inputs.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/response_window/form_response.h"
#include "ui/response_window/frequency_chart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using enum TField;
namespace Key = DesignExtraKey;

// The response window's measured cabin and measured response: the files the user opens, what the
// design keeps of them, and what the charts and figures show.
class TMeasuredCabinWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aFlatCabinGivesTheFreeSpaceFiguresAndIsKept();
    void aCabinFileThatDoesNotReadChangesNothing_data();
    void aCabinFileThatDoesNotReadChangesNothing();
    void anInCarAndANearFieldFileGiveTheirDifference();
    void theCarTypeForgetsTheMeasuredCabin();
    void arrowsAndTheWheelOpenTheListWithoutChoosing();
    void pointsThatDoNotReadAreNamedAndTheCarTypeServes();
    void heldEndsAreNamedBesideTheFigures();
    void aMeasuredResponseIsDrawnMatchedAndAbsolute();
    void aMatchingFrequencyThatDoesNotReadIsNamed();

private:
    // Finds a child of the window by its object name, so the names used in the tests must match
    // those the window gives its controls.
    template<typename T> T *Control(const char *name) const
    {
        return ChildControl<T>(*FWindow, name);
    }
    QString Text(const char *label) const { return Control<QLabel>(label)->text(); }
    QString Write(const char *name, const QByteArray &content) const;
    // Chooses the cabin list's item at index.
    void ChooseCabin(int index);
    TFrequencyChart::TShownCurve Curve(const char *name, const char *chart) const;
    // The expected figures, worked from the design as it stands at the call: call it after the
    // change being tested, not before.
    TResponse Model() const;

    // One folder serves the whole run, since the test functions share one object; files written by
    // one test are still there in the next.
    QTemporaryDir FFolder;
    std::unique_ptr<TDesign> FDesign;
    TDialogs FDialogs;
    // Messages the window reported through the quiet dialogs. A test that provokes one compares it
    // and clears the list, because cleanup() demands an empty one.
    std::vector<std::string> FErrors;
    std::vector<QString> FAnswers; // the measurement dialogs' answers, in turn
    std::vector<QString> FTitles; // the titles they were asked with
    // Built on a reference to the design, so it is declared after it and is destroyed first.
    std::unique_ptr<TFormResponse> FWindow;
};

// Gives each test function, and each data row, a new design and window. The dialogs are filled in
// before the window is made from them.
void TMeasuredCabinWindowTest::init()
{
    QVERIFY(FFolder.isValid());
    FDesign = std::make_unique<TDesign>();
    // The tests that write out a TVentedBox by hand expect the levels of this example; changing it
    // means changing their numbers too.
    SetTwelveInchExample(*FDesign);
    FErrors.clear();
    FAnswers.clear();
    FTitles.clear();
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    // Stands in for the file dialog: it notes the title and takes the first queued answer. With
    // the queue empty it returns no path, which is how a test cancels a dialog.
    FDialogs.ChooseMeasurementFile = [this](QWidget *, const QString &title, const QString &) {
        FTitles.push_back(title);
        if (FAnswers.empty())
            return std::optional<QString>();
        const QString answer = FAnswers.front();
        // The answer is used up, so a choice that asks for two files gets the first and then the
        // second path of the list.
        FAnswers.erase(FAnswers.begin());
        return std::optional<QString>(answer);
    };
    FWindow = std::make_unique<TFormResponse>(*FDesign, FDialogs, [] {});
    FWindow->show();
    // Later steps set the focus and send keys, and a widget takes the focus only in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

void TMeasuredCabinWindowTest::cleanup()
{
    // The window goes before the errors are compared, so a message reported while it closes counts
    // too, and before init() replaces the design it refers to.
    FWindow.reset();
    QCOMPARE(FErrors, std::vector<std::string> {});
}

QString TMeasuredCabinWindowTest::Write(const char *name, const QByteArray &content) const
{
    const QString path = FFolder.filePath(name);
    WriteOrStop(path, content);
    return path;
}

// As picking the item from the list's popup does: the keyboard's arrows would pass through the
// items between, each opening its files.
void TMeasuredCabinWindowTest::ChooseCabin(int index)
{
    auto *list = Control<QComboBox>("ComboBoxCabin");
    list->setFocus();
    // Setting the index in code does not send activated, which Qt keeps for the user's choice, so
    // it is sent by hand below. That also lets a test choose the item already current, where
    // setting the index changes nothing.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

TFrequencyChart::TShownCurve TMeasuredCabinWindowTest::Curve(
    const char *name, const char *chart) const
{
    const std::optional<TFrequencyChart::TShownCurve> curve =
        FrequencyChart(*FWindow, chart).ShownCurve(name);
    // There is no curve to return, so the run stops here with both names. A curve that is merely
    // hidden still comes back, with Visible false.
    if (!curve)
        qFatal("no curve %s in %s", name, chart);
    return *curve;
}

TResponse TMeasuredCabinWindowTest::Model() const
{
    return ComputeResponse(FDesign->Sheet(), ReadResponseSettings(*FDesign));
}

void TMeasuredCabinWindowTest::aFlatCabinGivesTheFreeSpaceFiguresAndIsKept()
{
    // The file has a starred heading, CRLF line ends and decimal commas: "10,0 0,0" is 10 Hz at 0
    // dB and is kept as "10:0".
    const QString flat = Write("flat.frd", "* flat\r\n10,0 0,0\r\n200,0 0,0\r\n");
    FAnswers = { flat };
    ChooseCabin(1);
    QCOMPARE(FTitles, std::vector<QString> { "Open the cabin's transfer function" });
    QCOMPARE(Control<QComboBox>("ComboBoxCabin")->currentText(), "Measured...");
    QCOMPARE(BytesToText(FDesign->Extras().Text(Key::CabinFile)), flat);
    QCOMPARE(FDesign->Extras().Text(Key::CabinPoints), "10:0 200:0");
    QCOMPARE(Text("LabelCabinFile"), "flat.frd");
    // The corner and the gain limit belong to the car type's cabin, so they cannot be edited while
    // a measured one serves.
    QVERIFY(!Control<QLineEdit>("EditCabinCorner")->isEnabled());
    QVERIFY(!Control<QLineEdit>("EditCabinGainLimit")->isEnabled());
    // No gain: in the car is free space, in every figure.
    QTRY_COMPARE(Curve("In the car", "ChartViewResponse").Points,
        Curve("Free space", "ChartViewResponse").Points);
    const TResponse model = Model();
    QCOMPARE(model.F3InCar.Frequency, model.F3FreeSpace.Frequency);
    QCOMPARE(Text("LabelF3InCar"), BytesToText(model.F3InCarText));
    QCOMPARE(Text("LabelSpl"), BytesToText(model.PowerTexts.Spl));
    QVERIFY(Text("LabelF3InCar").contains("in the car"));
}

void TMeasuredCabinWindowTest::aCabinFileThatDoesNotReadChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    // Each reason is the end of the message, after "Cannot read" and the path. The first two rows
    // fail at their second line; the third reads well but has a single point.
    QTest::newRow("text in the numbers")
        << QByteArray("20 1\n40 x\n") << ": line 2 does not read: '40 x'";
    QTest::newRow("decreasing") << QByteArray("40 1\n20 2\n")
                                << ": line 2 does not read: '20 2': frequencies must increase";
    QTest::newRow("one point") << QByteArray("40 1\n")
                               << ": fewer than 2 points between 10 and 200 Hz";
}

void TMeasuredCabinWindowTest::aCabinFileThatDoesNotReadChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    // A measured cabin is put in the design directly, without a file being opened, so that the
    // failed reading has something to leave untouched.
    FDesign->Extras().SetText(Key::CabinFile, "before.txt");
    FDesign->Extras().SetText(Key::CabinPoints, "20:6 40:0");
    const QString bad = Write("bad.txt", content);
    FAnswers = { bad };
    // "Measured..." again, from "Measured...".
    ChooseCabin(1);
    QCOMPARE(FErrors, std::vector<std::string> { TextToBytes("Cannot read " + bad + why) });
    // The message was expected; left here, it would fail the test in cleanup().
    FErrors.clear();
    QCOMPARE(FDesign->Extras().Text(Key::CabinFile), "before.txt");
    QCOMPARE(FDesign->Extras().Text(Key::CabinPoints), "20:6 40:0");
    QCOMPARE(Control<QComboBox>("ComboBoxCabin")->currentText(), "Measured...");
    QCOMPARE(Text("LabelCabinFile"), "before.txt");

    // From the car type, too, the list goes back to it; and cancelled.
    FDesign->Extras().SetText(Key::CabinPoints, "");
    // The first pass answers with the unreadable file, the second with nothing, as a cancelled
    // dialog does. CabinFile still says "before.txt", yet the list must show the car type: the
    // points decide whether a cabin is measured, not the file's name.
    for (const QString &answer : { bad, QString() }) {
        FAnswers.clear();
        if (!answer.isEmpty())
            FAnswers = { answer };
        ChooseCabin(1);
        FErrors.clear();
        QCOMPARE(Control<QComboBox>("ComboBoxCabin")->currentText(), "By car type");
        QCOMPARE(FDesign->Extras().Text(Key::CabinPoints), "");
    }
}

// In-car 110, 100, 92 dB at 20, 40, 80 Hz; near-field 120 dB throughout: −10, −20, −28 dB,
// raised to 0 dB at 80 Hz.
void TMeasuredCabinWindowTest::anInCarAndANearFieldFileGiveTheirDifference()
{
    const QString inCar = Write("seat.txt", "20\t110\n40\t100\n80\t92\n");
    const QString nearField = Write("cone.txt", "10;120\n200;120\n");
    // The order matters: the in-car file is asked for first, and the near-field levels are
    // subtracted from it.
    FAnswers = { inCar, nearField };
    ChooseCabin(2);
    QCOMPARE(FTitles,
        (std::vector<QString> { "Open the in-car response", "Open the near-field response" }));
    // The last difference, −28 dB, becomes 0 by adding 28 to all three: −10 gives 18 and −20 gives
    // 8. The points stand at the in-car file's frequencies, not at the near-field's 10 and 200 Hz.
    QCOMPARE(FDesign->Extras().Text(Key::CabinPoints), "20:18 40:8 80:0");
    QCOMPARE(BytesToText(FDesign->Extras().Text(Key::CabinFile)), inCar);
    QCOMPARE(BytesToText(FDesign->Extras().Text(Key::CabinNearFieldFile)), nearField);
    QCOMPARE(Text("LabelCabinFile"), "seat.txt less cone.txt");
    // 18 dB held below 20 Hz, 0 dB above 80 Hz.
    QTRY_COMPARE(Curve("In the car", "ChartViewResponse").Points.front().y(),
        Curve("Free space", "ChartViewResponse").Points.front().y() + 18);

    // Cancelled at the second file: the design keeps the pair it has.
    FAnswers = { inCar };
    FTitles.clear();
    ChooseCabin(2);
    // Two titles show that the second dialog was reached and that it was the one cancelled.
    QCOMPARE(FTitles.size(), 2U);
    QCOMPARE(FDesign->Extras().Text(Key::CabinPoints), "20:18 40:8 80:0");
    QCOMPARE(Control<QComboBox>("ComboBoxCabin")->currentText(), "In car, near field...");
}

void TMeasuredCabinWindowTest::theCarTypeForgetsTheMeasuredCabin()
{
    FDesign->Extras().SetText(Key::CabinFile, "seat.txt");
    // The near-field name makes the list show "In car, near field..."; with only the cabin file
    // and points it shows "Measured...".
    FDesign->Extras().SetText(Key::CabinNearFieldFile, "cone.txt");
    FDesign->Extras().SetText(Key::CabinPoints, "20:6 40:0");
    QCOMPARE(Control<QComboBox>("ComboBoxCabin")->currentText(), "In car, near field...");
    ChooseCabin(0);
    for (const std::string_view key : { Key::CabinFile, Key::CabinNearFieldFile, Key::CabinPoints })
        QCOMPARE(FDesign->Extras().Text(key), "");
    // Going back to the car type asks for no file.
    QVERIFY(FTitles.empty());
    QVERIFY(Control<QLineEdit>("EditCabinCorner")->isEnabled());
    QVERIFY(!Control<QLabel>("LabelCabinFile")->isVisible());
    // The Small CC's model again, at 30 Hz where it is below its limit.
    const TVentedBoxResponse box(TVentedBox { 44, 0.414L, 59.47L, 64.77L, 42.84L, 7 });
    // The curve's first point is compared with the box's level at 10 Hz plus the car type's gain
    // there, worked without Model(). The margin of 1e-9 dB leaves room for rounding.
    QTRY_VERIFY(std::abs(Curve("In the car", "ChartViewResponse").Points.front().y() -
                    static_cast<double>(box.LevelDb(10) + CabinGainDb(87, 10, 20))) < 1e-9);
}

void TMeasuredCabinWindowTest::arrowsAndTheWheelOpenTheListWithoutChoosing()
{
    auto *list = Control<QComboBox>("ComboBoxCabin");
    list->setFocus();
    // On a plain combo box these keys would change the item at once, and here each change could
    // open a file dialog. The popup is closed after each key so that the next one has to open it
    // anew.
    for (const Qt::Key key : { Qt::Key_Down, Qt::Key_End, Qt::Key_Up }) {
        QTest::keyClick(list, key);
        QTRY_VERIFY(list->view()->isVisible());
        list->hidePopup();
        QTRY_VERIFY(!list->view()->isVisible());
    }
    // An angle of −120 is one notch of the wheel downwards, which would normally step to the next
    // item.
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(FTitles.empty());
    QCOMPARE(FDesign->Extras().Text(Key::CabinPoints), "");
}

void TMeasuredCabinWindowTest::pointsThatDoNotReadAreNamedAndTheCarTypeServes()
{
    // Only the second point is bad, but the good 6 dB at 20 Hz is not used either: the whole list
    // is set aside for the car type's cabin.
    FDesign->Extras().SetText(Key::CabinPoints, "20:6 40:x");
    QTRY_VERIFY(Text("LabelInputNotes")
                    .contains("The measured cabin's points in the design do not read: the car "
                              "type's cabin is used"));
    const TVentedBoxResponse box(TVentedBox { 44, 0.414L, 59.47L, 64.77L, 42.84L, 7 });
    QCOMPARE(
        Curve("In the car", "ChartViewResponse").Points.front().y(), Model().Curve.front().InCarDb);
    QVERIFY(std::abs(Curve("In the car", "ChartViewResponse").Points.front().y() -
                static_cast<double>(box.LevelDb(10) + CabinGainDb(87, 10, 20))) < 1e-9);
}

void TMeasuredCabinWindowTest::heldEndsAreNamedBesideTheFigures()
{
    QVERIFY(!Control<QLabel>("LabelCabinHeld")->isVisible());
    // With these points the cabin's gain stays at 6 dB below 20 Hz and at 1 dB above 100 Hz.
    FDesign->Extras().SetText(Key::CabinPoints, "20:6 100:1");
    QTRY_COMPARE(Text("LabelCabinHeld"),
        "The measured cabin covers 20 to 100 Hz: in the shaded frequencies its level at the "
        "nearer end is held");
    QVERIFY(Control<QLabel>("LabelCabinHeld")->isVisible());
    // The build sheet prints the figures of the same cabin.
    const QStringList printed = FWindow->Print().Figures;
    QVERIFY(printed.contains(Text("LabelCabinHeld")));
    QVERIFY(printed.contains(BytesToText(Model().F3InCarText)));
    QVERIFY(printed.contains(BytesToText(Model().PowerTexts.Spl)));
    // Default settings must give another text, or the checks above could not tell the measured
    // cabin from the car type's.
    QVERIFY(Model().F3InCarText != ComputeResponse(FDesign->Sheet(), {}).F3InCarText);
}

// Measured 90, 95, 93 dB at 50, 80, 120 Hz: on the level chart moved to meet the in-car level
// at 80 Hz, the box's level there plus the Small CC's gain; on the SPL chart as measured.
void TMeasuredCabinWindowTest::aMeasuredResponseIsDrawnMatchedAndAbsolute()
{
    // The points at 5 and 300 Hz lie outside 10 to 200 Hz and are dropped, so three of the five
    // are drawn.
    const QString measured = Write("sweep.txt", "# REW\n5 70\n50 90\n80 95\n120 93\n300 80\n");
    FAnswers = { measured };
    QVERIFY(!Control<QWidget>("PanelMatch")->isVisible());
    QTest::mouseClick(Control<QPushButton>("ButtonCompareMeasurement"), Qt::LeftButton);
    QCOMPARE(FTitles, std::vector<QString> { "Open a measured response" });
    QCOMPARE(Text("LabelMeasurement"), "sweep.txt");
    QVERIFY(Control<QWidget>("PanelMatch")->isVisible());
    const TVentedBoxResponse box(TVentedBox { 44, 0.414L, 59.47L, 64.77L, 42.84L, 7 });
    const auto inCarAt = [&box](double hertz) {
        return static_cast<double>(box.LevelDb(hertz) + CabinGainDb(87, hertz, 20));
    };
    // Checks that the whole curve moved by one shift, the one that puts the measured level at
    // matchHz on the in-car level. Matched at 80 Hz, the 95 dB point meets that level, the 90 dB
    // point lies 5 dB under it and the 93 dB point 2 dB under it.
    const auto verifyLevels = [&](double matchHz, double measuredThere) {
        QTRY_VERIFY(Curve("Measured", "ChartViewResponse").Visible);
        const QList<QPointF> points = Curve("Measured", "ChartViewResponse").Points;
        QCOMPARE(points.size(), 3);
        const double shift = inCarAt(matchHz) - measuredThere;
        const double levels[] = { 90, 95, 93 };
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(points[i].y() - (levels[i] + shift)) < 2e-3,
                qPrintable(QString::number(points[i].y())));
    };
    // Nothing has been typed yet, so this is the default matching frequency, 80 Hz.
    verifyLevels(80, 95);
    // Its entry is one more than the row under the plot holds whole.
    QCOMPARE(
        Control<QChartView>("ChartViewResponse")->chart()->legend()->alignment(), Qt::AlignRight);
    Control<QLineEdit>("EditMatchFrequency")->setFocus();
    QTest::keyClicks(Control<QLineEdit>("EditMatchFrequency"), "50");
    // The curve is already visible from the first match, and verifyLevels() waits only for that,
    // so the move to 50 Hz has to be waited for here.
    QTRY_VERIFY(
        std::abs(Curve("Measured", "ChartViewResponse").Points[0].y() - inCarAt(50)) < 2e-3);
    verifyLevels(50, 90);

    Control<QTabWidget>("TabWidgetCharts")->setCurrentWidget(Control<QWidget>("ChartViewSpl"));
    QTRY_VERIFY(Curve("Measured", "ChartViewSpl").Visible);
    // No shift on this chart: the levels are those of the file.
    QCOMPARE(Curve("Measured", "ChartViewSpl").Points,
        (QList<QPointF> { { 50, 90 }, { 80, 95 }, { 120, 93 } }));

    // Not the design's: nothing of it is kept, and it goes when removed.
    for (const std::string_view key : { Key::CabinFile, Key::CabinPoints })
        QCOMPARE(FDesign->Extras().Text(key), "");
    QTest::mouseClick(Control<QPushButton>("ButtonRemoveMeasurement"), Qt::LeftButton);
    // The curve is hidden rather than gone, so Curve() still finds it.
    QTRY_VERIFY(!Curve("Measured", "ChartViewSpl").Visible);
    QCOMPARE(Control<QChartView>("ChartViewSpl")->chart()->legend()->alignment(), Qt::AlignBottom);
    QCOMPARE(Text("LabelMeasurement"), "");
    QVERIFY(!Control<QWidget>("PanelMatch")->isVisible());
}

void TMeasuredCabinWindowTest::aMatchingFrequencyThatDoesNotReadIsNamed()
{
    FAnswers = { Write("sweep.txt", "50 90\n80 95\n") };
    QTest::mouseClick(Control<QPushButton>("ButtonCompareMeasurement"), Qt::LeftButton);
    // One entry that is not a number and one on each side of the range of 10 to 200 Hz; the two
    // out of range share a message.
    const struct {
        const char *Typed;
        const char *Named;
    } cases[] = {
        { "x",
            "Correct the matching frequency to match the measurement: 'x' is not a valid "
            "floating point value" },
        { "5", "The matching frequency must be 10 to 200 Hz to match the measurement" },
        { "250", "The matching frequency must be 10 to 200 Hz to match the measurement" },
    };
    auto *edit = Control<QLineEdit>("EditMatchFrequency");
    for (const auto &c : cases) {
        edit->setFocus();
        // The new text must replace the last case's: without this "5" would be typed after "x".
        edit->selectAll();
        QTest::keyClicks(edit, c.Typed);
        QTRY_VERIFY2(
            Text("LabelInputNotes").contains(c.Named), qPrintable(Text("LabelInputNotes")));
        // The default's match meanwhile.
        QVERIFY(Curve("Measured", "ChartViewResponse").Visible);
    }
    // A bad frequency is told in the notes beside the figures, not in an error dialog.
    QVERIFY(FErrors.empty());
}

QTEST_MAIN(TMeasuredCabinWindowTest)
#include "measured_cabin_window_test.moc"

/*
 * Runs the response window against a real design object and checks its curves, labels, tabs,
 * exports and compared designs. A fresh design, a set of scripted dialogs and a new window are
 * built before each test; the test then changes the sheet, the extras or the panel's edits and
 * reads the result back through named child controls. Redraws after such a change come later, from
 * the event loop, so tests wait for them, while expected figures are computed at once from the
 * same design. Dialog answers and error messages pass through members of the test object, and an
 * error left unclaimed at the end fails the test. The screen platform has to be chosen before the
 * application object exists.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "response/response_data_text.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/response_texts.h"
#include "response/saved_design_response.h"
#include "sheet/design_sheet.h"
#include "tests/core/twelve_inch_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/on_screen.h"
#include "tests/ui/quiet_dialogs.h"
#include "tests/ui/response_window_inputs.h"
#include "ui/byte_text.h"
#include "ui/dialogs.h"
#include "ui/response_window/form_response.h"
#include "ui/response_window/frequency_chart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineF>
#include <QLineSeries>
#include <QListWidget>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using enum TField;
namespace Key = DesignExtraKey;

namespace {

// Whether SVG text holds a bitmap: the screen keeps the chart's grid and axes as one, which
// would blur in an enlarged SVG. Text that is no SVG at all counts as one.
bool HoldsAnImage(const QByteArray &svg)
{
    // Callers assert the negation, so an empty or unreadable export has to answer true here:
    // without the first test a file with no content would pass as a clean vector image.
    return !svg.contains("<svg") || svg.contains("<image");
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests; a slot ending in
// _data fills the rows for its namesake instead. Tests share no state beyond the members, which
// init resets. Helpers that use QVERIFY or QCOMPARE return only from themselves on failure, so the
// calling test still runs on to its next line, although it is already marked as failed.
class TFormResponseTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, and again before each data row, so that a row never sees the
    // design or window of the row before it.
    void init();
    // Runs after each test and row, and is where forgotten error messages come to light.
    void cleanup();
    void opensWithTheSheetsCurvesAndFigures();
    void followsAChangeOfFsAfterTheBurst();
    void namesTheF3WithTheSubsonicFilterBesideTheOneWithout();
    void redrawsAtOnceWhenShownAgain();
    void namesAMissingQts();
    void cabinCornerFollowsTheCarTypeUntilSet();
    void keepsTheLevelLabelsWhole_data();
    void keepsTheLevelLabelsWhole();
    void figuresColumnAsksForItsPanelsWidth();
    void aNewLevelRangePaintsTheChartOnce();
    void panelEditsKeepTheTextsAsTyped();
    void extrasChangedElsewhereShowInThePanel();
    void driverLibraryButtonAsksForTheLibrary();
    void driverDataReachTheCharts();
    void aQuietPortTheBoxCannotHoldIsNotAdvised();
    void givesTheBuildSheetItsFiguresAndCharts();
    void tabsShowOnlyChartsWhoseInputsAreThere_data();
    void tabsShowOnlyChartsWhoseInputsAreThere();
    void badEntryIsNamedBesideTheFigures_data();
    void badEntryIsNamedBesideTheFigures();
    void onlyTheChartInViewIsDrawn();
    void aChartMakesItsAxesAndCurvesWhenFirstViewed();
    void asCutCurvesShowBesideAsDesigned();
    void exportsAnImage_data();
    void exportsAnImage();
    void proposesAnImageNameOfTheDesignAndChart_data();
    void proposesAnImageNameOfTheDesignAndChart();
    void showsAnImageThatCannotBeWritten();
    void copiesTheDataAsTabSeparatedText();
    void savesTheDataAsATsvFile();
    void comparedDesignsAreDrawnDashedOnEveryChart();
    void aComparedDesignThatDoesNotReadChangesNothing();
    void aDesignComparedAgainIsReadAfreshInItsPlace();

private:
    template<typename T> T *Control(const char *name) const
    {
        return ChildControl<T>(*FWindow, name);
    }
    QString Text(const char *label) const { return Control<QLabel>(label)->text(); }
    using TShownCurve = TFrequencyChart::TShownCurve;
    // Without a chart name these lookups read the Level chart, the one in view when the window
    // opens.
    TShownCurve Series(const QString &name, const char *chart = "ChartViewResponse") const;
    void VerifyPainted(const QString &name, const char *chart) const;
    TResponse Model() const;
    QString ExpectedF3FreeSpace() const;
    QString ExpectedInputNotes() const;
    QStringList ChartTexts() const;
    QStringList VisibleTabs() const;
    void Type(const char *edit, const QString &text);
    void EnterDriverData();
    void RunAfterTheBurst(const std::function<void()> &change);
    void SaveVariant(const QString &fileName, const char *fc, bool withDriver) const;
    void Compare(const QString &fileName);
    QStringList ComparedNames() const;
    QStringList VisibleSeries(const char *chart) const;

    // The window is built on a reference to this design, so the design has to outlive it: cleanup
    // drops the window first, and the member order does the same on destruction.
    std::unique_ptr<TDesign> FDesign;
    // Its handlers capture the test object and read the answer members when they are called, so a
    // test may set an answer after the window was built.
    TDialogs FDialogs;
    // Messages the window reported, in order. A test that expects one compares the list and then
    // clears it, or cleanup fails.
    std::vector<std::string> FErrors;
    // What the image dialog returns: a path, or nothing for a cancelled dialog. The data and open
    // answers below follow the same convention.
    std::optional<QString> FImageAnswer;
    // The file name the window last offered for an image, kept even when the dialog is then
    // cancelled.
    QString FImageProposal;
    std::optional<QString> FDataAnswer;
    std::optional<QString> FOpenAnswer;
    // Counts calls of the callback the window gets for opening the driver library.
    int FDriverLibraryRequests = 0;
    // Declared last so that it is destroyed first, while the design and the dialogs it was built
    // on still exist.
    std::unique_ptr<TFormResponse> FWindow;
};

// Builds the state that the literal figures in the tests rest on. The order matters: the design is
// filled before the window is created, so the window opens with curves already there and no test
// has to wait for the first drawing.
void TFormResponseTest::init()
{
    FDesign = std::make_unique<TDesign>();
    // The 12-inch example, with the reset sheet's Small CC.
    TypeTwelveInch(FDesign->Sheet());
    // A port of this size tunes the box to 36.5 Hz instead of the designed 42.8 Hz. That
    // difference is what gives the Level chart its curves as cut and the port check label its
    // advice.
    FDesign->Sheet().SetText(EditPortDiameter, "10");
    FDesign->Sheet().SetText(EditPortLength, "20");
    FErrors.clear();
    FImageAnswer.reset();
    FImageProposal.clear();
    FDataAnswer.reset();
    FOpenAnswer.reset();
    FDriverLibraryRequests = 0;
    // Assigns the whole set of handlers at once, so the single handlers replaced below have to be
    // set after this line.
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ChooseOpenFile = [this](QWidget *, const QString &) { return FOpenAnswer; };
    // A dialog no test expects ends the program: qFatal does not return, which is also why the
    // handler needs no return value. Carrying on with a made-up answer could hide that the window
    // asked.
    FDialogs.ChooseSaveFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no save dialog expected");
    };
    // Stores the proposal before answering, so a test can check the offered name with the answer
    // left empty and no file written.
    FDialogs.ChooseImageFile = [this](QWidget *, const QString &proposal) {
        FImageProposal = proposal;
        return FImageAnswer;
    };
    // The data file is offered under one fixed name, unlike an image, whose proposal depends on
    // the design and the chart. Checking it here covers each test that saves data.
    FDialogs.ChooseDataFile = [this](QWidget *, const QString &proposal) {
        if (proposal != "response.tsv")
            qFatal("data file proposed as %s", qPrintable(proposal));
        return FDataAnswer;
    };
    FDialogs.ChoosePdfFile = [](QWidget *, const QString &) -> std::optional<QString> {
        qFatal("no PDF dialog expected");
    };
    FDialogs.ConfirmReplace = [](QWidget *, const QString &) -> bool {
        qFatal("no replace question expected");
    };
    FDialogs.RunModal = [](QDialog &) { qFatal("no modal dialog expected"); };
    // The last argument stands for opening the driver library; counting the calls lets the button
    // be tested without a second window.
    FWindow =
        std::make_unique<TFormResponse>(*FDesign, FDialogs, [this] { ++FDriverLibraryRequests; });
    FWindow->show();
    // Keyboard shortcuts and focus depend on an active window, so the tests wait for it here. If
    // this fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
}

// The window goes before the errors are compared, so a message raised while it is being destroyed
// counts too.
void TFormResponseTest::cleanup()
{
    FWindow.reset();
    QCOMPARE(FErrors, std::vector<std::string> {});
}

// The curve as the chart draws it.
TFormResponseTest::TShownCurve TFormResponseTest::Series(
    const QString &name, const char *chart) const
{
    // The control is looked up as a QChartView and then narrowed, because the curve as drawn is
    // known to the chart class, not to the Qt base. QVERIFY cannot be used here, since it returns
    // without a value; qFatal takes its place.
    const auto *view = dynamic_cast<const TFrequencyChart *>(Control<QChartView>(chart));
    if (!view)
        qFatal("%s is not a frequency chart", chart);
    // A chart has no curves until it is first viewed, and ShownCurve then gives nothing. Callers
    // bring the tab into view before they ask for a curve on it.
    const std::optional<TShownCurve> curve = view->ShownCurve(name);
    if (!curve)
        qFatal("no curve %s in %s", qPrintable(name), chart);
    return *curve;
}

// Painted where the chart's own axes put its points, so that it meets the grid and the labels,
// and in its pen's colour.
void TFormResponseTest::VerifyPainted(const QString &name, const char *chart) const
{
    // The chart has to be the tab in view when this is called, since the pixels come from a grab
    // of the widget. Three things are checked in turn: the curve is visible, its drawn points
    // agree with the axes, and its colour is found along them.
    auto *view = Control<QChartView>(chart);
    const TShownCurve curve = Series(name, chart);
    QVERIFY2(curve.Visible, qPrintable(name));
    // The loop below reads both lists by one index, so their sizes have to agree first.
    QCOMPARE(curve.Drawn.size(), curve.Points.size());
    const QImage image = view->grab().toImage();
    const QColor colour = curve.Pen.color();
    // Searches the 3 by 3 pixels around a point, as a line seldom falls exactly on a pixel. The
    // three channel differences are added up: a pixel 10 off in red, green and blue still matches
    // at 30, one that is 31 off in blue alone does not.
    const auto inColour = [&](const QPoint &centre) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
                if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                        qAbs(pixel.blue() - colour.blue()) <=
                    30)
                    return true;
            }
        return false;
    };
    // More than a third of the points have to be found: of 300, 101 are enough and 100 are not. A
    // curve without points fails as well, since 0 is not greater than 0.
    qsizetype painted = 0;
    for (qsizetype i = 0; i < curve.Points.size(); ++i) {
        // The series passed along selects the axes that convert the value, which matters on a
        // chart with more than one vertical axis.
        const QPointF onTheAxes = view->chart()->mapToPosition(curve.Points[i], curve.Legend);
        QVERIFY2(QLineF(curve.Drawn[i], onTheAxes).length() < 1e-6, qPrintable(name));
        // The position goes from the chart's own coordinates to the scene and from there to pixels
        // of the view before the image is read.
        if (inColour(view->mapFromScene(view->chart()->mapToScene(onTheAxes))))
            ++painted;
    }
    // Another curve may cover it in places; one that is not painted shows nowhere.
    QVERIFY2(
        painted * 3 > curve.Points.size(), qPrintable(QString("%1: %2").arg(name).arg(painted)));
}

// Computes the expected response straight from the design, without the window. It therefore
// reflects a change at once, while the labels and curves still show the old state until the
// redraw; tests compare the two to see that the window has caught up.
TResponse TFormResponseTest::Model() const
{
    return ComputeResponse(FDesign->Sheet(), ReadResponseSettings(*FDesign));
}

QString TFormResponseTest::ExpectedF3FreeSpace() const
{
    return QString::fromStdString(Model().F3FreeSpaceText);
}

// One note a line.
QString TFormResponseTest::ExpectedInputNotes() const
{
    // The notes come in the order the model gives them, and the label has to show the same order.
    QStringList notes;
    for (const std::string &note : Model().InputNotes)
        notes << BytesToText(note);
    return notes.join('\n');
}

QStringList TFormResponseTest::VisibleTabs() const
{
    // A tab whose chart lacks its inputs is hidden, not removed, so count() includes it and each
    // tab has to be asked for its visibility.
    auto *tabs = Control<QTabWidget>("TabWidgetCharts");
    QStringList visible;
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->isTabVisible(tab))
            visible << tabs->tabText(tab);
    return visible;
}

// As the user types: the old text selected and typed over, key by key.
void TFormResponseTest::Type(const char *edit, const QString &text)
{
    TypeOver(*Control<QLineEdit>(edit), text);
}

// One 12-inch driver of 480 cm² with 12 mm Xmax, 4 Ω, Qes 0.45 and 300 W, on 500 W.
void TFormResponseTest::EnterDriverData()
{
    // The keystrokes reach the design at once, but the tabs follow with the delayed redraw.
    Type("EditSd", "480");
    Type("EditXmax", "12");
    Type("EditRe", "4");
    Type("EditQes", "0.45");
    Type("EditPe", "300");
    Type("EditAmplifierPower", "500");
    // Six visible tabs are the sign that the driver data reached the charts. The tests start from
    // two, so the wait cannot end before the redraw has run.
    QTRY_COMPARE(VisibleTabs().size(), 6);
}

// Changes the design, then waits for the one redraw that follows.
void TFormResponseTest::RunAfterTheBurst(const std::function<void()> &change)
{
    // Takes the texts of the labels together with one curve, so that a change in either ends the
    // wait: a new Fs moves both, while other changes may show in just one of them.
    const auto drawn = [this] {
        QStringList figures;
        for (const QLabel *label : FWindow->findChildren<QLabel *>())
            figures << label->text();
        return std::pair { figures, Series("In the car").Points };
    };
    // Taken before the change is made, so that there is something to differ from. The change has
    // to alter a label or the curve in the car; one that alters neither makes the wait run out and
    // fail.
    const auto before = drawn();
    change();
    QTRY_VERIFY(drawn() != before);
}

// Checks the window as it opens, with plain comparisons and no waiting: the constructor and show
// have to leave it complete.
void TFormResponseTest::opensWithTheSheetsCurvesAndFigures()
{
    QCOMPARE(FWindow->windowTitle(), "Ventora Response");
    QVERIFY(FWindow->parentWidget() == nullptr);
    QCOMPARE(Series("Free space").Points.size(), ResponsePointCount);
    QCOMPARE(Series("In the car").Points.size(), ResponsePointCount);
    // The target and Fc are drawn as upright lines, so the x of one of their points is the
    // frequency itself, unrounded. The label below shows the same 41.46 Hz as 41.5 Hz.
    QCOMPARE(Series("F-3dB target").Points.at(0).x(), 41.46);
    QCOMPARE(Series("Fc").Points.at(1).x(), 42.84);
    VerifyPainted("Free space", "ChartViewResponse");
    VerifyPainted("In the car", "ChartViewResponse");
    QCOMPARE(Text("LabelNote"), "");
    QCOMPARE(Text("LabelTarget"), "Target F-3dB: 41.5 Hz");
    // Both frequencies read 41.5 Hz, yet the text gives 0.1 Hz between them, so the difference is
    // taken before rounding. With the target at 41.46 Hz, a prediction of 41.54 Hz lies 0.08 Hz
    // above it and yields exactly these figures.
    QCOMPARE(
        Text("LabelF3FreeSpace"), "Predicted F3 in free space: 41.5 Hz, 0.1 Hz above the target");
    QVERIFY(Text("LabelF3InCar").startsWith("Predicted F3 in the car: "));
    // A shorter port tunes higher: the 20 cm port gives 36.5 Hz, and reaching the designed 42.84
    // Hz, shown as 42.8, takes one of 12.5 cm.
    QCOMPARE(Text("LabelPortCheck"), "This port tunes to 36.5 Hz, not 42.8 Hz: cut it to 12.5 cm");
    // A QLabel left to guess the format would render text that looks like markup; as plain text
    // the advice appears character for character.
    QCOMPARE(Control<QLabel>("LabelPortCheck")->textFormat(), Qt::PlainText);
    // Nothing set: the edits are empty and show the values the model takes instead.
    for (const char *edit :
        { "EditSd", "EditXmax", "EditRe", "EditQes", "EditPe", "EditAmplifierPower",
            "EditSubsonicFrequency", "EditQL", "EditCabinCorner", "EditCabinGainLimit" })
        QCOMPARE(Control<QLineEdit>(edit)->text(), "");
    QCOMPARE(Control<QLineEdit>("EditQL")->placeholderText(), "7");
    // 87 Hz goes with the car type of the reset sheet. Other types bring other corners, which the
    // cabin corner test steps through.
    QCOMPARE(Control<QLineEdit>("EditCabinCorner")->placeholderText(), "87");
    QCOMPARE(Control<QLineEdit>("EditCabinGainLimit")->placeholderText(), "20");
    QCOMPARE(Control<QLineEdit>("EditSubsonicFrequency")->placeholderText(), "off");
    QCOMPARE(Control<QComboBox>("ComboBoxSubsonicOrder")->currentText(), "Order 4");
    // Level and group delay need nothing beyond the sheet; the other charts wait for driver or
    // amplifier values.
    QCOMPARE(VisibleTabs(), (QStringList { "Level", "Group delay" }));
    QCOMPARE(Text("LabelInputNotes"), ExpectedInputNotes());
}

void TFormResponseTest::followsAChangeOfFsAfterTheBurst()
{
    // Kept to show that the label stays as it was right through the three writes.
    const QString before = Text("LabelF3FreeSpace");
    // A cascade writes several fields in one event: nothing is redrawn while it runs.
    FDesign->Sheet().SetText(EditFs, "30");
    FDesign->Sheet().SetText(EditFc, "33");
    FDesign->Sheet().SetText(EditFs, "35");
    // SetText runs no event loop, so an unchanged label here proves that the redraw is put off and
    // not done once per field.
    QCOMPARE(Text("LabelF3FreeSpace"), before);
    const QString expected = ExpectedF3FreeSpace();
    // Guards the wait that follows: if the new figure equalled the old one, the wait would succeed
    // without a redraw.
    QVERIFY(expected != before);
    QTRY_COMPARE(Text("LabelF3FreeSpace"), expected);
    // Plain comparison after the wait: the Fc line is moved in the same redraw that renewed the
    // label.
    QCOMPARE(Series("Fc").Points.at(0).x(), 33.0);
}

void TFormResponseTest::namesTheF3WithTheSubsonicFilterBesideTheOneWithout()
{
    // The text without the filter is kept so that the end of the test can show it unchanged in
    // front of the added part.
    const QString without = Text("LabelF3InCar");
    QVERIFY(without.startsWith("Predicted F3 in the car: "));
    QVERIFY(!without.contains("subsonic"));
    Type("EditSubsonicFrequency", "35");
    QTRY_VERIFY(Text("LabelF3InCar").contains("; with the subsonic filter "));
    const TResponse model = Model();
    // The filtered F3 is optional; it has to be there before the lines below dereference it.
    QVERIFY(model.F3InCarFiltered);
    // The filter only takes level away: its F3 lies above the one without.
    QVERIFY(model.F3InCarFiltered->Frequency > model.F3InCar.Frequency);
    QCOMPARE(Text("LabelF3InCar"),
        without + "; with the subsonic filter " +
            QString::fromStdString(F3Figure(*model.F3InCarFiltered, '.')));
}

void TFormResponseTest::redrawsAtOnceWhenShownAgain()
{
    // While the window is hidden, one field of the sheet and one of the extras change, so both
    // sources have to be picked up on showing.
    FWindow->hide();
    FDesign->Sheet().SetText(EditFs, "30");
    FDesign->Extras().SetText(Key::QL, "15");
    FWindow->show();
    // Compared without a wait: the figure has to be current as soon as show() returns, not after
    // the usual delay, or the user would briefly see old values.
    QCOMPARE(Text("LabelF3FreeSpace"), ExpectedF3FreeSpace());
}

void TFormResponseTest::namesAMissingQts()
{
    // Without Qts there is no response: the note names what to enter, the curves and figures are
    // emptied, the Group delay tab goes, and the three export buttons are disabled as there is
    // nothing to export.
    FDesign->Sheet().SetText(EditQts, "");
    QTRY_COMPARE(Text("LabelNote"), "Enter Qts to see the response");
    QCOMPARE(Series("Free space").Points.size(), 0);
    QCOMPARE(Text("LabelF3FreeSpace"), "");
    QCOMPARE(VisibleTabs(), QStringList { "Level" });
    QVERIFY(!Control<QPushButton>("ButtonCopyData")->isEnabled());
    QVERIFY(!Control<QPushButton>("ButtonSaveData")->isEnabled());
    QVERIFY(!Control<QPushButton>("ButtonSaveImage")->isEnabled());

    // With a value back in place the window has to recover by itself: the note disappears, the
    // curve has its full number of points and the data can be copied and saved again.
    FDesign->Sheet().SetText(EditQts, "0.414");
    QTRY_COMPARE(Text("LabelNote"), "");
    QCOMPARE(Series("Free space").Points.size(), ResponsePointCount);
    QVERIFY(Control<QPushButton>("ButtonCopyData")->isEnabled());
    QVERIFY(Control<QPushButton>("ButtonSaveData")->isEnabled());
}

void TFormResponseTest::cabinCornerFollowsTheCarTypeUntilSet()
{
    // 45 Hz, where the cabin's gain depends on its corner and is below its limit.
    const auto inCarAt45Hz = [this] { return Series("In the car").Points.at(100).y(); };
    // Makes sure that index 100 still stands for 45 Hz. If the spacing or range of the points
    // changed, the level comparisons below would look at another frequency.
    QCOMPARE(qRound(Series("In the car").Points.at(100).x()), 45);
    auto *ft = Control<QLineEdit>("EditCabinCorner");
    // Another car type changes the corner the model takes, shown as placeholder, but leaves the
    // edit empty: the value is not written into the design.
    FDesign->Sheet().SelectIndex(ComboBoxCartype, 3);
    QTRY_COMPARE(ft->placeholderText(), "59");
    QCOMPARE(ft->text(), "");

    const double at59 = inCarAt45Hz();
    Type("EditCabinCorner", "110");
    QCOMPARE(FDesign->Extras().Text(Key::CabinCorner), "110");
    QTRY_VERIFY(inCarAt45Hz() != at59);
    const double at110 = inCarAt45Hz();
    // A higher corner lets the cabin's gain begin at a higher frequency, so at 45 Hz there is more
    // of it with 110 than with 59.
    QVERIFY(at110 > at59);

    // A corner the user set holds whatever the car type.
    FDesign->Sheet().SelectIndex(ComboBoxCartype, 0);
    QTRY_COMPARE(ft->placeholderText(), "74");
    QCOMPARE(ft->text(), "110");
    // An exact comparison is right here: the corner stays at 110, so the car type has no part in
    // the result, even though its placeholder has moved to 74.
    QCOMPARE(inCarAt45Hz(), at110);

    // Emptying the edit hands the corner back to the car type, now 74 Hz. That lies between the
    // two corners tried before, so the level leaves its value at 110 but stays above the one at
    // 59.
    Type("EditCabinCorner", "");
    QCOMPARE(FDesign->Extras().Text(Key::CabinCorner), "");
    QTRY_VERIFY(inCarAt45Hz() != at110);
    QVERIFY(inCarAt45Hz() > at59);
    QCOMPARE(Text("LabelF3InCar"), QString::fromStdString(Model().F3InCarText));

    const QString freeSpace = Text("LabelF3FreeSpace");
    // QL concerns the box and not the cabin, so its effect is looked for in the free-space figure.
    Type("EditQL", "20");
    QTRY_VERIFY(Text("LabelF3FreeSpace") != freeSpace);
    QCOMPARE(Text("LabelF3FreeSpace"), ExpectedF3FreeSpace());
}

QStringList TFormResponseTest::ChartTexts() const
{
    // Axis labels and titles are text items of the chart's scene, so what is read here is the text
    // as displayed, including any ellipsis put in for lack of room. The test of the item type is
    // what makes the static_cast valid.
    QStringList texts;
    for (QGraphicsItem *item : Control<QChartView>("ChartViewResponse")->scene()->items())
        if (item->type() == QGraphicsTextItem::Type && item->isVisible())
            texts.append(static_cast<QGraphicsTextItem *>(item)->toPlainText());
    return texts;
}

void TFormResponseTest::keepsTheLevelLabelsWhole_data()
{
    QTest::addColumn<bool>("smallest");
    QTest::newRow("at the first size, in 5 dB steps") << false;
    QTest::newRow("at the smallest size, coarser") << true;
}

void TFormResponseTest::keepsTheLevelLabelsWhole()
{
    // The same labels are checked at two sizes: at the first size the axis has 5 dB steps, at the
    // smallest it has to choose coarser ones so that no label is cut short.
    QFETCH(bool, smallest);
    // The cabin's full gain at its highest corner lifts the bottom end: with the box's fall the
    // level axis spans 60 dB or more.
    RunAfterTheBurst([this] {
        Type("EditCabinCorner", "200");
        Type("EditCabinGainLimit", "40");
    });
    QChart *chart = Control<QChartView>("ChartViewResponse")->chart();
    auto *levels = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
    if (smallest) {
        // The plot area is remembered because resize() does not lay the chart out at once; its
        // change tells that the new size has arrived.
        const QRectF plotArea = chart->plotArea();
        FWindow->resize(FWindow->minimumSizeHint());
        QTRY_VERIFY(chart->plotArea() != plotArea);
    }
    HandleEverything(); // the chart lays its labels out in posted events
    const QStringList texts = ChartTexts();
    // Qt Charts shortens a label that does not fit and ends it in three dots, so the texts are
    // searched for them.
    QVERIFY2(!texts.join(' ').contains("..."), qPrintable(texts.join(' ')));
    QVERIFY(texts.contains("-40"));
    QVERIFY(texts.contains("Level (dB)"));
    QCOMPARE(levels->min(), -40.0);
    QVERIFY(levels->max() >= 20.0);
    // The number of ticks includes both ends, so there is one gap fewer: from -40 to 20 with 13
    // ticks is 60 / 12 = 5 dB, with 7 ticks 60 / 6 = 10 dB.
    const double stepDb = (levels->max() - levels->min()) / (levels->tickCount() - 1);
    QVERIFY2(smallest ? stepDb > 5 : stepDb == 5, qPrintable(QString::number(stepDb)));
}

void TFormResponseTest::figuresColumnAsksForItsPanelsWidth()
{
    // Figures sized for a window's margins made the panel ask for less than its width, and the
    // column showed a scroll bar for the difference at the window's own size.
    EnterDriverData();
    const auto *column = Control<QScrollArea>("ScrollAreaFigures");
    const auto *panel = Control<QWidget>("PanelFigures");
    // The column has to ask for exactly what its panel takes; anything less would bring up the
    // horizontal scroll bar.
    QCOMPARE(column->sizeHint().width(), panel->width());
    const QMargins margins = panel->layout()->contentsMargins();
    for (const QLabel *label : panel->findChildren<QLabel *>())
        QCOMPARE(label->width(), panel->width() - margins.left() - margins.right());
}

// Counts the paints of one widget.
class TPaintCounter : public QObject {
public:
    // The counter watches from the moment it is built, so paints from before that are not in the
    // count.
    explicit TPaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        // False passes the event on to the widget, which then paints as usual; true would swallow
        // the paint.
        return false;
    }
};

void TFormResponseTest::aNewLevelRangePaintsTheChartOnce()
{
    // Given a new range before its new steps, the axis laid the chart out at once with labels
    // as wide as "-36.6667", and again after the chart had been painted.
    auto *view = Control<QChartView>("ChartViewResponse");
    const auto *levels = static_cast<QValueAxis *>(view->chart()->axes(Qt::Vertical).constFirst());
    // The plot area and the top of the axis are noted before the change: the first has to stay,
    // the second has to move.
    const QRectF plotArea = view->chart()->plotArea();
    const double ceiling = levels->max();
    // Every paint and layout waits in the queue: passes over it leave nothing undone.
    HandleEverything(5);
    // The filter sits on the viewport because a graphics view paints there, not on the view widget
    // itself. It is installed once the queue is empty, so that left-over paints are not counted.
    TPaintCounter counter(*view->viewport());
    RunAfterTheBurst([this] { FDesign->Sheet().SetText(EditFs, "30"); });
    HandleEverything(5);
    // The new Fs has to move the top of the axis, or the single paint below would say nothing
    // about a change of range.
    QVERIFY(levels->max() != ceiling);
    QCOMPARE(view->chart()->plotArea(), plotArea);
    // One paint shows that the new range, steps and curves reached the screen together.
    QCOMPARE(counter.Paints, 1);
}

void TFormResponseTest::panelEditsKeepTheTextsAsTyped()
{
    // Pairs each edit with the key its text is stored under, so a mix-up between two fields shows
    // as a text under the wrong key.
    const std::pair<const char *, std::string_view> edits[] = { { "EditSd", Key::Sd },
        { "EditXmax", Key::Xmax }, { "EditRe", Key::Re }, { "EditQes", Key::Qes },
        { "EditPe", Key::Pe }, { "EditAmplifierPower", Key::AmplifierPower },
        { "EditSubsonicFrequency", Key::SubsonicFrequency }, { "EditQL", Key::QL },
        { "EditCabinCorner", Key::CabinCorner }, { "EditCabinGainLimit", Key::CabinGainLimit } };
    // The character at index 4 is the first one after "Edit", so EditSd is given " 1,5S " and
    // EditXmax " 1,5X ".
    for (const auto &[edit, key] : edits) {
        // Blanks, another separator and a letter stay as typed: the model reads them.
        const QString typed = QString(" 1,5%1 ").arg(QLatin1Char(edit[4]));
        Type(edit, typed);
        QCOMPARE(BytesToText(FDesign->Extras().Text(key)), typed);
    }
    auto *order = Control<QComboBox>("ComboBoxSubsonicOrder");
    // The arrow keys go to the combo box as a user's would. It starts at order 4, the default; Up
    // selects 2 and Down goes back to 4, which is then stored as an explicit value.
    order->setFocus();
    QTest::keyClick(order, Qt::Key_Up);
    QCOMPARE(order->currentText(), "Order 2");
    QCOMPARE(FDesign->Extras().Text(Key::SubsonicOrder), "2");
    QTest::keyClick(order, Qt::Key_Down);
    QCOMPARE(FDesign->Extras().Text(Key::SubsonicOrder), "4");
}

void TFormResponseTest::extrasChangedElsewhereShowInThePanel()
{
    // Set in the design and not in the panel, as when something else changes the extras. The panel
    // follows at once, with no wait, unlike the charts.
    FDesign->Extras().SetText(Key::Sd, "500");
    FDesign->Extras().SetText(Key::SubsonicOrder, "2");
    QCOMPARE(Control<QLineEdit>("EditSd")->text(), "500");
    QCOMPARE(Control<QComboBox>("ComboBoxSubsonicOrder")->currentText(), "Order 2");
    // Cleared extras bring back the empty edit and the default order.
    FDesign->Extras().Clear();
    QCOMPARE(Control<QLineEdit>("EditSd")->text(), "");
    QCOMPARE(Control<QComboBox>("ComboBoxSubsonicOrder")->currentText(), "Order 4");

    // The user's own keystrokes come back unchanged: the cursor and the undo stay.
    auto *sd = Control<QLineEdit>("EditSd");
    Type("EditSd", "480");
    // The cursor moves between 8 and 0, so the 5 makes 480 into 4850 and leaves the cursor at 3.
    // Had the window written the text back with setText, the cursor would stand at the end, 4, and
    // the undo history would be gone.
    QTest::keyClick(sd, Qt::Key_Left);
    QTest::keyClicks(sd, "5");
    QCOMPARE(sd->text(), "4850");
    QCOMPARE(sd->cursorPosition(), 3);
    QVERIFY(sd->isUndoAvailable());
    QCOMPARE(FDesign->Extras().Text(Key::Sd), "4850");
}

// Through the interface the main window holds it by: every chart with its inputs under its
// tab's name, each drawn apart at the printed size, so those never viewed too and the window's
// With the material's thickness the build window has a box, and the port that keeps 2000 W quiet
// is longer than that box holds: the advice says so and names a power whose port it holds,
// which then reads as a port to cut.
void TFormResponseTest::aQuietPortTheBoxCannotHoldIsNotAdvised()
{
    FDesign->Sheet().SetText(EditThickness, "1.9");
    EnterDriverData();
    // At the 500 W just entered the label reads differently, so the wait ends only once 2000 W has
    // been taken up.
    Type("EditAmplifierPower", "2000");
    QTRY_VERIFY(Text("LabelPortSize").contains("more than this box holds even folded"));
    const QString advice = Text("LabelPortSize");
    // The pattern is tied to the end of the text, so the advice has to close with the power, in
    // whole watts.
    const QRegularExpressionMatch power = QRegularExpression("at most ([0-9]+) W$").match(advice);
    QVERIFY2(power.hasMatch(), qPrintable(advice));
    // The named power is typed back in as it stands. "At most" includes the value itself, so the
    // box has to hold the port for exactly that power.
    Type("EditAmplifierPower", power.captured(1));
    QTRY_VERIFY2(Text("LabelPortSize").contains(": cut it to "), qPrintable(Text("LabelPortSize")));
}

// own left as they are; and the figures shown.
void TFormResponseTest::givesTheBuildSheetItsFiguresAndCharts()
{
    EnterDriverData();
    const QChart *impedance = Control<QChartView>("ChartViewImpedance")->chart();
    // The Impedance tab has not been viewed, so its chart is still empty. The same check after
    // printing shows that the printed chart was made separately and the window's own was left
    // alone.
    QVERIFY(impedance->axes().isEmpty());
    // Print is called through the base class, so the test depends on the interface and not on the
    // form.
    TResponseWindow &window = *FWindow;
    const auto [figures, charts] = window.Print();
    QStringList titles;
    // The printed size is in points, 72 to the inch, and is converted to the window's logical
    // pixels: at 96 dpi a width of 300 points becomes 400 pixels.
    const QSizeF printed = PrintedChartPoints * (FWindow->logicalDpiX() / 72.0);
    for (const auto &[title, picture] : charts) {
        titles << title;
        const QRect drawn = picture.boundingRect();
        // A picture's bounding rectangle has whole-number sides, so a difference of less than 2
        // pixels is allowed for rounding.
        QVERIFY2(qAbs(drawn.width() - printed.width()) < 2 &&
                qAbs(drawn.height() - printed.height()) < 2,
            qPrintable(
                QStringLiteral("%1: %2 × %3").arg(title).arg(drawn.width()).arg(drawn.height())));
    }
    // The charts come in the order of the tabs.
    QCOMPARE(titles,
        QStringList({ "Level", "SPL", "Excursion", "Port air", "Group delay", "Impedance" }));
    QVERIFY(impedance->axes().isEmpty());
    const TResponse model = Model();
    // One figure each from the port, the port air, the power and the F3 in the car is looked for
    // in the printed figures.
    for (const std::string &text : { model.PortText, model.PowerTexts.PortVelocity,
             model.PowerTexts.Power, model.F3InCarText })
        QVERIFY2(figures.contains(QString::fromStdString(text)), text.c_str());
}

void TFormResponseTest::driverLibraryButtonAsksForTheLibrary()
{
    auto *button = Control<QPushButton>("ButtonDriverLibrary");
    // The ampersand marks the letter that works as the button's keyboard shortcut; it is not
    // displayed as such.
    QCOMPARE(button->text(), "Driver &library...");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(FDriverLibraryRequests, 1);
}

void TFormResponseTest::driverDataReachTheCharts()
{
    EnterDriverData();
    const TResponse model = Model();
    // Confirms that the entered data are enough for the four charts that depend on them, before
    // the window is compared with the model.
    QVERIFY(model.Has.Spl && model.Has.Excursion && model.Has.PortVelocity && model.Has.Impedance);
    auto *tabs = Control<QTabWidget>("TabWidgetCharts");
    // Each row names a chart, a curve on it and the member of the model's points that the curve
    // has to show, so one loop covers curves with quite different values.
    for (const auto &[tab, series, value] :
        { std::tuple { "ChartViewSpl", "SPL", &TCurvePoint::SplDb },
            { "ChartViewSpl", "SPL in the car", &TCurvePoint::SplInCarDb },
            { "ChartViewExcursion", "Cone excursion", &TCurvePoint::ExcursionMm },
            { "ChartViewPortVelocity", "Port air velocity", &TCurvePoint::PortVelocity },
            { "ChartViewGroupDelay", "Group delay", &TCurvePoint::GroupDelayMs },
            { "ChartViewImpedance", "Impedance", &TCurvePoint::ImpedanceOhm } }) {
        // The tab comes first: a chart makes its curves when it is first viewed, and the painting
        // check needs it on the screen.
        tabs->setCurrentWidget(Control<QWidget>(tab));
        const QList<QPointF> drawn = Series(series, tab).Points;
        QCOMPARE(drawn.size(), ResponsePointCount);
        // The first, the last and one point in between are enough to show that the curve is
        // neither shifted nor cut short.
        for (const int i : { 0, 100, ResponsePointCount - 1 }) {
            QCOMPARE(drawn.at(i).x(), model.Curve[std::size_t(i)].Frequency);
            QCOMPARE(drawn.at(i).y(), model.Curve[std::size_t(i)].*value);
        }
        VerifyPainted(series, tab);
    }
    tabs->setCurrentWidget(Control<QWidget>("ChartViewExcursion"));
    // The limit line stands at the 12 mm typed as Xmax. The port air chart has a similar level
    // line at 17 m/s.
    QCOMPARE(Series("Xmax", "ChartViewExcursion").Points.at(0).y(), 12.0);
    QVERIFY(Series("Xmax", "ChartViewExcursion").Visible);
    tabs->setCurrentWidget(Control<QWidget>("ChartViewPortVelocity"));
    QCOMPARE(Series("17 m/s", "ChartViewPortVelocity").Points.at(1).y(), 17.0);
    for (const auto &[label, text] : { std::pair { "LabelExcursion", model.PowerTexts.Excursion },
             { "LabelSubsonic", model.PowerTexts.Subsonic },
             { "LabelPortVelocity", model.PowerTexts.PortVelocity },
             { "LabelPortSize", model.PowerTexts.PortSize },
             { "LabelPower", model.PowerTexts.Power }, { "LabelSpl", model.PowerTexts.Spl } }) {
        // An empty text would equal an empty label and pass, so the model has to have something to
        // say first.
        QVERIFY2(!text.empty(), label);
        QCOMPARE(Text(label), BytesToText(text));
    }
    QCOMPARE(Text("LabelInputNotes"), ExpectedInputNotes());
}

void TFormResponseTest::tabsShowOnlyChartsWhoseInputsAreThere_data()
{
    // Each input is written as the edit's name, an equals sign and the text to type; the second
    // column gives the tabs expected in their order.
    QTest::addColumn<QStringList>("inputs"); // edit=text
    QTest::addColumn<QStringList>("tabs");
    const QStringList always { "Level", "Group delay" };
    QTest::newRow("nothing") << QStringList {} << always;
    QTest::newRow("Qes alone") << QStringList { "EditQes=0.45" } << always;
    // The rows build on one another: power with Qes brings SPL and port air, and Sd then adds
    // excursion.
    QTest::newRow("Qes and power") << QStringList { "EditQes=0.45", "EditAmplifierPower=500" }
                                   << QStringList { "Level", "SPL", "Port air", "Group delay" };
    QTest::newRow("and Sd") << QStringList { "EditQes=0.45", "EditAmplifierPower=500",
        "EditSd=480" } << QStringList { "Level", "SPL", "Excursion", "Port air", "Group delay" };
    // Impedance needs Re beside Qes but no amplifier power, so it appears without SPL.
    QTest::newRow("Qes and Re") << QStringList { "EditQes=0.45", "EditRe=4" }
                                << QStringList { "Level", "Group delay", "Impedance" };
    // With Qes unreadable, the other inputs cannot bring a single chart of their own, so the two
    // basic tabs remain.
    QTest::newRow("a Qes that does not read")
        << QStringList { "EditQes=x", "EditAmplifierPower=500", "EditSd=480", "EditRe=4" }
        << always;
}

void TFormResponseTest::tabsShowOnlyChartsWhoseInputsAreThere()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, tabs);
    for (const QString &input : inputs) {
        // Typing happens in the order given, and the redraw may combine several entries; only the
        // final set of tabs is checked.
        const QStringList parts = input.split('=');
        Type(qPrintable(parts[0]), parts[1]);
    }
    QTRY_COMPARE(VisibleTabs(), tabs);
}

void TFormResponseTest::badEntryIsNamedBesideTheFigures_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // a word the note must hold
    QTest::newRow("not a number") << "EditSd"
                                  << "48o"
                                  << "Sd";
    QTest::newRow("zero") << "EditXmax"
                          << "0"
                          << "Xmax";
    QTest::newRow("negative") << "EditAmplifierPower"
                              << "-500"
                              << "power";
    // Qts combines Qes and Qms as parallel quantities, so Qes cannot be smaller than Qts: an entry
    // that reads as a number can still be refused.
    QTest::newRow("Qes below Qts") << "EditQes"
                                   << "0.3"
                                   << "Qes";
    // An empty edit name tells the test to write the order straight into the extras, as the combo
    // box has no entry for 3.
    QTest::newRow("an order the list has not") << ""
                                               << "3"
                                               << "order";
    // 40 dB is the highest limit accepted, so 41 lies just beyond it.
    QTest::newRow("cabin gain beyond 40 dB") << "EditCabinGainLimit"
                                             << "41"
                                             << "gain";
}

void TFormResponseTest::badEntryIsNamedBesideTheFigures()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, named);
    // Starts from complete, valid data, so the one bad entry is the reason for a change in the
    // notes.
    EnterDriverData();
    const QString notesBefore = Text("LabelInputNotes");
    if (edit.isEmpty()) // a hand-edited file
        FDesign->Extras().SetText(Key::SubsonicOrder, TextToBytes(text));
    else
        Type(qPrintable(edit), text);
    // Named in plain words beside the figures; no box (the dialogs would say), no error.
    QTRY_VERIFY(Text("LabelInputNotes") != notesBefore);
    QVERIFY(Control<QLabel>("LabelInputNotes")->isVisible());
    QVERIFY2(Text("LabelInputNotes").contains(named, Qt::CaseInsensitive),
        qPrintable(Text("LabelInputNotes")));
    QCOMPARE(Text("LabelInputNotes"), ExpectedInputNotes());
    QCOMPARE(Text("LabelNote"), "");
    // A bad driver, amplifier or cabin entry does not take the free-space curve away; that depends
    // on the sheet, which is still valid.
    QCOMPARE(Series("Free space").Points.size(), ResponsePointCount);
}

void TFormResponseTest::onlyTheChartInViewIsDrawn()
{
    EnterDriverData();
    auto *tabs = Control<QTabWidget>("TabWidgetCharts");
    // Viewed once and left again, so that the SPL chart has curves that can then be seen to stay
    // as they are.
    tabs->setCurrentWidget(Control<QWidget>("ChartViewSpl"));
    tabs->setCurrentWidget(Control<QWidget>("ChartViewResponse"));
    const QList<QPointF> splBefore = Series("SPL", "ChartViewSpl").Points;
    const QList<QPointF> levelBefore = Series("Free space").Points;

    RunAfterTheBurst([this] { FDesign->Sheet().SetText(EditFs, "30"); });
    const TResponse model = Model();
    QVERIFY(Series("Free space").Points != levelBefore);
    // The hidden chart keeps its old points although the design has changed: drawing it is put off
    // until it is viewed.
    QCOMPARE(Series("SPL", "ChartViewSpl").Points, splBefore);

    // Switching to the tab draws the chart at once from the current model, which is why no wait
    // follows.
    tabs->setCurrentWidget(Control<QWidget>("ChartViewSpl"));
    QCOMPARE(Series("SPL", "ChartViewSpl").Points.at(0).y(), model.Curve.front().SplDb);
    QVERIFY(Series("SPL", "ChartViewSpl").Points != splBefore);
}

// A tab not yet viewed has not made its axes and curves, which the window's first open would pay
// for; viewing it makes them and lays them out at once, so that the curves stand on the plot
// before any event has run.
void TFormResponseTest::aChartMakesItsAxesAndCurvesWhenFirstViewed()
{
    EnterDriverData();
    // Cast here directly, since the Series helper ends the program when a curve does not exist
    // yet, and that absence is what is checked first.
    auto *view = dynamic_cast<const TFrequencyChart *>(Control<QChartView>("ChartViewSpl"));
    QVERIFY(view);
    const QChart *spl = view->chart();
    QVERIFY(spl->axes().isEmpty());
    QVERIFY(spl->series().isEmpty());
    QVERIFY(!view->ShownCurve("SPL"));
    // The plot area of the empty chart is compared below: axes with labels take room, so it
    // changes once they are laid out.
    const QRectF emptyPlot = spl->plotArea();

    Control<QTabWidget>("TabWidgetCharts")->setCurrentWidget(Control<QWidget>("ChartViewSpl"));
    QCOMPARE(spl->axes().size(), 3);
    QVERIFY(!spl->series().isEmpty());
    QVERIFY(spl->plotArea() != emptyPlot);
    const TShownCurve curve = Series("SPL", "ChartViewSpl");
    QVERIFY(curve.Visible);
    QCOMPARE(curve.Points.size(), ResponsePointCount);
    QCOMPARE(curve.Points.front().x(), static_cast<double>(ResponseLowHz));
    // The lowest frequency has to sit on the left edge of the plot. With the layout still pending,
    // the point would have been placed by the old plot area.
    QVERIFY(qAbs(curve.Drawn.front().x() - spl->plotArea().left()) < 1e-6);
    const auto markers = spl->legend()->markers(curve.Legend);
    QVERIFY(!markers.isEmpty() && markers.front()->isVisible());
    VerifyPainted("SPL", "ChartViewSpl");
}

void TFormResponseTest::asCutCurvesShowBesideAsDesigned()
{
    // The port as the sheet has it tunes to 36.5 Hz, not the designed 42.8 Hz.
    const TShownCurve cut = Series("As cut");
    QVERIFY(cut.Visible);
    QCOMPARE(cut.Points.size(), ResponsePointCount);
    QVERIFY(cut.Points != Series("Free space").Points);
    QVERIFY(Series("In the car as cut").Visible);
    // Lighter, in the same colour.
    const QColor designedColour = Series("Free space").Pen.color();
    const QColor cutColour = cut.Pen.color();
    // The hue may differ by 2 degrees, as making a colour lighter rounds its channels.
    QVERIFY(qAbs(cutColour.hue() - designedColour.hue()) <= 2);
    QVERIFY(cutColour.lightness() > designedColour.lightness());
    // One legend entry for both.
    const QLegend *legend = Control<QChartView>("ChartViewResponse")->chart()->legend();
    QVERIFY(legend->markers(cut.Legend).constFirst()->isVisible());
    // The curve in the car as cut is visible but its legend marker is hidden, so a single entry
    // explains the lighter colour.
    QVERIFY(!legend->markers(Series("In the car as cut").Legend).constFirst()->isVisible());

    // Without a port length there is no port as cut to compute, so both lighter curves are hidden
    // while the designed one remains.
    RunAfterTheBurst([this] { FDesign->Sheet().SetText(EditPortLength, ""); });
    QVERIFY(!Series("As cut").Visible);
    QVERIFY(!Series("In the car as cut").Visible);
    QVERIFY(Series("Free space").Visible);
}

void TFormResponseTest::exportsAnImage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("png") << "response.png";
    // The extension is in capitals because the choice of format has to ignore case.
    QTest::newRow("svg") << "response.SVG";
    // A name without an extension is written as PNG, under exactly the name given.
    QTest::newRow("png whatever the name") << "response";
}

void TFormResponseTest::exportsAnImage()
{
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    FImageAnswer = path;
    // click() runs the handler before it returns, so the file can be read on the next lines
    // without waiting.
    Control<QPushButton>("ButtonSaveImage")->click();
    if (fileName.endsWith(".svg", Qt::CaseInsensitive)) {
        QVERIFY(QSvgRenderer(path).isValid());
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(!HoldsAnImage(svg.readAll()));
    } else {
        // The reader reports the format it finds; for the name without an extension it has only
        // the content to go by.
        QCOMPARE(QImageReader(path).format(), "png");
        QVERIFY(!QImage(path).isNull());
    }
}

void TFormResponseTest::proposesAnImageNameOfTheDesignAndChart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("proposal");
    // The proposal is made of the design's name, the tab's name and, for charts that depend on it,
    // the amplifier power. Level, group delay and impedance carry no power.
    QTest::newRow("level") << "Trunk sub"
                           << "ChartViewResponse"
                           << "Trunk sub Level.png";
    QTest::newRow("SPL at the power") << "Trunk sub"
                                      << "ChartViewSpl"
                                      << "Trunk sub SPL 500 W.png";
    QTest::newRow("excursion at the power") << "Trunk sub"
                                            << "ChartViewExcursion"
                                            << "Trunk sub Excursion 500 W.png";
    QTest::newRow("port air at the power") << "Trunk sub"
                                           << "ChartViewPortVelocity"
                                           << "Trunk sub Port air 500 W.png";
    QTest::newRow("impedance, at no power") << "Trunk sub"
                                            << "ChartViewImpedance"
                                            << "Trunk sub Impedance.png";
    // A slash would be read as a folder, so it becomes an underscore in the proposal.
    QTest::newRow("cleaned as Save As cleans") << "Trunk/sub"
                                               << "ChartViewSpl"
                                               << "Trunk_sub SPL 500 W.png";
    // With no design name the proposal starts with "response" in its place.
    QTest::newRow("no name") << ""
                             << "ChartViewGroupDelay"
                             << "response Group delay.png";
}

void TFormResponseTest::proposesAnImageNameOfTheDesignAndChart()
{
    QFETCH(QString, name);
    QFETCH(QString, chart);
    QFETCH(QString, proposal);
    // The image answer stays empty here, so the dialog counts as cancelled: the proposal is
    // recorded and nothing is written.
    FDesign->Sheet().SetText(EditName, TextToBytes(name));
    EnterDriverData();
    auto *tabs = Control<QTabWidget>("TabWidgetCharts");
    // The chart in view decides both what is saved and the name offered.
    tabs->setCurrentWidget(Control<QWidget>(qPrintable(chart)));
    Control<QPushButton>("ButtonSaveImage")->click();
    QCOMPARE(FImageProposal, proposal);
}

void TFormResponseTest::showsAnImageThatCannotBeWritten()
{
    QTemporaryDir folder;
    // The folder "missing" is not created, so the file cannot be either. The error has to give the
    // full path.
    const QString path = folder.filePath("missing/response.png");
    FImageAnswer = path;
    Control<QPushButton>("ButtonSaveImage")->click();
    QCOMPARE(FErrors, std::vector<std::string> { "Cannot create file " + TextToBytes(path) });
    // The expected message is removed, which also lets the check in cleanup show that the
    // cancelled save below reports nothing.
    FErrors.clear();

    FImageAnswer.reset(); // cancelled: nothing to write, nothing to say
    Control<QPushButton>("ButtonSaveImage")->click();
}

void TFormResponseTest::copiesTheDataAsTabSeparatedText()
{
    // Emptied first, so that the wait below cannot be satisfied by text that was there before.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(FWindow.get(), Qt::Key_C, Qt::AltModifier);
    // A button's shortcut clicks it as the eye can follow: a moment later.
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    // The curves, an empty line, then the figures.
    const QStringList parts = QGuiApplication::clipboard()->text().split("\n\n");
    QCOMPARE(parts.size(), 2);
    QStringList lines = parts[0].split('\n');
    QCOMPARE(lines.size(), ResponsePointCount + 1); // header, points
    QCOMPARE(lines.front(), "Frequency (Hz)\tFree space (dB)\tIn the car (dB)\tGroup delay (ms)");
    QVERIFY(parts[1].startsWith("Figure\tValue\tUnit\n"));
    QVERIFY(parts[1].contains("\nF3 in free space\t"));
    // No amplifier or driver data have been entered yet, so the figure is left out of the table;
    // the end of the test finds it once they are there.
    QVERIFY(!parts[1].contains("Largest amplifier power"));
    const QStringList first = lines[1].split('\t');
    QCOMPARE(first.size(), 4);
    QCOMPARE(first[0], "10.00");
    // The copied values are the chart's own points, rounded to two decimals.
    QCOMPARE(first[1], QString::number(Series("Free space").Points.at(0).y(), 'f', 2));
    QCOMPARE(first[2], QString::number(Series("In the car").Points.at(0).y(), 'f', 2));
    QVERIFY(lines[ResponsePointCount].startsWith("200.00\t"));

    // With the driver data, every column.
    EnterDriverData();
    // click() acts at once, unlike the shortcut above, so the clipboard is read without a wait.
    Control<QPushButton>("ButtonCopyData")->click();
    lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.front(),
        "Frequency (Hz)\tFree space (dB)\tIn the car (dB)\tSPL (dB)\tSPL in the car (dB)\t"
        "Cone excursion (mm)\tPort air velocity (m/s)\tGroup delay (ms)\tImpedance (ohm)");
    // The clipboard has to match the model's text as a whole, the same text that goes into a saved
    // file.
    QCOMPARE(QGuiApplication::clipboard()->text(), BytesToText(ResponseDataText(Model(), '.')));
    QVERIFY(QGuiApplication::clipboard()->text().contains("\nLargest amplifier power\t"));
}

void TFormResponseTest::savesTheDataAsATsvFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("golf.tsv");
    FDataAnswer = path;
    Control<QPushButton>("ButtonSaveData")->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::string first = ResponseDataText(Model(), '.');
    QCOMPARE(file.readAll().toStdString(), first);

    // Saved again over it in one step, as a design is: a reader of the old file keeps all of it.
    RunAfterTheBurst([this] { FDesign->Sheet().SetText(EditFs, "30"); });
    // The two versions have to differ, or the old and the new file could not be told apart below.
    QVERIFY(ResponseDataText(Model(), '.') != first);
    Control<QPushButton>("ButtonSaveData")->click();
    // The handle opened before the second save is at the end of the file and is wound back. It
    // still delivers the old text, which shows that the file was replaced and not overwritten in
    // place.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll().toStdString(), first);
    // Opened anew by its name, the path leads to the new content.
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll().toStdString(), ResponseDataText(Model(), '.'));
    // No temporary file may be left beside the saved one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "golf.tsv" });

    const QString missing = folder.filePath("missing/golf.tsv");
    FDataAnswer = missing;
    Control<QPushButton>("ButtonSaveData")->click();
    QCOMPARE(FErrors, std::vector<std::string> { "Cannot create file " + TextToBytes(missing) });
    FErrors.clear();

    // A cancelled dialog writes nothing and reports nothing, which cleanup confirms.
    FDataAnswer.reset(); // cancelled
    Control<QPushButton>("ButtonSaveData")->click();
}

// The open design saved with another Fc, and with or without the driver and amplifier data.
void TFormResponseTest::SaveVariant(const QString &fileName, const char *fc, bool withDriver) const
{
    // Works on a design of its own, so the open one and its window are not touched.
    TDesign variant;
    TDesignSheet &sheet = variant.Sheet();
    // The same separator is passed when the tests read such a file back to compute its response.
    sheet.SetDecimalSeparator('.');
    for (const TFieldInfo &info : SheetFields())
        sheet.SetText(info.Field, FDesign->Sheet().Text(info.Field));
    // Set after the copy, which would otherwise put the open design's Fc back.
    sheet.SetText(EditFc, fc);
    // The extras are not copied from the open design: either these five values are written or
    // none, which decides whether the file can bring the SPL, excursion, port air and impedance
    // charts.
    if (withDriver)
        for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
                 { Key::Re, "4" }, { Key::Qes, "0.45" }, { Key::AmplifierPower, "500" } })
            variant.Extras().SetText(key, text);
    SaveDesignFile(variant, QFile::encodeName(fileName).toStdString());
}

void TFormResponseTest::Compare(const QString &fileName)
{
    // The answer has to be in place before the click, since the click opens the file dialog and
    // reads it. It stays set until the next comparison.
    FOpenAnswer = fileName;
    QTest::mouseClick(Control<QPushButton>("ButtonCompare"), Qt::LeftButton);
}

QStringList TFormResponseTest::ComparedNames() const
{
    QStringList names;
    auto *list = Control<QListWidget>("ListCompared");
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QStringList TFormResponseTest::VisibleSeries(const char *chart) const
{
    // A chart can hold series that are hidden at the moment, so just the visible ones are listed,
    // by the names the series carry.
    QStringList names;
    for (QAbstractSeries *series : Control<QChartView>(chart)->chart()->series())
        if (series->isVisible())
            names << series->name();
    return names;
}

void TFormResponseTest::comparedDesignsAreDrawnDashedOnEveryChart()
{
    QTemporaryDir folder;
    const QString low = folder.path() + "/Low tuning.txt";
    const QString same = folder.path() + "/Same box.txt";
    // One file has another tuning and driver data; the other keeps the open design's Fc of 42.84
    // and has none. So the first differs on the charts, and the second coincides with the open
    // design but lacks curves.
    SaveVariant(low, "35", true);
    SaveVariant(same, "42.84", false);
    const QStringList ownTabs = VisibleTabs();
    QCOMPARE(ownTabs, QStringList({ "Level", "Group delay" }));
    Compare(low);
    Compare(same);
    // A compared design goes by its file name without folder and extension.
    QCOMPARE(ComparedNames(), QStringList({ "Low tuning", "Same box" }));

    // The driver data of one compared design bring every chart, each with its curves.
    auto *tabs = Control<QTabWidget>("TabWidgetCharts");
    QCOMPARE(VisibleTabs().size(), 6);
    // Read from the file apart from the window, as a reference for the curve drawn further down.
    const TResponse lowResponse = SavedDesignResponse(QFile::encodeName(low).toStdString(), '.');
    for (const char *chart : { "ChartViewResponse", "ChartViewSpl", "ChartViewExcursion",
             "ChartViewPortVelocity", "ChartViewGroupDelay", "ChartViewImpedance" }) {
        // Brought into view first, since the curves of a chart are made and renewed when it is
        // viewed.
        tabs->setCurrentWidget(Control<QWidget>(chart));
        const TShownCurve lowSeries = Series("Low tuning", chart);
        QVERIFY2(lowSeries.Visible, chart);
        QCOMPARE(lowSeries.Points.size(), ResponsePointCount);
        QCOMPARE(lowSeries.Pen.style(), Qt::DashLine);
        const QLegend *legend = Control<QChartView>(chart)->chart()->legend();
        QVERIFY2(legend->markers(lowSeries.Legend).constFirst()->isVisible(), chart);
        // Under a chart the design without driver data cannot be on, a note names it.
        const bool sameBoxDrawn = std::string_view(chart) == "ChartViewResponse" ||
            std::string_view(chart) == "ChartViewGroupDelay";
        // Level and group delay need no driver data, so both designs are on those two charts and
        // the note is empty there.
        QCOMPARE(Text("LabelNotOnThisChart"),
            sameBoxDrawn ? QString()
                         : "Same box is not on this chart: it lacks the driver or amplifier "
                           "values it needs.");
        QCOMPARE(Control<QLabel>("LabelNotOnThisChart")->isVisible(), !sameBoxDrawn);
    }
    QCOMPARE(Series("Low tuning", "ChartViewImpedance").Points.at(0).y(),
        lowResponse.Curve.front().ImpedanceOhm);
    // The same box as the open one, dashed over its free-space curve; without driver data it
    // has no SPL.
    QCOMPARE(Series("Same box").Points, Series("Free space").Points);
    const QColor sameBoxColour = Series("Same box").Pen.color();
    QVERIFY(sameBoxColour != Series("Low tuning").Pen.color());
    QVERIFY(!VisibleSeries("ChartViewSpl").contains("Same box"));

    // Removed, a design leaves every chart; the open design's own tabs come back.
    Control<QListWidget>("ListCompared")->setCurrentRow(0);
    QTest::mouseClick(Control<QPushButton>("ButtonRemoveCompared"), Qt::LeftButton);
    QCOMPARE(ComparedNames(), QStringList({ "Same box" }));
    QCOMPARE(VisibleTabs(), ownTabs);
    QVERIFY(!Control<QLabel>("LabelNotOnThisChart")->isVisible());
    tabs->setCurrentWidget(Control<QWidget>("ChartViewResponse"));
    QVERIFY(!VisibleSeries("ChartViewResponse").contains("Low tuning"));
    QVERIFY(VisibleSeries("ChartViewResponse").contains("Same box"));
    // "Same box" moves up from the second row to the first, but its colour belongs to the design
    // and not to the row.
    QCOMPARE(Series("Same box").Pen.color(), sameBoxColour); // it keeps its colour

    // Up to four at once.
    for (const char *name : { "/a.txt", "/b.txt", "/c.txt" }) {
        // Three more join the one left, which makes four.
        SaveVariant(folder.path() + name, "40", false);
        Compare(folder.path() + name);
    }
    QCOMPARE(ComparedNames(), QStringList({ "Same box", "a", "b", "c" }));
    QStringList colours;
    for (const char *name : { "Same box", "a", "b", "c" })
        colours << Series(name).Pen.color().name();
    // With duplicates removed, four colours still have to remain: each compared design has its
    // own.
    colours.removeDuplicates();
    QCOMPARE(colours.size(), 4);
    // At four the button is disabled, so a fifth cannot be asked for.
    QVERIFY(!Control<QPushButton>("ButtonCompare")->isEnabled());
    // With four names more, the legend still shows every entry whole.
    HandleEverything(); // the legend lays its entries out in posted events
    const QChartView *level = Control<QChartView>("ChartViewResponse");
    // The scene also holds the axes' texts, so items outside the legend are passed over. Three
    // dots at the end mark a name that was cut.
    for (const QGraphicsItem *item : level->scene()->items())
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
            text && level->chart()->legend()->isAncestorOf(text))
            QVERIFY2(!text->toPlainText().endsWith("..."), qPrintable(text->toPlainText()));
}

void TFormResponseTest::aComparedDesignThatDoesNotReadChangesNothing()
{
    QTemporaryDir folder;
    const QString good = folder.path() + "/good.txt";
    SaveVariant(good, "38", false);
    Compare(good);
    // The points and the sheet's texts are kept so that each failure below can be shown to have
    // changed neither.
    const QList<QPointF> drawn = Series("good").Points;
    // Filled in the order of SheetFields and read back below by the field's enum value, so the two
    // orders have to agree.
    std::vector<std::string> texts;
    for (const TFieldInfo &info : SheetFields())
        texts.push_back(FDesign->Sheet().Text(info.Field));
    // A design that reads but has nothing to draw: the reset sheet's, without a driver.
    const QString empty = folder.path() + "/empty.txt";
    // The file is valid and can be read; it fails later, because without Vas there is no response
    // to draw. The message is made of the design's name and the note the window would show.
    SaveDesignFile(TDesign(), QFile::encodeName(empty).toStdString());
    const QString missing = folder.path() + "/missing.txt";

    struct TFailure {
        QString FileName;
        std::string Message;
    };
    const TFailure failures[] = {
        { missing, "Cannot open file " + TextToBytes(missing) },
        { empty, "empty has no curves to compare: Enter Vas to see the response" },
    };
    for (const TFailure &failure : failures) {
        Compare(failure.FileName);
        QCOMPARE(FErrors, std::vector<std::string> { failure.Message });
        FErrors.clear();
        // After a failure the list still holds just the design that was read before.
        QCOMPARE(ComparedNames(), QStringList({ "good" }));
        QCOMPARE(Series("good").Points, drawn);
        for (const TFieldInfo &info : SheetFields())
            QCOMPARE(
                FDesign->Sheet().Text(info.Field), texts[static_cast<std::size_t>(info.Field)]);
    }

    // Gone since it was compared: asked for again, it stays drawn as it was read.
    QVERIFY(QFile::remove(good));
    Compare(good);
    QCOMPARE(FErrors, std::vector<std::string> { "Cannot open file " + TextToBytes(good) });
    FErrors.clear();
    QCOMPARE(ComparedNames(), QStringList({ "good" }));
    QCOMPARE(Series("good").Points, drawn);
}

void TFormResponseTest::aDesignComparedAgainIsReadAfreshInItsPlace()
{
    QTemporaryDir folder;
    const QString second = folder.path() + "/second.txt";
    SaveVariant(folder.path() + "/first.txt", "38", false);
    // Two designs are compared so that the position of the second can be checked, as well as its
    // presence.
    SaveVariant(second, "46", false);
    Compare(folder.path() + "/first.txt");
    Compare(second);
    const QList<QPointF> before = Series("second").Points;
    const QColor colour = Series("second").Pen.color();

    // The same path is written again with another Fc; the window still shows the old one until the
    // file is compared again.
    SaveVariant(second, "35", false);
    Compare(second);
    // Comparing the same file again renews its entry: the list keeps two names in their order, and
    // the colour stays, while the points change.
    QCOMPARE(ComparedNames(), QStringList({ "first", "second" }));
    QCOMPARE(Series("second").Pen.color(), colour);
    QVERIFY(Series("second").Points != before);
    // The new curve has to come from the file as it is now, so it is checked against an
    // independent reading.
    const TResponse reread = SavedDesignResponse(QFile::encodeName(second).toStdString(), '.');
    QCOMPARE(Series("second").Points.at(0).y(), reread.Curve.front().FreeSpaceDb);
}

// On a screen with room for the window's own size, as on most desktops: a smaller one shrinks
// the window to fit, and the charts with it.
int main(int argc, char *argv[])
{
    // The screen description lies beside the source file and is found through the path the
    // compiler was given, so that path has to be valid when the test runs.
    const QByteArray screen = QFile::encodeName(
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath("form_response_test.json"));
    // Set before the QApplication is constructed, which is when Qt chooses and loads its platform
    // plugin. The offscreen platform takes its screen from the named file.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    QApplication application(argc, argv);
    TFormResponseTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "form_response_test.moc"

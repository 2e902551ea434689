// No window opens larger than the screen's available area or partly off it, whatever its own
// size asks for. The screen is that of 1600 x 1000 pixels at a scale of two, 800 x 500.
#include "design/design.h"
#include "sheet/design_sheet.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/appearance.h"
#include "ui/build_window/form_build.h"
#include "ui/dialogs.h"
#include "ui/help/form_help.h"
#include "ui/main_window/form_main.h"
#include "ui/response_window/form_response.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// The result is in global coordinates, as frameGeometry() is, so the two compare directly. It is
// asked anew at each call, since a window that moves may change screens.
QRect Available(const QWidget &window)
{
    return window.screen()->availableGeometry();
}

// The application's font for as long as it lives, the reference one again afterwards.
struct TApplicationFont {
    // The font must be set before a window is built for that window to be laid out with it from
    // the start. The destructor puts back ReferenceFont(), not whatever font was set before.
    explicit TApplicationFont(const QFont &font) { QApplication::setFont(font); }
    ~TApplicationFont() { QApplication::setFont(ReferenceFont()); }
};

} // namespace

// Qt Test runs initTestCase once, before the other slots, which follow in the order declared. The
// slot ending in _data is not a test of its own: it supplies the rows for the slot of the same
// name without the ending.
class TScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void LargeWindowShrinksIntoTheScreen();
    void WindowOffTheEdgeMovesIn();
    void ResponseWindowOpensWithItsButtonsOnTheScreen();
    void BuildWindowOpensWithItsButtonsOnTheScreen();
    void HelpWindowOpensWithinTheScreen();
    void MainWindowTooLargeForTheScreenBringsEachFieldIntoView_data();
    void MainWindowTooLargeForTheScreenBringsEachFieldIntoView();
};

void TScreenFitTest::initTestCase()
{
    PinAppearance();
}

void TScreenFitTest::LargeWindowShrinksIntoTheScreen()
{
    QWidget window;
    // Three times the area in each direction, 2400 x 1500 if all of 800 x 500 is available. The
    // call below comes before show(), so the fit has to hold for a window not yet on the screen.
    window.resize(Available(window).size() * 3);
    KeepWithinScreen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(Available(window).contains(window.frameGeometry()));
}

void TScreenFitTest::WindowOffTheEdgeMovesIn()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With an area of 800 x 500 at the origin, bottomRight() is (799, 499) and the window goes to
    // (699, 449), so only about 100 x 50 of its 300 x 200 stays in view.
    window.move(Available(window).bottomRight() - QPoint(100, 50));
    // Without this check the test would also pass if the move had never taken the window off the
    // screen.
    QVERIFY(!Available(window).contains(window.frameGeometry()));
    KeepWithinScreen(window);
    QVERIFY(Available(window).contains(window.frameGeometry()));
    // The window already fits by size, so it may only be moved, not shrunk.
    QCOMPARE(window.size(), QSize(300, 200));
}

namespace {

// Its own size would not fit; shown, all of it and its buttons are on the screen.
void VerifyOpensWithItsButtonsOnTheScreen(QWidget &window)
{
    // The window must be too large in at least one direction before it is shown, or the checks
    // below would prove nothing.
    QVERIFY(
        window.width() > Available(window).width() || window.height() > Available(window).height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(Available(window).contains(window.frameGeometry()));
    // The frame being on the screen does not settle it: a child can lie beyond the edge of its
    // window. The search takes in buttons at any depth, and each is mapped to global coordinates
    // to compare with the screen.
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QRect available = Available(window);
        QVERIFY2(available.contains(onScreen),
            qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves %6x%7")
                           .arg(button->objectName())
                           .arg(onScreen.x())
                           .arg(onScreen.y())
                           .arg(onScreen.width())
                           .arg(onScreen.height())
                           .arg(available.width())
                           .arg(available.height())));
    }
}

} // namespace

void TScreenFitTest::ResponseWindowOpensWithItsButtonsOnTheScreen()
{
    // The design and the dialogs are declared before the window, so they are destroyed after it.
    TDesign design;
    const TDialogs dialogs = QuietDialogs();
    TFormResponse window(design, dialogs, [] {});
    VerifyOpensWithItsButtonsOnTheScreen(window);
}

void TScreenFitTest::BuildWindowOpensWithItsButtonsOnTheScreen()
{
    TDesign design;
    const TDialogs dialogs = QuietDialogs();
    TFormBuild window(design, dialogs, [] { return TResponsePrint(); });
    VerifyOpensWithItsButtonsOnTheScreen(window);
}

void TScreenFitTest::HelpWindowOpensWithinTheScreen()
{
    const TDialogs dialogs = QuietDialogs();
    // The document is found from this source's own path, two folders up and then down into
    // resources.
    const QString document =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../resources/Ventora.rtf");
    TFormHelp window(dialogs, document);
    // KeepWithinScreen is not called here, so the window has to come within the screen through
    // ShowHelp() alone.
    window.resize(Available(window).size() * 2);
    window.ShowHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(Available(window).contains(window.frameGeometry()));
}

void TScreenFitTest::MainWindowTooLargeForTheScreenBringsEachFieldIntoView_data()
{
    QTest::addColumn<int>("pixelSize"); // the reference font's is 11
    QTest::addColumn<bool>("scrollsAcross");
    QTest::newRow("too tall") << 16 << false;
    QTest::newRow("too tall and too wide") << 22 << true;
}

// A larger font on this small screen: the window stays within the screen, scrolls only the way
// it does not fit, and Tab brings every control into view in turn, none of it cut off.
void TScreenFitTest::MainWindowTooLargeForTheScreenBringsEachFieldIntoView()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, scrollsAcross);
    QFont larger = ReferenceFont();
    larger.setPixelSize(pixelSize);
    // Declared before the window, so the window is built with the larger font and is gone before
    // the reference font returns, even when a failed check leaves the test early.
    const TApplicationFont font(larger);
    const TDialogs dialogs = QuietDialogs();
    TFormMain window(dialogs);
    window.show();
    // Being exposed is not enough here: the Tab keys below need a focus widget, which only an
    // active window gives.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(Available(window).contains(window.frameGeometry()));
    const QList<QScrollBar *> bars = window.findChildren<QScrollBar *>();
    // True if at least one scroll bar of that orientation is visible anywhere in the window; bars
    // that exist but are hidden do not count.
    const auto shown = [&bars](Qt::Orientation orientation) {
        return std::any_of(bars.begin(), bars.end(), [orientation](QScrollBar *bar) {
            return bar->orientation() == orientation && bar->isVisible();
        });
    };
    QVERIFY(shown(Qt::Vertical));
    QCOMPARE(shown(Qt::Horizontal), scrollsAcross);
    QStringList reached;
    // Each pass checks the focused control and then presses Tab, so the first one checked is that
    // focused on opening, and the 17th is reached after 16 Tabs.
    for (int i = 0; i < 17; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        reached << focused->objectName();
        // visibleRegion() leaves out what a parent clips, so it equals the whole rectangle only
        // when the control is scrolled fully into view.
        QVERIFY2(focused->visibleRegion() == QRegion(focused->rect()),
            qPrintable(focused->objectName()));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(reached.size(), 17);
    // A control added to or taken from the tab order ahead of this button changes the 17 passes
    // needed to end on it.
    QCOMPARE(reached.constLast(), QStringLiteral("ButtonRecalc"));
}

int main(int argc, char *argv[])
{
    const QByteArray screen = QFile::encodeName(
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath("screen_fit_test.json"));
    // QApplication loads its platform plugin when constructed, so the variable must be set before
    // that. This is why the file has its own main instead of QTEST_MAIN.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen);
    QApplication application(argc, argv);
    TScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "screen_fit_test.moc"

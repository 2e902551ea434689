// The response, build, driver library and fit windows on a small screen, on a screen at a scale of
// two and under a large desktop font: each opens within its screen with every button on it,
// shows each text whole, and lets Tab and Shift+Tab leave its tables.
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "sheet/design_sheet.h"
#include "tests/core/twelve_inch_sheet.h"
#include "tests/ui/on_screen.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/appearance.h"
#include "ui/build_window/form_build.h"
#include "ui/dialogs.h"
#include "ui/driver_library/driver_library_factory.h"
#include "ui/fit_window/fit_window_factory.h"
#include "ui/response_window/form_response.h"
#include "ui/screen_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

using enum TField;
namespace Key = DesignExtraKey;

namespace {

enum class TWindowKind { Response, ResponseWithSealed, Build, DriverLibrary, Fit };

// The screens of window_fit_test.json, by their names there: the offscreen platform lists them
// in an order of its own.
enum TScreenIndex { SmallScreen, ScaledScreen, Desktop };
const char *const ScreenNames[] = { "small laptop", "desktop at scale 2", "desktop" };

QScreen *TestScreen(int index)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(ScreenNames[index]))
            return screen;
    return nullptr;
}

// A consistent driver, one whose values contradict each other and a file that does not read.
const std::pair<const char *, QByteArray> DriverFiles[] = {
    { "w12.wdr",
        "[Driver]\nBrand=Acme Audio Systems\nModel=W12 Competition\nFs=28.5\nQts=0.38\n"
        "Qes=0.41\nQms=5\nVas=0.0566\nSd=0.05067\nXmax=0.0125\nRe=3.6\nPe=500\nDVol=0.0031\n"
        "Outer=0.31\n" },
    { "b10.wdr", "[Driver]\nBrand=Bolt\nModel=B10\nFs=35\nQts=0.5\nQes=0.4\nQms=4\nVas=0.03\n" },
    { "broken.wdr", "[Driver]\nFs 30\n" }
};

// The application's font for as long as it lives, the reference one again afterwards.
struct TApplicationFont {
    explicit TApplicationFont(int pointSize)
    {
        if (pointSize == 0)
            return;
        // Debian's desktop font, wider than the reference one's metrics.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~TApplicationFont() { QApplication::setFont(ReferenceFont()); }
};

QString Describe(const QWidget &widget, const QRect &rect)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(widget.objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QRect OnScreenRect(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

} // namespace

class TWindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OpensWithEverythingWholeOnTheScreen_data();
    void OpensWithEverythingWholeOnTheScreen();
    void OpensBesideTheMainWindow_data();
    void OpensBesideTheMainWindow();
    void TabLeavesTheTable_data();
    void TabLeavesTheTable();

private:
    std::unique_ptr<QWidget> MakeWindow(TWindowKind kind);
    static void VerifyButtonsOnTheScreen(QWidget &window);
    static void VerifyLabelsWhole(QWidget &window);
    static void VerifyNoSideScrolling(QWidget &window);
    static void VerifyTabsAndLegendsWhole(QWidget &window);

    QTemporaryDir FLibrary;
    std::unique_ptr<TDesign> FDesign;
    TDialogs FDialogs;
};

void TWindowFitTest::initTestCase()
{
    PinAppearance();
    QCOMPARE(QGuiApplication::screens().size(), 3);
    for (int screen : { SmallScreen, ScaledScreen, Desktop })
        QVERIFY2(TestScreen(screen), ScreenNames[screen]);
    QVERIFY(FLibrary.isValid());
    for (const auto &[name, bytes] : DriverFiles) {
        QFile file(FLibrary.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
}

// The 12-inch example with its driver and amplifier: every figure, check and chart has a text.
void TWindowFitTest::init()
{
    FDesign = std::make_unique<TDesign>();
    TypeTwelveInch(FDesign->Sheet());
    for (const auto &[field, text] : { std::pair { EditPortDiameter, "10" },
             { EditPortLength, "20" }, { EditThickness, "1.9" }, { EditTotalVolume, "75" } })
        FDesign->Sheet().SetText(field, text);
    for (const auto &[key, text] :
        { std::pair { Key::Sd, "480" }, { Key::Qes, "0.45" }, { Key::Xmax, "12" },
            { Key::Re, "3.6" }, { Key::AmplifierPower, "500" }, { Key::SubsonicOrder, "2" } })
        FDesign->Extras().SetText(key, text);
    FDialogs = QuietDialogs();
}

void TWindowFitTest::cleanup()
{
    FDesign.reset();
}

std::unique_ptr<QWidget> TWindowFitTest::MakeWindow(TWindowKind kind)
{
    switch (kind) {
    case TWindowKind::Response:
        return std::make_unique<TFormResponse>(*FDesign, FDialogs, [] {});
    case TWindowKind::ResponseWithSealed: {
        // The sealed box's entry in every legend, on top of the design's own.
        auto window = std::make_unique<TFormResponse>(*FDesign, FDialogs, [] {});
        window->findChild<QCheckBox *>("CheckBoxSealed")->setChecked(true);
        return window;
    }
    case TWindowKind::Build:
        return std::make_unique<TFormBuild>(*FDesign, FDialogs, [] { return TResponsePrint(); });
    case TWindowKind::DriverLibrary:
        return std::unique_ptr<QWidget>(MakeDriverLibraryWindow(
            *FDesign, FDialogs, QFile::encodeName(FLibrary.path()).toStdString()));
    case TWindowKind::Fit:
        return std::unique_ptr<QWidget>(MakeFitWindow(*FDesign, FDialogs));
    }
    return nullptr;
}

void TWindowFitTest::OpensWithEverythingWholeOnTheScreen_data()
{
    QTest::addColumn<TWindowKind>("kind");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("pointSize"); // 0: the reference font
    // At 16 pt a 1024 x 600 screen holds what 640 x 375 hold at the reference font: the window,
    // its buttons and labels still fit, but a chart's legend or the cut list may not be whole.
    QTest::addColumn<bool>("contentWhole");
    const std::pair<const char *, TWindowKind> windows[] = { { "response", TWindowKind::Response },
        { "response with the sealed box", TWindowKind::ResponseWithSealed },
        { "build", TWindowKind::Build }, { "driver library", TWindowKind::DriverLibrary },
        { "fit", TWindowKind::Fit } };
    for (const auto &[name, kind] : windows) {
        QTest::addRow("%s on 1024 x 600", name) << kind << int(SmallScreen) << 0 << true;
        QTest::addRow("%s at Debian's 9 pt on 1024 x 600", name)
            << kind << int(SmallScreen) << 9 << true;
        QTest::addRow("%s at scale 2", name) << kind << int(ScaledScreen) << 0 << true;
        QTest::addRow("%s at 16 pt", name) << kind << int(Desktop) << 16 << true;
        QTest::addRow("%s at 16 pt on 1024 x 600", name) << kind << int(SmallScreen) << 16 << false;
    }
}

void TWindowFitTest::OpensWithEverythingWholeOnTheScreen()
{
    QFETCH(TWindowKind, kind);
    QFETCH(int, screen);
    QFETCH(int, pointSize);
    QFETCH(bool, contentWhole);
    const TApplicationFont font(pointSize);
    std::unique_ptr<QWidget> window = MakeWindow(kind);
    QScreen *target = TestScreen(screen);
    QVERIFY(target);
    // Sized within the screen before it is moved there, as the main window does, so that it does
    // not reach onto the next screen.
    window->setScreen(target);
    KeepWithinScreen(*window);
    window->move(target->availableGeometry().topLeft());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    HandleEverything();
    QCOMPARE(window->screen(), target);
    QVERIFY2(target->availableGeometry().contains(window->frameGeometry()),
        qPrintable(Describe(*window, window->frameGeometry())));
    VerifyButtonsOnTheScreen(*window);
    VerifyLabelsWhole(*window);
    if (!contentWhole)
        return;
    VerifyNoSideScrolling(*window);
    VerifyTabsAndLegendsWhole(*window);
}

// Whole, and not scrolled out of view either.
void TWindowFitTest::VerifyButtonsOnTheScreen(QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&window))
            continue;
        const QRect onScreen = OnScreenRect(*button);
        QVERIFY2(available.contains(onScreen), qPrintable(Describe(*button, onScreen)));
        QVERIFY2(button->visibleRegion() == QRegion(button->rect()),
            qPrintable(Describe(*button, onScreen)));
        QVERIFY2(button->width() >= button->minimumSizeHint().width(),
            qPrintable(Describe(*button, onScreen)));
    }
}

// A one-line label as wide as its text, a wrapped one as tall as its lines at its width.
void TWindowFitTest::VerifyLabelsWhole(QWidget &window)
{
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        if (label->hasHeightForWidth())
            QVERIFY2(room.height() >= label->heightForWidth(room.width()),
                qPrintable(Describe(*label, label->geometry())));
        else if (!label->wordWrap())
            QVERIFY2(room.width() >= label->fontMetrics().horizontalAdvance(label->text()),
                qPrintable(Describe(*label, label->geometry()) + " " + label->text()));
    }
}

// The columns scroll down, where the window is too short, never across.
void TWindowFitTest::VerifyNoSideScrolling(QWidget &window)
{
    for (QScrollArea *area : window.findChildren<QScrollArea *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractItemView *>(area))
            continue;
        QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(area->objectName()));
    }
}

// Every tab's caption in its bar, and each chart's legend with every entry whole.
void TWindowFitTest::VerifyTabsAndLegendsWhole(QWidget &window)
{
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        const QTabBar *bar = tabs->tabBar();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab))
                continue;
            QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(tabs->tabText(tab)));
            tabs->setCurrentIndex(tab);
            HandleEverything(); // the legend lays its entries out in posted events
            const auto *view = qobject_cast<QChartView *>(tabs->currentWidget());
            if (!view)
                continue;
            for (const QGraphicsItem *item : view->scene()->items())
                if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
                    text && text->isVisible() && view->chart()->legend()->isAncestorOf(text))
                    QVERIFY2(!text->toPlainText().endsWith("..."),
                        qPrintable(tabs->tabText(tab) + ": " + text->toPlainText()));
        }
    }
}

// A 400 px wide window goes right of the main window where it has room, else left of it, else to
// the screen's edge on the side with more room; each main window's edges are given from the
// available area's left and right edges.
void TWindowFitTest::OpensBesideTheMainWindow_data()
{
    QTest::addColumn<int>("fromLeft"); // of the main window's left edge from the area's
    QTest::addColumn<int>("fromRight"); // of its right edge from the area's
    QTest::addColumn<QString>("expected");
    QTest::newRow("room to the right") << 0 << 500 << "right of it";
    QTest::newRow("room to the left only") << 500 << 0 << "left of it";
    QTest::newRow("room on neither side, more on the right") << 100 << 150 << "at the right edge";
    QTest::newRow("room on neither side, more on the left") << 150 << 100 << "at the left edge";
}

void TWindowFitTest::OpensBesideTheMainWindow()
{
    QFETCH(int, fromLeft);
    QFETCH(int, fromRight);
    QFETCH(QString, expected);
    QWidget main;
    main.setScreen(TestScreen(SmallScreen));
    const QRect area = main.screen()->availableGeometry();
    main.setGeometry(QRect(QPoint(area.left() + fromLeft, area.top() + 50),
        QPoint(area.right() - fromRight, area.top() + 450)));
    QWidget window;
    window.resize(400, 300);
    PlaceBeside(window, main);
    // Before it is shown the window has no frame yet; it is placed for the 4 px border a window
    // manager adds each side, so its frame will be 408 px wide.
    constexpr int FrameWidth = 400 + 2 * 4;
    const QRect frame = window.frameGeometry();
    const QRect beside = main.frameGeometry();
    if (expected == "right of it")
        QCOMPARE(frame.left(), beside.right() + 1);
    else if (expected == "left of it")
        QCOMPARE(frame.left() + FrameWidth, beside.left());
    else if (expected == "at the right edge")
        QCOMPARE(frame.left() + FrameWidth, area.right() + 1);
    else
        QCOMPARE(frame.left(), area.left());
    QCOMPARE(frame.top(), beside.top());
}

void TWindowFitTest::TabLeavesTheTable_data()
{
    QTest::addColumn<TWindowKind>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::newRow("cut list, Tab") << TWindowKind::Build << "TableCutList" << int(Qt::Key_Tab);
    QTest::newRow("cut list, Shift+Tab")
        << TWindowKind::Build << "TableCutList" << int(Qt::Key_Backtab);
    QTest::newRow("driver list, Tab")
        << TWindowKind::DriverLibrary << "TreeDrivers" << int(Qt::Key_Tab);
    QTest::newRow("driver list, Shift+Tab")
        << TWindowKind::DriverLibrary << "TreeDrivers" << int(Qt::Key_Backtab);
}

void TWindowFitTest::TabLeavesTheTable()
{
    QFETCH(TWindowKind, kind);
    QFETCH(QString, table);
    QFETCH(int, key);
    std::unique_ptr<QWidget> window = MakeWindow(kind);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *view = window->findChild<QAbstractItemView *>(table);
    QVERIFY(view);
    HandleEverything();
    QVERIFY(view->model()->rowCount() > 1);
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(0, 0));
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(
        view, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QTRY_VERIFY(!view->hasFocus());
    QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
}

int main(int argc, char *argv[])
{
    const QByteArray screens = QFile::encodeName(
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath("window_fit_test.json"));
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    QApplication application(argc, argv);
    TWindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_fit_test.moc"

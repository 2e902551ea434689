// A figure label paints its new text whole and leaves the figures beside it alone, and what the
// window then shows is what a full paint of the new text shows.
#include "tests/ui/on_screen.h"
#include "ui/appearance.h"
#include "ui/response_window/figure_label.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <string>

namespace {

// The rows about wrapping depend on this width: a much wider label would hold their texts on one
// line, and nothing would move between lines.
constexpr int LabelWidth = 220;

// Characters 18 and 19 are the digits of 25, and one test replaces the second by its index.
// Rewording the text before them means changing that index too.
const std::string PortAir =
    "Port air peaks at 25 m/s at 34 Hz: above 17 m/s, the port will be heard";

// Every paint a widget gets, in its own coordinates.
class TPaintRecorder : public QObject {
public:
    explicit TPaintRecorder(QWidget &widget) { widget.installEventFilter(this); }

    QRegion Painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The regions are united, so several small paints count the same as one large one, and an
        // empty result means that nothing was painted.
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(event)->region();
        // False passes the event on, so the widget still paints itself as usual.
        return false;
    }
};

// A column like the response window's: a figure with another one below it.
struct TFigureColumn {
    QWidget Window;
    // Made without a parent: adding the labels to the layout hands them to Window, which deletes
    // them along with itself.
    TFigureLabel *Figure = new TFigureLabel("LabelFigure", LabelWidth);
    TFigureLabel *Below = new TFigureLabel("LabelBelow", LabelWidth);

    TFigureColumn()
    {
        auto *layout = new QVBoxLayout(&Window);
        layout->addWidget(Figure);
        layout->addWidget(Below);
        // Takes up the spare height, so that it does not go into the labels.
        layout->addStretch();
        Below->ShowFigure("In the car at 500 W: 124.7 dB at the tuning (36.9 Hz)");
    }

    // The window shown and painted with the figure's first text.
    bool ShownWith(const std::string &text)
    {
        Figure->ShowFigure(text);
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window))
            return false;
        // Finishes the first paint, so that a recorder installed afterwards hears only what the
        // next ShowFigure causes.
        HandleEverything();
        return true;
    }

    // What the window's backing store holds, against a paint of the whole window afresh.
    void VerifyShownAsPaintedAfresh()
    {
        // Taken before the window is painted again, so that the second paint cannot touch up the
        // stale pixels this image is meant to reveal.
        const QImage shown = OnScreen(Window);
        const QImage afresh = DrawnAfresh(Window);
        QCOMPARE(shown.size(), afresh.size());
        QVERIFY2(shown == afresh, "the window shows stale pixels of the former text");
    }
};

} // namespace

// Lets test data columns hold std::string, which addColumn and QFETCH handle through Qt's meta
// types. The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::string)

class TFigureLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ANewTextPaintsItsLabelAlone();
    void SameTextPaintsNothing();
    void NewTextIsShownAsAFullPaintShowsIt_data();
    void NewTextIsShownAsAFullPaintShowsIt();
    void ReadsAsAPlainLabel();
};

void TFigureLabelTest::initTestCase()
{
    PinAppearance();
}

void TFigureLabelTest::ANewTextPaintsItsLabelAlone()
{
    TFigureColumn column;
    QVERIFY(column.ShownWith(PortAir));
    TPaintRecorder recorder(*column.Figure);
    TPaintRecorder below(*column.Below);
    std::string changed = PortAir;
    changed[19] = '1'; // 25 m/s becomes 21 m/s
    column.Figure->ShowFigure(changed);
    HandleEverything();

    // The painted region must equal the whole label, though a single digit changed: a smaller one
    // could miss ink outside the digit's own place, a larger one would disturb the neighbours.
    QCOMPARE(recorder.Painted, QRegion(column.Figure->rect()));
    QVERIFY(below.Painted.isEmpty());
    column.VerifyShownAsPaintedAfresh();
    QCOMPARE(column.Figure->text(), QString::fromStdString(changed));
}

void TFigureLabelTest::SameTextPaintsNothing()
{
    TFigureColumn column;
    QVERIFY(column.ShownWith(PortAir));
    TPaintRecorder recorder(*column.Figure);
    column.Figure->ShowFigure(PortAir);
    HandleEverything();
    // Comparing images would not notice a needless paint, since the result looks the same; the
    // recorder does.
    QVERIFY(recorder.Painted.isEmpty());
}

void TFigureLabelTest::NewTextIsShownAsAFullPaintShowsIt_data()
{
    QTest::addColumn<std::string>("before");
    QTest::addColumn<std::string>("after");
    QTest::newRow("digits") << PortAir
                            << std::string("Port air peaks at 21 m/s at 31 Hz: above 17 m/s, the "
                                           "port will be heard");
    QTest::newRow("a longer number moves the rest of the line")
        << PortAir
        << std::string("Port air peaks at 125 m/s at 34 Hz: above 17 m/s, the port will be heard");
    QTest::newRow("a word moves to the next line")
        << PortAir
        << std::string(
               "Port air peaks at 25 m/s at 34.999 Hz: above 17 m/s, the port will be heard");
    // One more line makes the label taller, so the figure below has to move down, and the place it
    // leaves must be painted as well. The next row does the reverse.
    QTest::newRow("a line more")
        << PortAir
        << std::string("Port air peaks at 25 m/s at 34 Hz: above 17 m/s, the port will be heard, "
                       "loudly and at every note");
    QTest::newRow("a line fewer") << PortAir << std::string("Port air peaks at 25 m/s");
    QTest::newRow("the same length, every character new")
        << std::string("abcdefghij") << std::string("WWWWWWWWWW");
    // A letter such as j can reach left of where it starts in the line, and an f right of where it
    // ends. Clearing just the space between those points could leave such tips behind.
    QTest::newRow("ink left of the advance") << std::string("a jj b") << std::string("a kk b");
    QTest::newRow("ink right of the advance") << std::string("a ff b") << std::string("a ii b");
    // Hebrew letters around a number that grows from 12 to 123. Their order on screen differs from
    // their order in the string, so an index does not tell where a change shows.
    QTest::newRow("right to left")
        << std::string("\xD7\x90\xD7\x91\xD7\x92 12 \xD7\x93\xD7\x94 x")
        << std::string("\xD7\x90\xD7\x95\xD7\x92 123 \xD7\x93\xD7\x94 x");
    // The single byte E9 followed by a quote is not valid UTF-8, so the label has to show a
    // replacement for it, and both paints must agree on that too.
    QTest::newRow("a quoted byte")
        << std::string("Sd 480 does not read") << std::string("Sd \"48\xE9\" does not read");
}

void TFigureLabelTest::NewTextIsShownAsAFullPaintShowsIt()
{
    QFETCH(std::string, before);
    QFETCH(std::string, after);
    TFigureColumn column;
    QVERIFY(column.ShownWith(before));
    column.Figure->ShowFigure(after);
    HandleEverything();
    column.VerifyShownAsPaintedAfresh();
}

// The window's tests and accessibility read a figure as any label.
void TFigureLabelTest::ReadsAsAPlainLabel()
{
    TFigureColumn column;
    QVERIFY(column.ShownWith(PortAir));
    QLabel *label = column.Window.findChild<QLabel *>("LabelFigure");
    QVERIFY(label);
    QCOMPARE(label->text(), QString::fromStdString(PortAir));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->isVisible());
    // A figure without text is hidden rather than left blank, so the layout keeps no gap for it in
    // the column.
    column.Figure->ShowFigure("");
    QVERIFY(label->isHidden());
}

QTEST_MAIN(TFigureLabelTest)
#include "figure_label_test.moc"

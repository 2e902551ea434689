/*
 * Drives the box-fitting window through its own widgets and checks both what it shows and what it
 * writes into the design. Before each test a fresh design is filled with driver and box data and a
 * window is made over it; afterwards both are destroyed and the errors collected meanwhile must be
 * none. The tests type a space, then poll labels and buttons, because the answer arrives some time
 * after the typing. From there they read the labels, or press Use and Back and look at the design
 * itself.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "fit/fit_use.h"
#include "sheet/design_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/fit_window/fit_window_factory.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using enum TField;
namespace Key = DesignExtraKey;

namespace {

// A search under the sanitizers takes a second or so; the whole answer some ten of them.
constexpr int AnswerMs = 120000;

} // namespace

class TFormFitTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheDeepestBoxWhatBindsAndTheSealedOne();
    void namesAnEntryThatDoesNotReadBesideTheFigures();
    void namesTheDriverValueItNeeds();
    void usesTheBoxAndGoesBackToTheDesignAsItWas();
    void keepsBackOffOnceTheDesignChanged();
    void isWorkedByKeyboardAlone();

private:
    template<typename T> T *Control(const char *name) const
    {
        return ChildControl<T>(*FWindow, name);
    }
    QString Text(const char *label) const { return Control<QLabel>(label)->text(); }
    void Type(const char *edit, const char *text);
    void OpenWithTheTrunk();

    // Members are destroyed in reverse order, so the window goes before the dialogs, the error
    // list and the design it was made with.
    std::unique_ptr<TDesign> FDesign;
    TDialogs FDialogs;
    std::vector<std::string> FErrors;
    std::unique_ptr<QWidget> FWindow;
};

// The help's worked example with its driver data, at 200 W.
void TFormFitTest::init()
{
    FDesign = std::make_unique<TDesign>();
    TDesignSheet &sheet = FDesign->Sheet();
    sheet.SetDecimalSeparator('.');
    for (const auto &[field, text] : { std::pair { EditName, "Worked example" }, { EditVas, "50" },
             { EditFs, "30" }, { EditQts, "0.38" }, { EditThickness, "2.2" }, { EditF3dB, "41.46" },
             { EditNetVolume, "26.18" }, { EditFc, "36.9" }, { EditPortDiameter, "10" },
             { EditPortLength, "50.23" }, { EditTotalVolume, "29.95" } })
        sheet.SetText(field, text);
    // The one lock set here. Net volume and Fc start unlocked, which is how later tests tell that
    // Use has locked them and that Back has undone it.
    sheet.LockEdit(EditF3dB);
    for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
             { Key::Re, "3.6" }, { Key::Qes, "0.45" }, { Key::AmplifierPower, "200" } })
        FDesign->Extras().SetText(key, text);
    FErrors.clear();
    // The callback appends to this object's list, cleared just above, so cleanup judges the errors
    // of one test alone.
    FDialogs = QuietDialogs([this](const std::string &error) { FErrors.push_back(error); });
    // Made last, so that the window starts on a design that is already filled.
    FWindow.reset(MakeFitWindow(*FDesign, FDialogs));
}

void TFormFitTest::cleanup()
{
    // The window was made from a reference to the design, so it has to go first.
    FWindow.reset();
    FDesign.reset();
    // Compared after the window is gone, so an error reported while it closes counts too.
    QCOMPARE(FErrors, std::vector<std::string>());
}

// Replaces the field's text as a user would: selecting everything makes the first key overwrite
// the old entry. Real key events also raise the signals for user edits, which QLineEdit::setText
// does not.
void TFormFitTest::Type(const char *edit, const char *text)
{
    QLineEdit *field = Control<QLineEdit>(edit);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
}

void TFormFitTest::OpenWithTheTrunk()
{
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    Type("EditSpaceWidth", "900");
    Type("EditSpaceHeight", "400");
    Type("EditSpaceDepth", "400");
}

void TFormFitTest::showsTheDeepestBoxWhatBindsAndTheSealedOne()
{
    OpenWithTheTrunk();
    // The wait is on the sealed box's line alone. The ported lines below are read without waiting,
    // so they have to be filled by the time this one is.
    QTRY_VERIFY_WITH_TIMEOUT(Text("LabelSealedBinding").startsWith("Bound by") ||
            Text("LabelSealedBinding").startsWith("No limit binds"),
        AnswerMs);
    QVERIFY2(Text("LabelPorted").startsWith("Ported: ") &&
            Text("LabelPorted").contains(" l net, tuned to "),
        qPrintable(Text("LabelPorted")));
    QVERIFY2(
        Text("LabelPortedBuild").startsWith("Round port "), qPrintable(Text("LabelPortedBuild")));
    // The middle one of the three outer sides is 400, as typed for the space.
    QVERIFY2(Text("LabelPortedBuild").contains("× 400 × "), qPrintable(Text("LabelPortedBuild")));
    QVERIFY2(Text("LabelPortedBinding").startsWith("Bound by") ||
            Text("LabelPortedBinding").startsWith("No limit binds"),
        qPrintable(Text("LabelPortedBinding")));
    QVERIFY2(Text("LabelSealed").startsWith("Sealed: "), qPrintable(Text("LabelSealed")));
    // An exact count: changing how many boxes the search looks at means changing this number.
    QVERIFY(Text("LabelSearched").startsWith("10121 ported boxes looked at"));
    QVERIFY(!Control<QLabel>("LabelProblem")->isVisible());
    QVERIFY(Control<QPushButton>("ButtonUse")->isEnabled());
    // Nothing has been used yet, so there is nothing to go back to.
    QVERIFY(!Control<QPushButton>("ButtonBack")->isEnabled());
}

// In plain words beside the figures, never a box per keystroke.
void TFormFitTest::namesAnEntryThatDoesNotReadBesideTheFigures()
{
    OpenWithTheTrunk();
    // The letter has to reach the parser, since the message quotes the entry as typed. The
    // complaint belongs in the label: an error box would land in FErrors and fail cleanup.
    Type("EditSpaceWidth", "90x");
    QTRY_COMPARE_WITH_TIMEOUT(Text("LabelProblem"),
        QStringLiteral("Correct the outer width to fit the space: '90x' is not a valid floating "
                       "point value"),
        AnswerMs);
    // The figures found for 900 must not stay on view or be usable beside an entry that no longer
    // reads.
    QVERIFY(!Control<QLabel>("LabelPorted")->isVisible());
    QVERIFY(!Control<QPushButton>("ButtonUse")->isEnabled());
    Type("EditSpaceWidth", "900");
    QTRY_VERIFY_WITH_TIMEOUT(Control<QLabel>("LabelPorted")->isVisible(), AnswerMs);
    QVERIFY(!Control<QLabel>("LabelProblem")->isVisible());

    // The gap counts for a slot alone.
    Type("EditSlotHeight", "0");
    QTRY_VERIFY_WITH_TIMEOUT(Control<QPushButton>("ButtonUse")->isEnabled(), AnswerMs);
    // Index 1 is the slot. The zero typed above was accepted until now and is refused as soon as
    // it matters, without being typed again.
    Control<QComboBox>("ComboBoxPort")->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(Text("LabelProblem"),
        QStringLiteral("The slot height must be above zero to fit the space"), AnswerMs);
}

void TFormFitTest::namesTheDriverValueItNeeds()
{
    // Emptied after init has made the window, so the window must work from the design's present
    // values and not from those it was made with.
    FDesign->Extras().SetText(Key::Sd, "");
    OpenWithTheTrunk();
    QTRY_COMPARE_WITH_TIMEOUT(
        Text("LabelProblem"), QStringLiteral("Enter Sd to fit the space"), AnswerMs);
    // Set on the design directly, with no input to the window, which has to notice the change by
    // itself.
    FDesign->Extras().SetText(Key::Sd, "480");
    QTRY_VERIFY_WITH_TIMEOUT(Control<QLabel>("LabelPorted")->isVisible(), AnswerMs);
}

void TFormFitTest::usesTheBoxAndGoesBackToTheDesignAsItWas()
{
    OpenWithTheTrunk();
    QTRY_VERIFY_WITH_TIMEOUT(Control<QPushButton>("ButtonUse")->isEnabled(), AnswerMs);
    // Taken once the answer is there and just before Use, so the comparison after Back covers what
    // Use changed.
    const TDesignSnapshot before = TakeSnapshot(*FDesign);
    QTest::mouseClick(Control<QPushButton>("ButtonUse"), Qt::LeftButton);
    const TDesignSheet &sheet = FDesign->Sheet();
    QVERIFY(sheet.IsLocked(EditNetVolume));
    QVERIFY(sheet.IsLocked(EditFc));
    // The sheet holds the box the line names, to the line's tenth of a litre.
    const QRegularExpressionMatch shown =
        QRegularExpression("^Ported: ([0-9.]+) l net").match(Text("LabelPorted"));
    QVERIFY2(shown.hasMatch(), qPrintable(Text("LabelPorted")));
    // A figure rounded to one decimal is at most 0.05 off: 26.18 would be shown as 26.2, a
    // difference of 0.02.
    QVERIFY(std::fabs(sheet.ParseNumber(sheet.Text(EditNetVolume)) -
                shown.captured(1).toDouble()) <= 0.05);
    // The build window gets the space's sides but the one the volume sets.
    int free = 0;
    // Each side is either the space's own or empty. With "900", "400" and "" the count of empty
    // sides is 1, as required; which side is left out is not fixed here.
    for (const auto &[key, side] : { std::pair { Key::OuterWidth, "900" },
             { Key::OuterHeight, "400" }, { Key::OuterDepth, "400" } }) {
        const std::string text = FDesign->Extras().Text(key);
        free += text.empty();
        QVERIFY(text.empty() || text == side);
    }
    QCOMPARE(free, 1);
    QVERIFY(Control<QPushButton>("ButtonBack")->isEnabled());

    QTest::mouseClick(Control<QPushButton>("ButtonBack"), Qt::LeftButton);
    // Compared straight after the click, so Back has to restore the design before its handler
    // returns.
    QVERIFY(TakeSnapshot(*FDesign) == before);
    QVERIFY(!Control<QPushButton>("ButtonBack")->isEnabled());
}

// Going back over a change made since would lose it.
void TFormFitTest::keepsBackOffOnceTheDesignChanged()
{
    OpenWithTheTrunk();
    QTRY_VERIFY_WITH_TIMEOUT(Control<QPushButton>("ButtonUse")->isEnabled(), AnswerMs);
    QTest::mouseClick(Control<QPushButton>("ButtonUse"), Qt::LeftButton);
    FDesign->Sheet().SetText(EditName, "Changed since");
    // The change bypasses the window, so Back goes off with a delay and has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!Control<QPushButton>("ButtonBack")->isEnabled(), AnswerMs);
    QVERIFY(Text("LabelBack").startsWith("The design changed after Use this box"));
    QCOMPARE(FDesign->Sheet().Text(EditName), std::string("Changed since"));
}

// Walks the window with Tab from the width field, then presses Use and Back with the space bar.
// The list is the expected tab order, so a control added or moved among these has to be entered
// here too.
void TFormFitTest::isWorkedByKeyboardAlone()
{
    OpenWithTheTrunk();
    // Tab skips disabled widgets, so Use must be enabled before the walk can end on it.
    QTRY_VERIFY_WITH_TIMEOUT(Control<QPushButton>("ButtonUse")->isEnabled(), AnswerMs);
    Control<QLineEdit>("EditSpaceWidth")->setFocus();
    const char *const order[] = { "EditSpaceHeight", "EditSpaceDepth", "ComboBoxPort",
        "EditSlotHeight", "ComboBoxSubsonic", "EditPortAirLimit", "EditPeakLimit", "ButtonUse" };
    for (const char *name : order) {
        // The key goes to whichever widget has the focus now, so each step starts where the last
        // one really ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(FDesign->Sheet().IsLocked(EditNetVolume));
    QVERIFY(Control<QPushButton>("ButtonBack")->isEnabled());
    // Use waits for the search of the design it changed: the focus goes to Back.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ButtonBack"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!FDesign->Sheet().IsLocked(EditNetVolume));
}

// Supplies main with the application object widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TFormFitTest)
#include "form_fit_test.moc"

// The main window driven by real key presses and mouse clicks, offscreen, with recording dialogs.
#include "sheet/design_sheet.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/help/about_box.h"
#include "ui/help/form_help.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/lock_mark.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(const QColor &a, const QColor &b)
{
    // Each gamma-coded channel is first made linear, then weighted; the weights add up to 1, so
    // black gives 0 and white gives 1.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
            0.0722 * linear(colour.blueF());
    };
    // Sorted so that the order of the arguments does not matter and the ratio never drops below 1.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // The 0.05 also keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

// The padlock a locked edit shows, if any.
QAction *LockMark(const QLineEdit &edit)
{
    // The mark is recognised as the first action with an icon. Null means the edit shows none,
    // which callers use to check the unlocked state too.
    for (QAction *action : edit.actions())
        if (!action->icon().isNull())
            return action;
    return nullptr;
}

// The edit's context menu, as a right click opens it.
QMenu *OpenContextMenu(QLineEdit &edit)
{
    // The event goes straight to the edit, with both local and global position, so the result does
    // not depend on where the real pointer is.
    const QPoint centre = edit.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, edit.mapToGlobal(centre));
    QApplication::sendEvent(&edit, &event);
    // Null when no popup opened or the popup is no menu, so callers check it first. The menu stays
    // open until the caller closes it.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Whether the group draws nothing but its background where a control lies: no frame line and
// no title runs under it.
bool NothingDrawnUnder(const QImage &group, const QRect &control)
{
    // The pixel under the control's centre stands for the background, and one differing pixel
    // anywhere in the rectangle fails the check. QRect's right and bottom are inclusive, hence the
    // <= in both loops.
    const QColor background = group.pixelColor(control.center());
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x)
            if (group.pixelColor(x, y) != background)
                return false;
    return true;
}

// Where the style draws the group's title, in the group.
QRect GroupTitle(const QGroupBox &group)
{
    // Filled by hand because QGroupBox keeps its own initStyleOption protected. Text, alignment
    // and the visible parts are what the style needs to place the title.
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    // Asks the group's current style, so a style that makes titles taller, such as
    // TTallTitleStyle, is measured as it draws.
    return group.style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
}

} // namespace

// Qt Test runs each private slot as a test, except the set-up and clean-up slots and those ending
// in _data, which supply rows for the test of the same name. All tests share this one object, so
// init() has to reset whatever a test leaves in the fields.
class TFormMainTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, while init() and cleanup() run around each test and around each
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    void LayoutMatchesTheDesign_data();
    void LayoutMatchesTheDesign();
    void CaptionsFitTheirControls();
    void ReferenceFontGivesTheMeasuredWindow();
    void LargerFontScalesTheLayoutAndCutsNothing();
    void RowsGoBelowATallerGroupTitle();
    void CommandsHaveOneActionEach();
    void MenusAndToolBarRunInOrder();
    void WalkthroughByTabAndTyping();
    void DoubleClickTogglesTheLock();
    void LockKeyMenuAndPadlockToggleTheLock();
    void LockKeyClashesWithNothing();
    void LockMarkShowsInLightAndDarkPalettes_data();
    void LockMarkShowsInLightAndDarkPalettes();
    void ErrorLeavesTheWindowRunningWithTheTypedText();
    void ErrorBoxTakingTheFocusRunsNoFieldEvent();
    void WindowSwitchAndToolButtonsNormaliseNothing();
    void EditShortcutsActOnce_data();
    void EditShortcutsActOnce();
    void EditCommandsSpareALockedEdit();
    void EditCommandsIgnoreAList();
    void PastedLineBreakIsCutOff();
    void InvalidUtf8SurvivesEditingElsewhere();
    void ToolButtonShowsItsHint();
    void F1OpensTheHelpAndEscClosesIt();
    void KeysReachTheResponseGraphAndExit();
    void SecondaryWindowIsMadeOnFirstUseOnly_data();
    void SecondaryWindowIsMadeOnFirstUseOnly();
    void ExitEndsTheProgramWhileOtherWindowsAreOpen();

private:
    // Looks a control up by object name and type and never returns null: a missing name ends the
    // whole run.
    template<typename T> T *Find(const char *name) const;
    QLineEdit *Edit(const char *name) const { return Find<QLineEdit>(name); }
    QString Status() const { return Find<QLabel>("LabelStatus")->text(); }
    // Key and Type act on whichever widget has the focus, so the order of calls in a test matters:
    // each Tab moves the target of what follows.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const char *text);
    void CompareResults(const QStringList &expected);
    QSize ClientSize() const;
    void WaitForLayout();
    // Its checks return from this method only. A caller that goes on afterwards must ask
    // QTest::currentTestFailed() if it wants to stop.
    void CheckNothingIsCut();

    // The messages shown since init(), in order; tests compare the whole list, so an error shown
    // twice fails as well.
    std::vector<std::string> FErrors;
    std::vector<std::string> FMathReports;
    // What a real box does besides recording: take the focus, for instance.
    std::function<void()> FWhileErrorShows;
    // Declared before FForm, so it is destroyed after the window that was built with it.
    TDialogs FDialogs;
    std::unique_ptr<TFormMain> FForm;
};

template<typename T> T *TFormMainTest::Find(const char *name) const
{
    T *found = FForm->findChild<T *>(QString::fromLatin1(name));
    // Stops here with the name rather than handing back null, so that tests can use the result
    // unchecked.
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

void TFormMainTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the focus widget and not to a named field, so a wrong tab order or a lost focus
    // shows up as a failure. The window must be active, or there is no focus widget to send to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void TFormMainTest::Type(const char *text)
{
    // Typed at the cursor and replacing only a selection; a test that wants to overwrite a text
    // presses Ctrl+A first.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
}

// F-3dB, net volume, Fc, port length and total volume.
void TFormMainTest::CompareResults(const QStringList &expected)
{
    // This order is the order of every expected list passed in; an empty string stands for a
    // result not yet computed.
    const char *names[] = { "EditF3dB", "EditNetVolume", "EditFc", "EditPortLength",
        "EditTotalVolume" };
    QStringList shown;
    for (const char *name : names)
        shown << Edit(name)->text();
    QCOMPARE(shown, expected);
}

void TFormMainTest::initTestCase()
{
    // Set before the first window is made, and again after each test, since some tests change the
    // application's font or style.
    PinAppearance();
}

void TFormMainTest::init()
{
    // The object outlives each test, so old messages would count against the next one. The hook
    // must go as well, because it may refer to local variables of the test that set it.
    FErrors.clear();
    FMathReports.clear();
    FWhileErrorShows = nullptr;
    // The hook is looked up when an error is shown, not now, so a test can still set it after the
    // window exists.
    FDialogs = QuietDialogs([this](const std::string &message) {
        FErrors.push_back(message);
        if (FWhileErrorShows)
            FWhileErrorShows();
    });
    FDialogs.ShowMathReport = [this](const std::string &report) { FMathReports.push_back(report); };
    // A new window for each test and each data row, so no text, lock or selection carries over.
    FForm = std::make_unique<TFormMain>(FDialogs);
    FForm->SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    FForm->show();
    // Until the window is active the application has no focus widget, and Key() and Type() would
    // have no target.
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    // The starting point that the Tab counts in the tests are based on.
    QCOMPARE(QApplication::focusWidget(), Edit("EditName"));
}

void TFormMainTest::cleanup()
{
    // The window goes before the appearance is reset, so a window from a finished test does not
    // have to lay itself out again.
    FForm.reset();
    PinAppearance();
}

// Below the menu bar, tool bar and status bar included.
QSize TFormMainTest::ClientSize() const
{
    // Leaves out the menu bar, whose height is not part of the measured design, so the reference
    // size can be given as a plain 392 by 324.
    return FForm->size() - QSize(0, FForm->menuBar()->height());
}

// The window lays itself out again once every widget has taken a font or style change.
void TFormMainTest::WaitForLayout()
{
    // Handling one event can post another, such as a layout request after a font change, so a
    // single pass may not be enough.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Every caption and text fits its control, every control lies inside its group below the title,
// every group inside the window's client area, and no two controls cover each other. A label
// counts only as far as its text reaches: by design it runs one pixel under its field.
void TFormMainTest::CheckNothingIsCut()
{
    QWidget *client = FForm->centralWidget();
    // QRect::bottom() is the last row inside, top + height - 1, so it has to be strictly less than
    // the window's height. The same rule gives the + 1 in the next check: the status bar starts on
    // the row right after the client area.
    QVERIFY(FForm->statusBar()->geometry().bottom() < FForm->height());
    QCOMPARE(FForm->statusBar()->geometry().top(), client->geometry().bottom() + 1);
    auto *status = Find<QLabel>("LabelStatus");
    QVERIFY(status->fontMetrics().height() <= FForm->statusBar()->height());
    // The area each control uses, collected over all groups so that the overlap check at the end
    // also sees neighbours from different groups.
    std::vector<std::pair<QWidget *, QRect>> taken; // in the client area
    for (QGroupBox *group : client->findChildren<QGroupBox *>()) {
        const QByteArray name = group->objectName().toLatin1();
        QVERIFY2(client->rect().contains(group->geometry()), name.constData());
        const QRect title = GroupTitle(*group);
        QVERIFY2(group->rect().contains(title), name.constData());
        // The group as it draws itself, its frame and title, without the controls.
        QImage drawn(group->size(), QImage::Format_ARGB32);
        // Cleared first, because a new QImage holds undefined pixels and anything the group leaves
        // unpainted would look like a drawn line.
        drawn.fill(Qt::transparent);
        // The default flags would draw the children too. With DrawWindowBackground alone, the
        // controls do not hide a frame or title running under them.
        group->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // Direct children only: the parts inside a control, such as the padlock button in a locked
        // edit, are not controls of the layout.
        for (QWidget *control : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QByteArray controlName = control->objectName().toLatin1();
            QVERIFY2(NothingDrawnUnder(drawn, control->geometry()), controlName.constData());
            QVERIFY2(group->rect().contains(control->geometry()), controlName.constData());
            QVERIFY2(control->y() > title.bottom(), controlName.constData());
            QRect used = control->geometry();
            if (auto *label = qobject_cast<QLabel *>(control)) {
                QVERIFY2(label->sizeHint().width() <= label->width(), controlName.constData());
                QVERIFY2(label->fontMetrics().height() <= label->height(), controlName.constData());
                // Only the width the text needs is kept for the overlap check, since a label's own
                // rectangle may reach into the field beside it.
                used.setWidth(label->sizeHint().width());
            } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                // The text, the edit's own two-pixel margins and the frame.
                const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
                // With a frame of 1 pixel, for example, the text has to be at least 2 * (2 + 1) =
                // 6 pixels narrower than the edit, or it would scroll.
                QVERIFY2(textWidth + 2 * (2 + frame) <= edit->width(), controlName.constData());
                QVERIFY2(
                    edit->minimumSizeHint().height() <= edit->height(), controlName.constData());
            } else if (auto *list = qobject_cast<QComboBox *>(control)) {
                QVERIFY2(list->minimumSizeHint().width() <= list->width(), controlName.constData());
                // Four pixels on top of the font height leave two above and two below the text;
                // the button is held to the same margin.
                QVERIFY2(
                    list->fontMetrics().height() + 4 <= list->height(), controlName.constData());
            } else if (auto *button = qobject_cast<QPushButton *>(control)) {
                QVERIFY2(button->sizeHint().width() <= button->width(), controlName.constData());
                QVERIFY2(button->fontMetrics().height() + 4 <= button->height(),
                    controlName.constData());
            }
            // A control's geometry is relative to its group. Adding the group's position brings
            // all rectangles into the client area's coordinates, where they can be compared.
            taken.emplace_back(control, used.translated(group->pos()));
        }
    }
    // Without a fixed count, a search that finds no groups or controls would pass every check
    // above by doing nothing. Adding or removing a control means changing this number.
    QCOMPARE(taken.size(), std::size_t(32)); // 15 labels, 12 edits, 4 lists, the button
    // Each pair is compared once, 32 * 31 / 2 = 496 in all. Rectangles that only touch do not
    // intersect.
    for (std::size_t i = 0; i < taken.size(); ++i)
        for (std::size_t j = i + 1; j < taken.size(); ++j)
            QVERIFY2(!taken[i].second.intersects(taken[j].second),
                qPrintable(taken[i].first->objectName() + " / " + taken[j].first->objectName()));
}

void TFormMainTest::LayoutMatchesTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // in the client area for groups, else in the group
    QTest::newRow("speaker") << "GroupBoxSpeaker" << QRect(8, 32, 185, 193);
    QTest::newRow("box") << "GroupBoxBox" << QRect(200, 32, 185, 97);
    // The box group covers rows 32 to 128 and this one starts at row 128, so the frames share a
    // row by design. That is why the overlap check compares controls and not groups.
    QTest::newRow("port") << "GroupBoxPort" << QRect(200, 128, 185, 97);
    QTest::newRow("other") << "GroupBoxOtherInfo" << QRect(8, 224, 257, 73);
    QTest::newRow("total") << "GroupBoxTotalVolume" << QRect(272, 224, 113, 73);
    QTest::newRow("tool bar") << "ToolBar1" << QRect(0, 0, 392, 29);
    // Ends at 305 + 19 = 324, the height that ClientSize() gives with the reference font.
    QTest::newRow("status bar") << "StatusBar1" << QRect(0, 305, 392, 19);
    // Covers columns 8 to 48, while the name edit starts at column 48: the one shared pixel that
    // the overlap check has to allow for.
    QTest::newRow("name label") << "LabelName" << QRect(8, 16, 41, 21);
    QTest::newRow("name") << "EditName" << QRect(48, 16, 129, 21);
    QTest::newRow("elements label") << "LabelElements" << QRect(8, 160, 105, 21);
    QTest::newRow("elements") << "ComboBoxElements" << QRect(112, 160, 65, 21);
    QTest::newRow("music type") << "ComboBoxMusictype" << QRect(72, 40, 177, 21);
    QTest::newRow("thickness") << "EditThickness" << QRect(112, 64, 65, 21);
    QTest::newRow("length") << "EditPortLength" << QRect(112, 64, 65, 21);
    QTest::newRow("total volume") << "EditTotalVolume" << QRect(8, 16, 97, 21);
    QTest::newRow("button") << "ButtonRecalc" << QRect(8, 40, 97, 25);
}

void TFormMainTest::LayoutMatchesTheDesign()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // Searched directly and not through Find, so that a wrong name fails this row only and the
    // remaining rows still run.
    auto *control = FForm->findChild<QWidget *>(name);
    QVERIFY(control);
    QRect shown = control->geometry();
    // A control in a group already has the coordinates the table uses. Anything else is mapped to
    // the window and moved up by the menu bar: if that fills rows 0 to 20, clientTop is 21 and a
    // tool bar at window row 21 compares as row 0.
    if (qobject_cast<QGroupBox *>(control->parentWidget()) == nullptr) {
        const int clientTop = FForm->menuBar()->geometry().bottom() + 1;
        shown = QRect(
            control->mapTo(FForm.get(), QPoint(0, 0)) - QPoint(0, clientTop), control->size());
    }
    QCOMPARE(shown, rect);
}

void TFormMainTest::CaptionsFitTheirControls()
{
    for (QLabel *label : FForm->centralWidget()->findChildren<QLabel *>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        // Qt's default format guesses from the text whether it is rich text; plain text shows
        // every caption literally.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // "Total volume (liter)" is the tightest of the group titles.
    for (QGroupBox *group : FForm->findChildren<QGroupBox *>()) {
        const QRect title = GroupTitle(*group);
        QVERIFY2(group->rect().contains(title), qPrintable(group->objectName()));
    }
    auto *button = Find<QPushButton>("ButtonRecalc");
    QVERIFY(button->sizeHint().width() <= button->width());
    // Return in a field must not press the button; ErrorLeavesTheWindowRunningWithTheTypedText
    // relies on that.
    QVERIFY(!button->autoDefault() && !button->isDefault());
    for (QComboBox *list : FForm->findChildren<QComboBox *>()) {
        QVERIFY(!list->isEditable());
        // QComboBox takes the focus from the mouse wheel by default. StrongFocus limits that to
        // Tab and click, so scrolling over a list does not move the focus out of a field.
        QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
    }
    QVERIFY(FForm->statusBar()->isSizeGripEnabled());
    // The bar has to lie inside the window on every platform, because ClientSize() and the layout
    // test subtract its height.
    QVERIFY(!FForm->menuBar()->isNativeMenuBar());
    QCOMPARE(FForm->windowTitle(), QStringLiteral("Ventora"));
}

void TFormMainTest::ReferenceFontGivesTheMeasuredWindow()
{
    QCOMPARE(ClientSize(), QSize(392, 324));
    // The minimum equals the opening size, so the resize below is expected to have no effect at
    // all.
    QCOMPARE(FForm->minimumSize(), FForm->size());
    CheckNothingIsCut();
    // Shrunk by the user, it stops where the results would be cut off.
    const QSize measured = FForm->size();
    FForm->resize(300, 220);
    QCOMPARE(FForm->size(), measured);
}

// The worked example's texts, then a font twice the reference size as a desktop theme would set
// it after start-up: everything grows in proportion and nothing is cut; the reference font back
// gives the measured window again.
void TFormMainTest::LargerFontScalesTheLayoutAndCutsNothing()
{
    TDesignSheet &sheet = FForm->Sheet();
    // Written into the sheet directly, results included, so that the widths are checked against
    // realistic texts without running through the fields first.
    const std::pair<TField, const char *> texts[] = { { TField::EditName, "Club 10" },
        { TField::EditVas, "50" }, { TField::EditFs, "30" }, { TField::EditQts, "0.38" },
        { TField::EditSpeakerVolume, "2" }, { TField::EditF3dB, "41.46" },
        { TField::EditNetVolume, "26.18" }, { TField::EditThickness, "2.2" },
        { TField::EditFc, "36.9" }, { TField::EditPortDiameter, "10" },
        { TField::EditPortLength, "50.23" }, { TField::EditTotalVolume, "31.95" } };
    for (const auto &[field, text] : texts)
        sheet.SetText(field, text);
    const QRect name = Edit("EditName")->geometry();
    // Checked at the reference size first, so that a text too wide already at this size is not
    // blamed on the scaling.
    CheckNothingIsCut();

    QFont twice = ReferenceFont();
    // The reference font is sized in pixels, so doubling the pixel size gives exactly twice the
    // size whatever the screen's resolution.
    twice.setPixelSize(2 * twice.pixelSize());
    QApplication::setFont(twice);
    WaitForLayout();
    QCOMPARE(Edit("EditName")->font().pixelSize(), twice.pixelSize());
    QCOMPARE(Edit("EditTotalVolume")->font().pixelSize(), twice.pixelSize());
    // This edit has a bold font of its own: it must take the new size from the application font
    // and still keep its weight.
    QVERIFY(Edit("EditTotalVolume")->font().bold());
    CheckNothingIsCut();
    // A failure inside CheckNothingIsCut() does not end this test, so it is ended here before more
    // checks pile up on a broken layout.
    if (QTest::currentTestFailed())
        return;
    const QRect grown = Edit("EditName")->geometry();
    QVERIFY(grown.width() >= 2 * name.width() && grown.height() >= 2 * name.height());
    // The client area need not double exactly: at least 782 by 590 is accepted, against 784 by 648
    // for a strict doubling.
    QVERIFY(ClientSize().width() >= 2 * 392 - 2 && ClientSize().height() >= 2 * 324 - 58);
    QCOMPARE(FForm->minimumSize(), FForm->size());

    // Going back must give the very same rectangles; any rounding carried over from the larger
    // layout would show here.
    QApplication::setFont(ReferenceFont());
    WaitForLayout();
    QCOMPARE(ClientSize(), QSize(392, 324));
    QCOMPARE(Edit("EditName")->geometry(), name);
}

// A style that draws the group titles taller than the reference layout leaves room for.
class TTallTitleStyle : public QProxyStyle {
public:
    TTallTitleStyle() : QProxyStyle(QStringLiteral("Fusion")) { }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
        const QWidget *widget) const override
    {
        // Everything comes from Fusion unchanged except the height of a group title, so only the
        // code that reads the title's height can react to this style.
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel)
            rect.setHeight(30);
        return rect;
    }
};

void TFormMainTest::RowsGoBelowATallerGroupTitle()
{
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new TTallTitleStyle);
    WaitForLayout();
    // The reference layout puts the name edit at y = 16, which is under a title 30 pixels high, so
    // passing means the rows have really moved down.
    for (const char *name :
        { "EditName", "EditF3dB", "EditFc", "ComboBoxCartype", "EditTotalVolume" })
        QVERIFY2(Find<QWidget>(name)->y() > 30, name);
    CheckNothingIsCut();
}

void TFormMainTest::CommandsHaveOneActionEach()
{
    // An empty Shortcut means the command has none, and a null Button means it is not on the tool
    // bar.
    struct TCommand {
        const char *Name, *Caption, *Shortcut, *Button;
    };
    const TCommand commands[] = { { "New", "&New", "Ctrl+N", "ToolButtonNew" },
        { "Open", "&Open...", "Ctrl+O", "ToolButtonOpen" },
        { "Save", "&Save", "Ctrl+S", "ToolButtonSave" }, { "Saveas", "Save &As...", "", nullptr },
        { "Exit", "E&xit", "Ctrl+Q", nullptr }, { "Undo", "&Undo", "Ctrl+Z", "ToolButtonUndo" },
        { "Cut", "Cu&t", "Ctrl+X", "ToolButtonCut" },
        { "Copy", "&Copy", "Ctrl+C", "ToolButtonCopy" },
        { "Paste", "&Paste", "Ctrl+V", "ToolButtonPaste" },
        { "ResponseGraph", "&Response graph...", "Ctrl+G", "ToolButtonResponseGraph" },
        { "BuildSheet", "&Build sheet...", "Ctrl+B", "ToolButtonBuildSheet" },
        { "DriverLibrary", "&Driver library...", "Ctrl+D", "ToolButtonDriverLibrary" },
        { "About", "&About...", "", nullptr }, { "ShowHelp", "&Show Help...", "F1", nullptr } };
    // Includes the actions owned by the window's controls, so a shortcut taken twice by any of
    // them is found below.
    const QList<QAction *> actions = FForm->findChildren<QAction *>();
    for (const TCommand &command : commands) {
        auto *action = Find<QAction>(command.Name);
        QCOMPARE(action->text(), QString::fromLatin1(command.Caption));
        QCOMPARE(action->shortcut().toString(), QString::fromLatin1(command.Shortcut));
        QVERIFY(action->isEnabled());
        // The count of 1 is the action itself. When two active shortcuts share a key, Qt reports
        // it as ambiguous and triggers neither. Commands without a shortcut are left out, as all
        // empty shortcuts are equal.
        if (!action->shortcut().isEmpty())
            QCOMPARE(std::count_if(actions.begin(), actions.end(),
                         [&](QAction *other) { return other->shortcut() == action->shortcut(); }),
                1);
        if (command.Button) {
            auto *button = Find<QToolButton>(command.Button);
            // Sharing the action makes the button follow its enabled state and run the same
            // command as the menu.
            QCOMPARE(button->defaultAction(), action);
            // A click must leave the focus in the field: the edit commands act on the focused
            // control, and a field losing the focus would have its text normalised.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->size(), QSize(23, 22));
        }
    }
}

void TFormMainTest::MenusAndToolBarRunInOrder()
{
    // The naming rule is passed in, since menus carry their names on the action or submenu and the
    // tool bar carries them on its widgets.
    const auto namesOf = [](const QList<QAction *> &actions, auto nameOf) {
        QStringList names;
        for (QAction *action : actions)
            names << nameOf(action);
        return names;
    };
    // An entry that opens a submenu is known by the submenu's name, any other by the name of its
    // own action.
    const auto menuName = [](QAction *action) {
        return action->menu() ? action->menu()->objectName() : action->objectName();
    };
    QCOMPARE(namesOf(FForm->menuBar()->actions(), menuName),
        QStringList({ "File", "Edit", "View", "Help" }));
    QCOMPARE(namesOf(Find<QMenu>("File")->actions(), menuName),
        QStringList({ "New", "Open", "Save", "Saveas", "N1", "Exit" }));
    QCOMPARE(namesOf(Find<QMenu>("Edit")->actions(), menuName),
        QStringList({ "Undo", "N2", "Cut", "Copy", "Paste" }));
    QCOMPARE(
        namesOf(Find<QMenu>("Help")->actions(), menuName), QStringList({ "About", "ShowHelp" }));

    auto *toolBar = Find<QToolBar>("ToolBar1");
    // The tool bar makes a widget for each action it holds, and the expected names, separators
    // included, are on those widgets.
    const QStringList buttons = namesOf(toolBar->actions(),
        [toolBar](QAction *action) { return toolBar->widgetForAction(action)->objectName(); });
    QCOMPARE(buttons,
        QStringList({ "ToolButtonSep1", "ToolButtonNew", "ToolButtonOpen", "ToolButtonSave",
            "ToolButtonSep2", "ToolButtonCut", "ToolButtonCopy", "ToolButtonPaste",
            "ToolButtonSep3", "ToolButtonUndo", "ToolButtonSep4", "ToolButtonResponseGraph",
            "ToolButtonBuildSheet", "ToolButtonDriverLibrary" }));
    for (const QString &name : buttons)
        if (name.startsWith(QStringLiteral("ToolButtonSep")))
            QCOMPARE(toolBar->findChild<QWidget *>(name)->width(), 8);
}

void TFormMainTest::WalkthroughByTabAndTyping()
{
    QCOMPARE(Status(), QStringLiteral("Name of speaker"));
    Key(Qt::Key_Tab);
    Type("50");
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Edit("EditFs"));
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("50"));
    // One number typed is not enough for a result, so all five stay empty.
    CompareResults({ "", "", "", "", "" });

    Type("30");
    Key(Qt::Key_Tab);
    QCOMPARE(Status(), QStringLiteral("Qts (no unit)"));
    // Leaving Fs fills in the first three results. Port length and total volume stay empty until
    // the walk has passed the thickness and diameter fields.
    CompareResults({ "41.46", "26.18", "36.9", "", "" });

    Key(Qt::Key_Tab); // Size
    QCOMPARE(Status(), QStringLiteral("Speaker size in inches"));
    Key(Qt::Key_Tab); // Volume
    // Nobody typed this: the field received its value while the focus moved through the fields.
    // The same goes for the thickness and diameter further down.
    QCOMPARE(Edit("EditSpeakerVolume")->text(), QStringLiteral("2"));
    CompareResults({ "41.46", "26.18", "36.9", "", "" });

    for (int i = 0; i < 6; ++i) // Elements, Car type, Music type, F-3dB, Net volume, Thickness
        Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Edit("EditThickness"));
    QCOMPARE(Edit("EditThickness")->text(), QStringLiteral("2.2"));
    Key(Qt::Key_Tab); // Fc
    Key(Qt::Key_Tab); // Diameter
    QCOMPARE(Edit("EditPortDiameter")->text(), QStringLiteral("10"));
    Key(Qt::Key_Tab); // Length
    CompareResults({ "41.46", "26.18", "36.9", "50.23", "31.95" });

    // Locked so that the new Fs below cannot change it; the value has to stay at 26.18 in the
    // second set of results.
    QTest::mouseDClick(Edit("EditNetVolume"), Qt::LeftButton);
    QCOMPARE(Status(), QStringLiteral("Net box volume in liter (locked)"));
    QTest::mouseClick(Edit("EditFs"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Edit("EditFs"));
    // The field still holds 30; selecting it makes the typed 25 replace it instead of being added
    // to it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("25");
    Key(Qt::Key_Tab);
    // Fs falls from 30 to 25, and F-3dB and Fc fall with it: 41.46 * 25 / 30 = 34.55 and 36.9 * 25
    // / 30 = 30.75. The locked net volume is kept, so the longer port alone raises the total
    // volume.
    CompareResults({ "34.55", "26.18", "30.75", "72.33", "33.69" });
    QCOMPARE(FForm->Sheet().Text(TField::EditPortLength), std::string("72.33"));

    // The wrap-round: from the button back to Name.
    for (int i = 0; i < 13; ++i)
        Key(Qt::Key_Tab);
    // Thirteen steps from Qts, counting the locked net volume, which stays in the tab order.
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("ButtonRecalc"));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Edit("EditName"));
    QVERIFY(FErrors.empty());
}

void TFormMainTest::DoubleClickTogglesTheLock()
{
    QLineEdit *volume = Edit("EditNetVolume");
    // The unlocked background, kept to check that unlocking brings back exactly this colour.
    const QColor window = volume->palette().color(QPalette::Base);
    QTest::mouseDClick(volume, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), volume);
    QCOMPARE(Status(), QStringLiteral("Net box volume in liter (locked)"));
    QVERIFY(FForm->Sheet().IsLocked(TField::EditNetVolume));
    QVERIFY(volume->isReadOnly());
    // Read-only and not disabled, because a disabled edit could take neither the focus nor the
    // second double-click that unlocks it.
    QVERIFY(volume->isEnabled());
    QCOMPARE(volume->palette().color(QPalette::Base), volume->palette().color(QPalette::Button));
    // The "(locked)" suffix belongs to the status bar only; the hint stays the same in both
    // states.
    QCOMPARE(volume->toolTip(), QStringLiteral("Net box volume in liter"));
    // Keys typed into a locked edit must be dropped, so the text stays empty.
    Type("12");
    QCOMPARE(volume->text(), QString());

    QTest::mouseDClick(volume, Qt::LeftButton);
    QCOMPARE(Status(), QStringLiteral("Net box volume in liter"));
    QVERIFY(!volume->isReadOnly());
    QCOMPARE(volume->palette().color(QPalette::Base), window);
    Type("12");
    QCOMPARE(FForm->Sheet().Text(TField::EditNetVolume), std::string("12"));
}

void TFormMainTest::LockKeyMenuAndPadlockToggleTheLock()
{
    Key(Qt::Key_Tab);
    QLineEdit *vas = Edit("EditVas");
    QVERIFY(!LockMark(*vas));
    QTest::keySequence(vas, LockKey());
    QVERIFY(FForm->Sheet().IsLocked(TField::EditVas));
    QVERIFY(vas->isReadOnly());
    QCOMPARE(Status(), QStringLiteral("Vas in liter (locked)"));
    // The mark exists only while the field is locked; LockMark returned null before the key and
    // has to do so again after the second press.
    QAction *mark = LockMark(*vas);
    QVERIFY(mark);
    QCOMPARE(mark->toolTip(), QStringLiteral("Locked: press Ctrl+L or double-click to unlock"));
    QTest::keySequence(vas, LockKey());
    QVERIFY(!FForm->Sheet().IsLocked(TField::EditVas));
    QVERIFY(!LockMark(*vas));
    // The key acts on the focused field alone and leaves its neighbour as it was.
    QVERIFY(!FForm->Sheet().IsLocked(TField::EditName));

    QMenu *menu = OpenContextMenu(*vas);
    QVERIFY(menu);
    // The lock command is expected as the last entry, after the edit's usual ones.
    QAction *lock = menu->actions().constLast();
    QCOMPARE(lock->text(), QStringLiteral("&Lock field"));
    QCOMPARE(lock->shortcut(), LockKey());
    // Triggered before the menu is closed, because closing may destroy the menu and the action
    // with it.
    lock->trigger();
    menu->close();
    QVERIFY(FForm->Sheet().IsLocked(TField::EditVas));
    // Opened anew, as the caption depends on the state of the lock at the time the menu opens.
    menu = OpenContextMenu(*vas);
    QVERIFY(menu);
    QCOMPARE(menu->actions().constLast()->text(), QStringLiteral("Un&lock field"));
    menu->close();

    // The padlock itself, clicked from another field, unlocks and takes the focus.
    Key(Qt::Key_Tab);
    // QLineEdit shows an action added to it as a small tool button, which is a child of the edit.
    auto *padlock = vas->findChild<QToolButton *>();
    QVERIFY(padlock && padlock->isVisible());
    QTest::mouseClick(padlock, Qt::LeftButton);
    QVERIFY(!FForm->Sheet().IsLocked(TField::EditVas));
    QCOMPARE(QApplication::focusWidget(), vas);
    QVERIFY(FErrors.empty());
}

// Neither a standard key of this platform nor another command of the window uses the lock key.
void TFormMainTest::LockKeyClashesWithNothing()
{
    // Walks Qt's whole list of standard keys, so a key that only one platform binds is caught when
    // the test runs there.
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const auto standard = static_cast<QKeySequence::StandardKey>(keys.value(i));
        QVERIFY2(!QKeySequence::keyBindings(standard).contains(LockKey()), keys.key(i));
    }
    // The fields' own lock actions may share the key: with WidgetShortcut each answers only while
    // its edit has the focus, so no two compete. Any other action using the key fails.
    for (QAction *action : FForm->findChildren<QAction *>())
        if (action->shortcuts().contains(LockKey()))
            QVERIFY2(qobject_cast<QLineEdit *>(action->parent()) &&
                    action->shortcutContext() == Qt::WidgetShortcut,
                qPrintable(action->objectName()));
}

void TFormMainTest::LockMarkShowsInLightAndDarkPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    // Button face and window alike, as dark themes have them.
    QPalette dark;
    for (auto role : { QPalette::Window, QPalette::Button, QPalette::AlternateBase })
        dark.setColor(role, QColor(0x2d, 0x2d, 0x2d));
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        dark.setColor(role, QColor(0xe0, 0xe0, 0xe0));
    // Different from the button colour, so that the test can tell whether a locked field really
    // took the button's colour as its background.
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    QTest::newRow("dark") << dark;
}

// Drawn for the screen's pixels at a scale of two, not scaled up, and clearly set off from the
// field behind it, also where the desktop's icon theme has a black padlock of its own.
void TFormMainTest::LockMarkShowsInLightAndDarkPalettes()
{
    QFETCH(QPalette, palette);
    // Palette, icon theme and search paths belong to the whole application, so each is saved here
    // or below and put back before the image is judged.
    const QPalette before = QApplication::palette();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The temporary folder's unique name becomes the theme's name, so the second data row does not
    // get a cached theme from the first.
    const QString theme = QFileInfo(folder.path()).fileName(); // the loader keeps themes it read
    QVERIFY(QDir(folder.path()).mkpath(theme + QStringLiteral("/16x16/status")));
    QFile index(folder.filePath(theme + QStringLiteral("/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Light only\nDirectories=16x16/status\n\n"
                "[16x16/status]\nSize=16\nType=Fixed\n");
    index.close();
    // If the mark came from this theme, it would be solid black. On the dark row's face of #2d2d2d
    // that has a contrast of only about 1.5, far below the limit checked at the end.
    QPixmap black(16, 16);
    black.fill(Qt::black);
    QVERIFY(
        black.save(folder.filePath(theme + QStringLiteral("/16x16/status/changes-prevent.png"))));
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({ folder.path() });
    QIcon::setThemeName(theme);
    QLineEdit *volume = Edit("EditNetVolume");
    QTest::mouseDClick(volume, Qt::LeftButton);
    // Switched while the field is locked, as a desktop does when the user picks a dark theme.
    QApplication::setPalette(palette);
    // Lets the palette change reach the field before its colours and its mark are read.
    QCoreApplication::processEvents();
    const QColor face = volume->palette().color(QPalette::Base);
    QCOMPARE(face, palette.color(QPalette::Button));
    QAction *mark = LockMark(*volume);
    QVERIFY(mark);
    // A 16-pixel icon at a scale of two must come out as 32 by 32 real pixels.
    const QImage image = mark->icon().pixmap(QSize(16, 16), 2.0).toImage();
    // Restored ahead of the remaining checks, since a failing check returns at once and would
    // leave the theme set for later tests.
    QApplication::setPalette(before);
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
    QCOMPARE(image.size(), QSize(32, 32));
    int inked = 0;
    // Starts at the highest possible contrast, so the first opaque pixel sets it.
    double weakest = 21;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Smoothed edge pixels are partly transparent and blend into the field, so only fully
            // opaque ones are measured.
            if (pixel.alpha() == 255) {
                ++inked;
                weakest = std::min(weakest, Contrast(pixel, face));
            }
        }
    // An empty picture would leave the contrast at its starting 21 and pass. More than 100 of the
    // 1024 pixels must be opaque for the next check to mean anything.
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
    // 4.5 is the WCAG minimum for normal text at level AA.
    QVERIFY2(weakest >= 4.5, qPrintable(QString::number(weakest)));
}

void TFormMainTest::ErrorLeavesTheWindowRunningWithTheTypedText()
{
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Type("abc");
    Key(Qt::Key_Return); // does nothing: no default button, no leave
    QVERIFY(FErrors.empty());
    Key(Qt::Key_Tab);
    // Shown on leaving the field, and exactly once.
    QCOMPARE(FErrors, std::vector<std::string> { "'abc' is not a valid floating point value" });
    QCOMPARE(Edit("EditFs")->text(), QStringLiteral("abc"));
    QCOMPARE(FForm->Sheet().Text(TField::EditFs), std::string("abc"));
    QVERIFY(FForm->isVisible());
    // The error does not hold the user in the field: the focus moves on as usual and the next
    // field accepts typing.
    QCOMPARE(QApplication::focusWidget(), Edit("EditQts"));
    QCOMPARE(Status(), QStringLiteral("Qts (no unit)"));
    Type("0.4");
    QCOMPARE(FForm->Sheet().Text(TField::EditQts), std::string("0.4"));
}

void TFormMainTest::ErrorBoxTakingTheFocusRunsNoFieldEvent()
{
    // Like a real box: the focus goes to another window and comes back when it closes.
    QWidget box;
    // Declared after its parent, so it is destroyed first and the parent does not delete it a
    // second time.
    QLineEdit boxEdit(&box);
    // Runs inside the error report, while the Tab press is still being handled. A failing check in
    // here leaves only this function, but still marks the test as failed.
    FWhileErrorShows = [&] {
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), &boxEdit);
        box.hide();
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    };
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Type("abc");
    Key(Qt::Key_Tab);
    // A single message shows that the focus leaving for the box and coming back did not count as
    // leaving the field again.
    QCOMPARE(FErrors, std::vector<std::string> { "'abc' is not a valid floating point value" });
    QCOMPARE(QApplication::focusWidget(), Edit("EditQts"));
    QCOMPARE(Status(), QStringLiteral("Qts (no unit)"));
}

void TFormMainTest::WindowSwitchAndToolButtonsNormaliseNothing()
{
    Key(Qt::Key_Tab);
    // A text that normalising would visibly change, to 35.5, so a field event run at the wrong
    // time cannot go unnoticed.
    Type("035.50");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QCOMPARE(QApplication::focusWidget(), Edit("EditVas"));
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("035.50"));

    // The sheet must still hold the text as typed after the command, because the button does not
    // take the focus.
    QTest::mouseClick(Find<QToolButton>("ToolButtonSave"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Edit("EditVas"));
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("035.50"));
    QCOMPARE(Status(), QStringLiteral("Vas in liter"));

    // Only now is the field really left, and the text becomes 35.5.
    Key(Qt::Key_Tab);
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("35.5"));
    QVERIFY(FErrors.empty());
}

void TFormMainTest::EditShortcutsActOnce_data()
{
    // The edit's own key handling and the window's command share each shortcut; only one of
    // them may act. Name holds "12" typed, the clipboard "3" before the keys.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    const QKeySequence all(QKeySequence::SelectAll), end(Qt::Key_End);
    const QKeySequence copy(Qt::CTRL | Qt::Key_C), cut(Qt::CTRL | Qt::Key_X);
    const QKeySequence paste(Qt::CTRL | Qt::Key_V), undo(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("copy") << false << QList { all, copy } << "12"
                          << "12";
    QTest::newRow("cut") << false << QList { all, cut } << ""
                         << "12";
    // Acting twice would give "1233".
    QTest::newRow("paste once") << false << QList { end, paste } << "123"
                                << "3";
    // Two pastes make "1233" and one undo takes back the last, leaving "123"; an undo run twice
    // would go back further.
    QTest::newRow("undo once") << false << QList { end, paste, paste, undo } << "123"
                               << "3";
    QTest::newRow("locked copy") << true << QList { all, copy } << "12"
                                 << "12";
    // The clipboard still holding "3" shows that the cut did not even copy.
    QTest::newRow("locked cut, paste, undo") << true << QList { all, cut, end, paste, undo } << "12"
                                             << "3";
}

void TFormMainTest::EditShortcutsActOnce()
{
    QFETCH(bool, locked);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QLineEdit *name = Edit("EditName");
    Type("12");
    // Locked only after typing, since a locked edit would not accept the "12".
    if (locked)
        QTest::mouseDClick(name, Qt::LeftButton);
    QCOMPARE(name->isReadOnly(), locked);
    QApplication::clipboard()->setText(QStringLiteral("3"));
    for (const QKeySequence &key : keys)
        QTest::keySequence(name, key);
    QCOMPARE(name->text(), text);
    // The sheet has to follow each change made by shortcut, not only those made by typing.
    QCOMPARE(FForm->Sheet().Text(TField::EditName), text.toStdString());
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void TFormMainTest::EditCommandsSpareALockedEdit()
{
    Key(Qt::Key_Tab);
    Type("12");
    QTest::mouseDClick(Edit("EditVas"), Qt::LeftButton);
    QVERIFY(Edit("EditVas")->isReadOnly());
    // With everything selected, a cut or paste that got through would change the text, and the
    // copy at the end has something to take.
    Key(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The same three commands again by button, as keys and buttons reach the edit by different
    // routes.
    for (const char *button : { "ToolButtonCut", "ToolButtonPaste", "ToolButtonUndo" })
        QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton);
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("12"));
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("12"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("99"));

    // Copying changes nothing in the field, so it is the one command here that still works on a
    // locked edit.
    QTest::mouseClick(Find<QToolButton>("ToolButtonCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
}

void TFormMainTest::EditCommandsIgnoreAList()
{
    Key(Qt::Key_Tab);
    // Gives an edit left earlier a text that a misdirected undo or paste could change.
    Type("7");
    for (int i = 0; i < 6; ++i) // to Car type
        Key(Qt::Key_Tab);
    auto *carType = Find<QComboBox>("ComboBoxCartype");
    QCOMPARE(QApplication::focusWidget(), carType);
    QApplication::clipboard()->setText(QStringLiteral("Sedan  (Volvo 240)"));
    // Includes Ctrl+C: with a list in focus even a copy must leave the clipboard as it is.
    for (int key : { Qt::Key_Z, Qt::Key_X, Qt::Key_V, Qt::Key_C })
        Key(key, Qt::ControlModifier);
    for (const char *button : { "ToolButtonUndo", "ToolButtonCut", "ToolButtonPaste" })
        QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton);
    // Still the choice the list had on arrival, so the Down key below moves it from 1 to 2.
    QCOMPARE(carType->currentIndex(), 1);
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("7"));
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("7"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Sedan  (Volvo 240)"));

    // A choice by arrow key runs the cascade at once, and is shown in the sheet.
    Key(Qt::Key_Down);
    QCOMPARE(FForm->Sheet().SelectedIndex(TField::ComboBoxCartype), 2);
    QCOMPARE(QApplication::focusWidget(), carType);
}

void TFormMainTest::PastedLineBreakIsCutOff()
{
    Type("ab");
    // Puts the cursor between the two letters, so the test also shows that the text after it
    // survives the paste.
    Key(Qt::Key_Left);
    // Only the part before the line break goes in: "x" lands between "a" and "b", and "y" is
    // dropped.
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Edit("EditName")->text(), QStringLiteral("axb"));
    QCOMPARE(FForm->Sheet().Text(TField::EditName), std::string("axb"));

    Key(Qt::Key_Tab);
    // A trailing line break, as when a whole line is copied, pasted by button this time: the
    // digits alone remain.
    QApplication::clipboard()->setText(QStringLiteral("12\r\n"));
    QTest::mouseClick(Find<QToolButton>("ToolButtonPaste"), Qt::LeftButton);
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("12"));
}

void TFormMainTest::InvalidUtf8SurvivesEditingElsewhere()
{
    // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which "(" is not. The edit
    // must show one character for each of the six bytes for the text to be turned back without
    // loss.
    const std::string stored("A\xFF\xC3(B\r");
    FForm->Sheet().SetText(TField::EditName, stored);
    QCOMPARE(Edit("EditName")->text().size(), 6);
    Key(Qt::Key_End);
    Type("C");
    Key(Qt::Key_Home);
    Type("Z");
    // Letters were added at both ends, so the whole text went through the edit and back, and the
    // bytes between them must be unchanged.
    QCOMPARE(FForm->Sheet().Text(TField::EditName), "Z" + stored + "C");

    // Longer than QLineEdit's default limit of 32767, which would cut it without a word.
    const std::string longText = std::string(40000, 'x') + "\xE9";
    FForm->Sheet().SetText(TField::EditName, longText);
    Key(Qt::Key_End);
    // Typing makes the edit's text flow back into the sheet, so anything cut off on the way in
    // would be missing there.
    Type("y");
    QCOMPARE(FForm->Sheet().Text(TField::EditName), longText + "y");
}

void TFormMainTest::ToolButtonShowsItsHint()
{
    auto *save = Find<QToolButton>("ToolButtonSave");
    const QPoint centre = save->rect().center();
    QTest::mouseMove(save, centre);
    // Sent directly, so the test does not wait for the pointer to rest on the button.
    QHelpEvent hover(QEvent::ToolTip, centre, save->mapToGlobal(centre));
    QApplication::sendEvent(save, &hover);
    // The hint need not be up as soon as the event returns, so the comparison is repeated until it
    // holds or times out.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Save (Ctrl+S)"));
    // The status bar goes on describing the focused field and does not take over the button's
    // hint.
    QCOMPARE(Status(), QStringLiteral("Name of speaker"));
}

void TFormMainTest::F1OpensTheHelpAndEscClosesIt()
{
    TAboutBox aboutBox;
    // The path does not exist, so opening the help must report an error and still show its window.
    TFormHelp formHelp(FDialogs, QStringLiteral("/nonexistent/Ventora.rtf"));
    FForm->SetSecondaryWindows(aboutBox, formHelp);
    Key(Qt::Key_F1);
    QVERIFY(formHelp.isVisible());
    QCOMPARE(FErrors, std::vector<std::string> { "Cannot open file /nonexistent/Ventora.rtf" });
    QVERIFY(QTest::qWaitForWindowActive(&formHelp));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!formHelp.isVisible());
    QVERIFY(FForm->isVisible());
}

void TFormMainTest::KeysReachTheResponseGraphAndExit()
{
    Key(Qt::Key_G, Qt::ControlModifier);
    // The window is made by the main window itself, so it is looked up by object name among all
    // top-level widgets.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto response = std::find_if(windows.begin(), windows.end(),
        [](QWidget *window) { return window->objectName() == QStringLiteral("FormResponse"); });
    // The test for end() comes first, as the iterator may be dereferenced only if a window was
    // found.
    QVERIFY(response != windows.end() && (*response)->isVisible());
    (*response)->close();
    // The response graph had the focus; the main window must be active again for Ctrl+Q to reach
    // it.
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    Key(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!FForm->isVisible());
}

// Runs the event loop, so it comes last.
// Start-up pays nothing for the response and build windows: each exists once asked for, and
// only once.
void TFormMainTest::SecondaryWindowIsMadeOnFirstUseOnly_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("response") << "ResponseGraph"
                              << "FormResponse";
    QTest::newRow("build sheet") << "BuildSheet"
                                 << "FormBuild";
}

void TFormMainTest::SecondaryWindowIsMadeOnFirstUseOnly()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    // Counts afresh at each call. The list contains hidden windows too, so a window made early but
    // not yet shown would be noticed.
    const auto windowsNamed = [&window] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(),
            [&window](QWidget *shown) { return shown->objectName() == window; });
    };
    // Also requires that the windows an earlier test opened are gone along with their main window.
    QCOMPARE(windowsNamed(), 0);
    // Triggered twice: the second time must bring back the existing window, so the count stays at
    // 1.
    Find<QAction>(qPrintable(command))->trigger();
    Find<QAction>(qPrintable(command))->trigger();
    QCOMPARE(windowsNamed(), 1);
}

void TFormMainTest::ExitEndsTheProgramWhileOtherWindowsAreOpen()
{
    TAboutBox aboutBox;
    TFormHelp formHelp(FDialogs, QStringLiteral("/nonexistent/Ventora.rtf"));
    FForm->SetSecondaryWindows(aboutBox, formHelp);
    formHelp.show();
    Find<QAction>("ResponseGraph")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&formHelp));

    bool timedOut = false;
    // Fires once the event loop below is running; an exit requested before that would find no loop
    // to end.
    QTimer::singleShot(0, FForm.get(), [this] { Find<QAction>("Exit")->trigger(); });
    // If Exit fails to end the loop, this does so after five seconds with code 1, so the test
    // fails instead of hanging.
    QTimer::singleShot(5000, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!FForm->isVisible());
}

// Supplies main(), which creates the QApplication before running the tests. The include after it
// is needed because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TFormMainTest)
#include "form_main_test.moc"

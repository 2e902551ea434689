// The main window driven by real key presses and mouse clicks, offscreen, with recording dialogs.
#include "sheet/design_sheet.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/help/about_box.h"
#include "ui/help/form_help.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TFormMainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void LayoutMatchesTheDesign_data();
    void LayoutMatchesTheDesign();
    void CaptionsFitTheirControls();
    void CommandsHaveOneActionEach();
    void MenusAndToolBarRunInOrder();
    void WalkthroughByTabAndTyping();
    void DoubleClickTogglesTheLock();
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
    void ResponseWindowIsMadeOnFirstUseOnly();
    void ExitEndsTheProgramWhileOtherWindowsAreOpen();

private:
    template<typename T> T *Find(const char *name) const;
    QLineEdit *Edit(const char *name) const { return Find<QLineEdit>(name); }
    QString Status() const { return Find<QLabel>("LabelStatus")->text(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const char *text);
    void CompareResults(const QStringList &expected);

    std::vector<std::string> FErrors;
    std::vector<std::string> FMathReports;
    // What a real box does besides recording: take the focus, for instance.
    std::function<void()> FWhileErrorShows;
    TDialogs FDialogs;
    std::unique_ptr<TFormMain> FForm;
};

template<typename T> T *TFormMainTest::Find(const char *name) const
{
    T *found = FForm->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

void TFormMainTest::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void TFormMainTest::Type(const char *text)
{
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
}

// F-3dB, net volume, Fc, port length and total volume.
void TFormMainTest::CompareResults(const QStringList &expected)
{
    const char *names[] = { "EditF3dB", "EditNetVolume", "EditFc", "EditPortLength",
        "EditTotalVolume" };
    QStringList shown;
    for (const char *name : names)
        shown << Edit(name)->text();
    QCOMPARE(shown, expected);
}

void TFormMainTest::initTestCase()
{
    PinAppearance();
}

void TFormMainTest::init()
{
    FErrors.clear();
    FMathReports.clear();
    FWhileErrorShows = nullptr;
    FDialogs.ShowError = [this](const std::string &message) {
        FErrors.push_back(message);
        if (FWhileErrorShows)
            FWhileErrorShows();
    };
    FDialogs.ShowMathReport = [this](const std::string &report) { FMathReports.push_back(report); };
    FDialogs.ChooseOpenFile = [](QWidget *, const QString &) { return std::optional<QString>(); };
    FDialogs.ChooseSaveFile = [](QWidget *, const QString &) { return std::optional<QString>(); };
    FDialogs.ChooseImageFile = [](QWidget *, const QString &) { return std::optional<QString>(); };
    FDialogs.ChooseDriverFiles = [](QWidget *) { return QStringList(); };
    FDialogs.ChooseDriverExportFile = [](QWidget *, const QString &) {
        return std::optional<QString>();
    };
    FDialogs.ChooseDataFile = [](QWidget *, const QString &) { return std::optional<QString>(); };
    FDialogs.RunModal = [](QDialog &) {};
    FForm = std::make_unique<TFormMain>(FDialogs);
    FForm->SetResponseWindowFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QCOMPARE(QApplication::focusWidget(), Edit("EditName"));
}

void TFormMainTest::cleanup()
{
    FForm.reset();
}

void TFormMainTest::LayoutMatchesTheDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // in the client area for groups, else in the group
    QTest::newRow("speaker") << "GroupBoxSpeaker" << QRect(8, 32, 185, 193);
    QTest::newRow("box") << "GroupBoxBox" << QRect(200, 32, 185, 97);
    QTest::newRow("port") << "GroupBoxPort" << QRect(200, 128, 185, 97);
    QTest::newRow("other") << "GroupBoxOtherInfo" << QRect(8, 224, 257, 73);
    QTest::newRow("total") << "GroupBoxTotalVolume" << QRect(272, 224, 113, 73);
    QTest::newRow("tool bar") << "ToolBar1" << QRect(0, 0, 392, 29);
    QTest::newRow("status bar") << "StatusBar1" << QRect(0, 305, 392, 19);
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
    auto *control = FForm->findChild<QWidget *>(name);
    QVERIFY(control);
    QRect shown = control->geometry();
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
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // "Total volume (liter)" is the tightest of the group titles.
    for (QGroupBox *group : FForm->findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        QVERIFY2(group->rect().contains(title), qPrintable(group->objectName()));
    }
    auto *button = Find<QPushButton>("ButtonRecalc");
    QVERIFY(button->sizeHint().width() <= button->width());
    QVERIFY(!button->autoDefault() && !button->isDefault());
    for (QComboBox *list : FForm->findChildren<QComboBox *>()) {
        QVERIFY(!list->isEditable());
        QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
    }
    QVERIFY(FForm->statusBar()->isSizeGripEnabled());
    QVERIFY(!FForm->menuBar()->isNativeMenuBar());
    QCOMPARE(FForm->windowTitle(), QStringLiteral("Ventora"));
}

void TFormMainTest::CommandsHaveOneActionEach()
{
    struct TCommand {
        const char *Name, *Caption, *Shortcut, *Button;
    };
    const TCommand commands[] = { { "New", "&New", "Ctrl+N", "ToolButtonNew" },
        { "Open", "&Open...", "Ctrl+O", "ToolButtonOpen" },
        { "Save", "&Save", "Ctrl+S", "ToolButtonSave" }, { "Saveas", "Save &As...", "", nullptr },
        { "Exit", "E&xit", "", nullptr }, { "Undo", "&Undo", "Ctrl+Z", "ToolButtonUndo" },
        { "Cut", "Cu&t", "Ctrl+X", "ToolButtonCut" },
        { "Copy", "&Copy", "Ctrl+C", "ToolButtonCopy" },
        { "Paste", "&Paste", "Ctrl+V", "ToolButtonPaste" },
        { "ResponseGraph", "&Response graph...", "", "ToolButtonResponseGraph" },
        { "DriverLibrary", "&Driver library...", "", nullptr },
        { "About", "&About...", "", nullptr }, { "ShowHelp", "&Show Help...", "", nullptr } };
    const QList<QAction *> actions = FForm->findChildren<QAction *>();
    for (const TCommand &command : commands) {
        auto *action = Find<QAction>(command.Name);
        QCOMPARE(action->text(), QString::fromLatin1(command.Caption));
        QCOMPARE(action->shortcut().toString(), QString::fromLatin1(command.Shortcut));
        QVERIFY(action->isEnabled());
        if (!action->shortcut().isEmpty())
            QCOMPARE(std::count_if(actions.begin(), actions.end(),
                         [&](QAction *other) { return other->shortcut() == action->shortcut(); }),
                1);
        if (command.Button) {
            auto *button = Find<QToolButton>(command.Button);
            QCOMPARE(button->defaultAction(), action);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->size(), QSize(23, 22));
        }
    }
}

void TFormMainTest::MenusAndToolBarRunInOrder()
{
    const auto namesOf = [](const QList<QAction *> &actions, auto nameOf) {
        QStringList names;
        for (QAction *action : actions)
            names << nameOf(action);
        return names;
    };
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
    const QStringList buttons = namesOf(toolBar->actions(),
        [toolBar](QAction *action) { return toolBar->widgetForAction(action)->objectName(); });
    QCOMPARE(buttons,
        QStringList({ "ToolButtonSep1", "ToolButtonNew", "ToolButtonOpen", "ToolButtonSave",
            "ToolButtonSep2", "ToolButtonCut", "ToolButtonCopy", "ToolButtonPaste",
            "ToolButtonSep3", "ToolButtonUndo", "ToolButtonSep4", "ToolButtonResponseGraph" }));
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
    CompareResults({ "", "", "", "", "" });

    Type("30");
    Key(Qt::Key_Tab);
    QCOMPARE(Status(), QStringLiteral("Qts (no unit)"));
    CompareResults({ "41.46", "26.18", "36.9", "", "" });

    Key(Qt::Key_Tab); // Size
    QCOMPARE(Status(), QStringLiteral("Speaker size in inches"));
    Key(Qt::Key_Tab); // Volume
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

    QTest::mouseDClick(Edit("EditNetVolume"), Qt::LeftButton);
    QCOMPARE(Status(), QStringLiteral("Net box volume in liter (locked)"));
    QTest::mouseClick(Edit("EditFs"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Edit("EditFs"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("25");
    Key(Qt::Key_Tab);
    CompareResults({ "34.55", "26.18", "30.75", "72.33", "33.69" });
    QCOMPARE(FForm->Sheet().Text(TField::EditPortLength), std::string("72.33"));

    // The wrap-round: from the button back to Name.
    for (int i = 0; i < 13; ++i)
        Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>("ButtonRecalc"));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Edit("EditName"));
    QVERIFY(FErrors.empty());
}

void TFormMainTest::DoubleClickTogglesTheLock()
{
    QLineEdit *volume = Edit("EditNetVolume");
    const QColor window = volume->palette().color(QPalette::Base);
    QTest::mouseDClick(volume, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), volume);
    QCOMPARE(Status(), QStringLiteral("Net box volume in liter (locked)"));
    QVERIFY(FForm->Sheet().IsLocked(TField::EditNetVolume));
    QVERIFY(volume->isReadOnly());
    QVERIFY(volume->isEnabled());
    QCOMPARE(volume->palette().color(QPalette::Base), volume->palette().color(QPalette::Button));
    QCOMPARE(volume->toolTip(), QStringLiteral("Net box volume in liter"));
    Type("12");
    QCOMPARE(volume->text(), QString());

    QTest::mouseDClick(volume, Qt::LeftButton);
    QCOMPARE(Status(), QStringLiteral("Net box volume in liter"));
    QVERIFY(!volume->isReadOnly());
    QCOMPARE(volume->palette().color(QPalette::Base), window);
    Type("12");
    QCOMPARE(FForm->Sheet().Text(TField::EditNetVolume), std::string("12"));
}

void TFormMainTest::ErrorLeavesTheWindowRunningWithTheTypedText()
{
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Type("abc");
    Key(Qt::Key_Return); // does nothing: no default button, no leave
    QVERIFY(FErrors.empty());
    Key(Qt::Key_Tab);
    QCOMPARE(FErrors, std::vector<std::string> { "'abc' is not a valid floating point value" });
    QCOMPARE(Edit("EditFs")->text(), QStringLiteral("abc"));
    QCOMPARE(FForm->Sheet().Text(TField::EditFs), std::string("abc"));
    QVERIFY(FForm->isVisible());
    QCOMPARE(QApplication::focusWidget(), Edit("EditQts"));
    QCOMPARE(Status(), QStringLiteral("Qts (no unit)"));
    Type("0.4");
    QCOMPARE(FForm->Sheet().Text(TField::EditQts), std::string("0.4"));
}

void TFormMainTest::ErrorBoxTakingTheFocusRunsNoFieldEvent()
{
    // Like a real box: the focus goes to another window and comes back when it closes.
    QWidget box;
    QLineEdit boxEdit(&box);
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
    QCOMPARE(FErrors, std::vector<std::string> { "'abc' is not a valid floating point value" });
    QCOMPARE(QApplication::focusWidget(), Edit("EditQts"));
    QCOMPARE(Status(), QStringLiteral("Qts (no unit)"));
}

void TFormMainTest::WindowSwitchAndToolButtonsNormaliseNothing()
{
    Key(Qt::Key_Tab);
    Type("035.50");
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QCOMPARE(QApplication::focusWidget(), Edit("EditVas"));
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("035.50"));

    QTest::mouseClick(Find<QToolButton>("ToolButtonSave"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Edit("EditVas"));
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("035.50"));
    QCOMPARE(Status(), QStringLiteral("Vas in liter"));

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
    QTest::newRow("paste once") << false << QList { end, paste } << "123"
                                << "3";
    QTest::newRow("undo once") << false << QList { end, paste, paste, undo } << "123"
                               << "3";
    QTest::newRow("locked copy") << true << QList { all, copy } << "12"
                                 << "12";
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
    if (locked)
        QTest::mouseDClick(name, Qt::LeftButton);
    QCOMPARE(name->isReadOnly(), locked);
    QApplication::clipboard()->setText(QStringLiteral("3"));
    for (const QKeySequence &key : keys)
        QTest::keySequence(name, key);
    QCOMPARE(name->text(), text);
    QCOMPARE(FForm->Sheet().Text(TField::EditName), text.toStdString());
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void TFormMainTest::EditCommandsSpareALockedEdit()
{
    Key(Qt::Key_Tab);
    Type("12");
    QTest::mouseDClick(Edit("EditVas"), Qt::LeftButton);
    QVERIFY(Edit("EditVas")->isReadOnly());
    Key(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    for (const char *button : { "ToolButtonCut", "ToolButtonPaste", "ToolButtonUndo" })
        QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton);
    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("12"));
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("12"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("99"));

    QTest::mouseClick(Find<QToolButton>("ToolButtonCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
}

void TFormMainTest::EditCommandsIgnoreAList()
{
    Key(Qt::Key_Tab);
    Type("7");
    for (int i = 0; i < 6; ++i) // to Car type
        Key(Qt::Key_Tab);
    auto *carType = Find<QComboBox>("ComboBoxCartype");
    QCOMPARE(QApplication::focusWidget(), carType);
    QApplication::clipboard()->setText(QStringLiteral("Sedan  (Volvo 240)"));
    for (int key : { Qt::Key_Z, Qt::Key_X, Qt::Key_V, Qt::Key_C })
        Key(key, Qt::ControlModifier);
    for (const char *button : { "ToolButtonUndo", "ToolButtonCut", "ToolButtonPaste" })
        QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton);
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
    Key(Qt::Key_Left);
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Edit("EditName")->text(), QStringLiteral("axb"));
    QCOMPARE(FForm->Sheet().Text(TField::EditName), std::string("axb"));

    Key(Qt::Key_Tab);
    QApplication::clipboard()->setText(QStringLiteral("12\r\n"));
    QTest::mouseClick(Find<QToolButton>("ToolButtonPaste"), Qt::LeftButton);
    QCOMPARE(FForm->Sheet().Text(TField::EditVas), std::string("12"));
}

void TFormMainTest::InvalidUtf8SurvivesEditingElsewhere()
{
    const std::string stored("A\xFF\xC3(B\r");
    FForm->Sheet().SetText(TField::EditName, stored);
    QCOMPARE(Edit("EditName")->text().size(), 6);
    Key(Qt::Key_End);
    Type("C");
    Key(Qt::Key_Home);
    Type("Z");
    QCOMPARE(FForm->Sheet().Text(TField::EditName), "Z" + stored + "C");

    // Longer than QLineEdit's default limit of 32767, which would cut it without a word.
    const std::string longText = std::string(40000, 'x') + "\xE9";
    FForm->Sheet().SetText(TField::EditName, longText);
    Key(Qt::Key_End);
    Type("y");
    QCOMPARE(FForm->Sheet().Text(TField::EditName), longText + "y");
}

void TFormMainTest::ToolButtonShowsItsHint()
{
    auto *save = Find<QToolButton>("ToolButtonSave");
    const QPoint centre = save->rect().center();
    QTest::mouseMove(save, centre);
    QHelpEvent hover(QEvent::ToolTip, centre, save->mapToGlobal(centre));
    QApplication::sendEvent(save, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Save (Ctrl+S)"));
    QCOMPARE(Status(), QStringLiteral("Name of speaker"));
}

// Runs the event loop, so it comes last.
// Start-up pays nothing for the response window: it exists once asked for, and only once.
void TFormMainTest::ResponseWindowIsMadeOnFirstUseOnly()
{
    const auto responseWindows = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(),
            [](QWidget *window) { return window->objectName() == QStringLiteral("FormResponse"); });
    };
    QCOMPARE(responseWindows(), 0);
    Find<QAction>("ResponseGraph")->trigger();
    Find<QAction>("ResponseGraph")->trigger();
    QCOMPARE(responseWindows(), 1);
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
    QTimer::singleShot(0, FForm.get(), [this] { Find<QAction>("Exit")->trigger(); });
    QTimer::singleShot(5000, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(!FForm->isVisible());
}

QTEST_MAIN(TFormMainTest)
#include "form_main_test.moc"

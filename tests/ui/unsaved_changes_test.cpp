// The question before a changed design is discarded, for each command that discards one, driven
// by the keys and answered by the test.
#include "design/design.h"
#include "sheet/design_sheet.h"
#include "tests/ui/file_bytes.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

namespace {

// ExitItem triggers the menu action itself, CtrlQ goes through the keyboard and CloseWindow
// through the window's close event, so each way out is tested apart from the others.
enum class TCommand { New, Open, ExitItem, CtrlQ, CloseWindow };
// How the design stands when the command runs: opened from golf.txt and left as read, typed in
// and typed back, or typed in; made new and typed in.
enum class TStart { Opened, TypedBack, Typed, NewTyped };
// What the user answers: Save with the write failing, or Save As cancelled or confirmed.
enum class TAnswer { None, Save, Discard, Cancel, SaveFails, SaveAsCancelled, SaveAsConfirmed };

// The key goes to whichever widget has the focus, as a user's would. There must be one, so the
// test waits for the focus before its first call.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

// One test body serves 40 rows, five commands by eight cases. Each row builds its own folder,
// dialogs and window, so no row depends on what an earlier one saved or typed.
class TUnsavedChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandAsksOnlyAboutAChangedDesign_data();
    void commandAsksOnlyAboutAChangedDesign();
};

void TUnsavedChangesTest::initTestCase()
{
    // A test closes the main window, which must not end the test's application.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TUnsavedChangesTest::commandAsksOnlyAboutAChangedDesign_data()
{
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<TStart>("start");
    QTest::addColumn<TAnswer>("answer");
    QTest::addColumn<QString>("question"); // the name asked about; none: not asked
    // Whether the command is carried out after the question. It is false where the user cancels,
    // where the write fails and where Save As is cancelled: in those cases the changes would
    // otherwise be lost.
    QTest::addColumn<bool>("goesOn");

    const struct {
        TCommand Command;
        const char *Name;
    } commands[] = { { TCommand::New, "New" }, { TCommand::Open, "Open" },
        { TCommand::ExitItem, "Exit" }, { TCommand::CtrlQ, "Ctrl+Q" },
        { TCommand::CloseWindow, "closing the window" } };
    // A case holds for each command alike. The new design has no file yet, so it is asked about
    // under the typed name with an extension: "Club 10" becomes "Club 10.txt".
    const struct {
        TStart Start;
        TAnswer Answer;
        const char *Name;
        const char *Question;
        bool GoesOn;
    } cases[] = {
        { TStart::Opened, TAnswer::None, "as opened", "", true },
        { TStart::TypedBack, TAnswer::None, "typed back", "", true },
        { TStart::Typed, TAnswer::Save, "changed, Save", "golf.txt", true },
        { TStart::Typed, TAnswer::Discard, "changed, Discard", "golf.txt", true },
        { TStart::Typed, TAnswer::Cancel, "changed, Cancel", "golf.txt", false },
        { TStart::Typed, TAnswer::SaveFails, "changed, Save fails", "golf.txt", false },
        { TStart::NewTyped, TAnswer::SaveAsCancelled, "new, Save As cancelled", "Club 10.txt",
            false },
        { TStart::NewTyped, TAnswer::SaveAsConfirmed, "new, Save As", "Club 10.txt", true },
    };
    for (const auto &command : commands)
        for (const auto &row : cases)
            QTest::addRow("%s, %s", command.Name, row.Name)
                << command.Command << row.Start << row.Answer << QString::fromLatin1(row.Question)
                << row.GoesOn;
}

void TUnsavedChangesTest::commandAsksOnlyAboutAChangedDesign()
{
    QFETCH(TCommand, command);
    QFETCH(TStart, start);
    QFETCH(TAnswer, answer);
    QFETCH(QString, question);
    QFETCH(bool, goesOn);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString golf = folder.filePath("golf.txt");
    const QString other = folder.filePath("other.txt");
    const QString club = folder.filePath("Club 10.txt");
    WriteFile(golf, "Name=golf\r\n");
    WriteFile(other, "Name=other\r\n");

    QStringList errors;
    QStringList questions;
    // Answers are taken from the front: golf.txt for the opening that sets up the row, then
    // other.txt for the Open command under test.
    QStringList openAnswers { golf, other };
    TDialogs dialogs =
        QuietDialogs([&](const std::string &error) { errors << QString::fromStdString(error); });
    dialogs.ChooseOpenFile = [&](QWidget *, const QString &) -> std::optional<QString> {
        if (openAnswers.isEmpty())
            return std::nullopt;
        return openAnswers.takeFirst();
    };
    // Confirming accepts the proposed name inside the temporary folder. The later check for "Club
    // 10.txt" therefore also tests the proposal.
    dialogs.ChooseSaveFile = [&](QWidget *, const QString &proposal) -> std::optional<QString> {
        if (answer != TAnswer::SaveAsConfirmed)
            return std::nullopt;
        return folder.filePath(proposal);
    };
    dialogs.AskToSaveChanges = [&](QWidget *, const QString &name) {
        questions << name;
        switch (answer) {
        case TAnswer::Discard:
            return TSaveChangesAnswer::Discard;
        // None stands for rows where no question is expected. Should one come, it is recorded and
        // answered with Cancel, so the row fails on the list of questions.
        case TAnswer::Cancel:
        case TAnswer::None:
            return TSaveChangesAnswer::Cancel;
        // Save, SaveFails, SaveAsCancelled and SaveAsConfirmed all press Save. They part ways
        // afterwards, in the state of the file or in the answer to the save dialog.
        default:
            return TSaveChangesAnswer::Save;
        }
    };
    // The dialogs hold references to the locals above. The window is declared after them and so is
    // destroyed first, while they still exist.
    TFormMain window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(QApplication::focusWidget());

    if (start == TStart::NewTyped) {
        // This start opens nothing, so golf.txt is dropped from the queue. Otherwise the Open
        // command would receive it in place of other.txt.
        openAnswers.removeFirst();
        QTest::keyClicks(QApplication::focusWidget(), "Club 10");
    } else {
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora - golf.txt"));
        if (start == TStart::TypedBack) {
            // "golf" becomes "golfx" and then "golf" again: the design was edited but ends equal
            // to its file, so no question may follow.
            QTest::keyClicks(QApplication::focusWidget(), "x");
            Key(Qt::Key_Backspace);
        } else if (start == TStart::Typed) {
            QTest::keyClicks(QApplication::focusWidget(), " 2");
        }
    }
    const std::string typed = window.Sheet().Text(TField::EditName);
    if (answer == TAnswer::SaveFails) {
        // A folder where the bound file was cannot be written.
        QVERIFY(QFile::remove(golf));
        // The file has to go first, as its name is taken until then. This also has to come after
        // the opening above, which still needed the file.
        QVERIFY(QDir(folder.path()).mkdir("golf.txt"));
    }
    // Taken after the typing and just before the command, so a difference later can come only from
    // the command.
    const QString titleBefore = window.windowTitle();

    switch (command) {
    case TCommand::New:
        Key(Qt::Key_N, Qt::ControlModifier);
        break;
    case TCommand::Open:
        Key(Qt::Key_O, Qt::ControlModifier);
        break;
    case TCommand::ExitItem:
        window.findChild<QAction *>("Exit")->trigger();
        break;
    case TCommand::CtrlQ:
        Key(Qt::Key_Q, Qt::ControlModifier);
        break;
    case TCommand::CloseWindow:
        window.close();
        break;
    }

    // Whole lists are compared, so being asked twice fails as surely as not being asked, and an
    // empty expectation means no question at all.
    QCOMPARE(questions, question.isEmpty() ? QStringList() : QStringList { question });
    QCOMPARE(errors,
        answer == TAnswer::SaveFails ? QStringList { "Cannot create file " + golf }
                                     : QStringList());
    // Only the start of the file is checked, since a saved design may hold more lines than the
    // single one written above. Typing " 2" after "golf" must have reached the disk, while Discard
    // must leave the old name there.
    if (answer == TAnswer::Save)
        QVERIFY(ReadFile(golf).startsWith("Name=golf 2\r\n"));
    if (answer == TAnswer::Discard)
        QVERIFY(ReadFile(golf).startsWith("Name=golf\r\n"));
    if (answer == TAnswer::SaveAsConfirmed)
        QVERIFY(ReadFile(club).startsWith("Name=Club 10\r\n"));
    else
        QVERIFY(!QFile::exists(club));

    // A command that was stopped must leave no trace: the window is open, the typed name is intact
    // and the title is as before. The return keeps these rows from the checks below, which expect
    // the command's effect.
    if (!goesOn) {
        QVERIFY(window.isVisible());
        QCOMPARE(window.Sheet().Text(TField::EditName), typed);
        QCOMPARE(window.windowTitle(), titleBefore);
        return;
    }
    switch (command) {
    case TCommand::New:
        QCOMPARE(window.Sheet().Text(TField::EditName), "");
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora"));
        break;
    case TCommand::Open:
        QCOMPARE(window.Sheet().Text(TField::EditName), "other");
        QCOMPARE(window.windowTitle(), QStringLiteral("Ventora - other.txt"));
        break;
    // The three ways of leaving the program end alike, with the window hidden. It is a local
    // object, so it can still be asked after closing.
    default:
        QVERIFY(!window.isVisible());
        break;
    }
}

QTEST_MAIN(TUnsavedChangesTest)
#include "unsaved_changes_test.moc"

/*
 * Runs New, Open, Save and Save As to success, cancel and failure, and checks what each leaves on
 * the disk, in the sheet, in the title and in the file binding. Most tests drive the commands
 * through TCommandsRig, which puts them on a real design and records titles and focus moves; the
 * ones that need keys, real focus or a real title build a TFormMain. Both get their dialogs from a
 * TDialogScript, so an answer has to be queued before the command that asks for it runs. Files go
 * to a temporary folder that init makes anew for each run of a test.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "sheet/design_sheet.h"
#include "tests/ui/file_bytes.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/main_window/file_commands.h"
#include "ui/main_window/form_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <exception>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Answers the file dialogs and the replace question from queues, one answer a call, and records
// what each was started with. A queue run dry is the user cancelling, except that a changed
// design is then discarded, as the commands did before they asked.
struct TDialogScript {
    // The four answer queues are emptied from the front; the four lists after them only grow, so a
    // test can check that a dialog came, how often, and what it was started with.
    QStringList OpenAnswers;
    QStringList SaveAnswers;
    QList<bool> ReplaceAnswers;
    QList<TSaveChangesAnswer> SaveChangesAnswers;
    QStringList OpenStartNames;
    QStringList SaveProposals;
    QStringList ReplaceQuestions;
    QStringList SaveChangesQuestions;
};

// Removes the answer it returns, so the next call gets the one behind it. Nothing returned stands
// for a cancelled dialog.
std::optional<QString> NextAnswer(QStringList &answers)
{
    // takeFirst needs an element, so the empty queue is handled before it.
    if (answers.isEmpty())
        return std::nullopt;
    return answers.takeFirst();
}

// dialogs with the open and save dialogs and the replace question answered from the script.
TDialogs ScriptedDialogs(TDialogScript &script, TDialogs dialogs = {})
{
    // The handlers hold the script by reference: it must outlive the dialogs, and answers queued
    // after this call are still found.
    dialogs.ChooseOpenFile = [&script](QWidget *, const QString &startName) {
        script.OpenStartNames << startName;
        return NextAnswer(script.OpenAnswers);
    };
    dialogs.ChooseSaveFile = [&script](QWidget *, const QString &proposal) {
        script.SaveProposals << proposal;
        return NextAnswer(script.SaveAnswers);
    };
    dialogs.ConfirmReplace = [&script](QWidget *, const QString &fileName) {
        script.ReplaceQuestions << fileName;
        // The test for an empty queue comes first because takeFirst needs an element; a question
        // nobody queued an answer for is a no, and the existing file stays.
        return !script.ReplaceAnswers.isEmpty() && script.ReplaceAnswers.takeFirst();
    };
    dialogs.AskToSaveChanges = [&script](QWidget *, const QString &name) {
        script.SaveChangesQuestions << name;
        // Discard as the default lets a test edit the sheet and then run New or Open without
        // queueing an answer for the edit.
        return script.SaveChangesAnswers.isEmpty() ? TSaveChangesAnswer::Discard
                                                   : script.SaveChangesAnswers.takeFirst();
    };
    return dialogs;
}

// What the window needs besides the file dialogs: errors and maths reports are recorded, nothing
// else is asked.
TDialogs WindowDialogs(TDialogScript &script, QStringList &errors)
{
    // Holds errors by reference, so the list must outlive the window. Maths reports go to the same
    // list, so a test that finds it empty has ruled out both.
    const TErrorSink record = [&errors](const std::string &message) {
        errors << QString::fromStdString(message);
    };
    TDialogs dialogs = QuietDialogs(record);
    dialogs.ShowMathReport = record;
    // The script's handlers go on last and so replace whatever the quiet dialogs had for the same
    // four questions.
    return ScriptedDialogs(script, std::move(dialogs));
}

// The commands on a real sheet, with the window's title and focus move recorded.
struct TCommandsRig {
    // The error the command ends with, empty when it succeeds.
    QString Run(void (TFileCommands::*command)())
    {
        // A command reports failure by throwing. Turning the message into a result lets one
        // QCOMPARE check either the exact error or, against an empty string, success. A cancelled
        // dialog is no error and gives the empty string too.
        try {
            (Commands.*command)();
        } catch (const std::exception &error) {
            return QString::fromStdString(error.what());
        }
        return {};
    }

    // The order of these members matters, as they are initialised from top to bottom: Dialogs
    // refers to Script, Sheet and Extras refer into Design, and Commands uses Design and Dialogs.
    // Commands must stay last, because its construction already reports a title, which is appended
    // to Titles.
    TDialogScript Script;
    TDialogs Dialogs = ScriptedDialogs(Script);
    TDesign Design;
    TDesignSheet &Sheet = Design.Sheet();
    TDesignExtras &Extras = Design.Extras();
    QStringList Titles;
    // Goes up by one for New and for an Open that succeeds; Save, Save As and a cancelled or
    // failed Open leave it alone.
    int FocusMoves = 0;
    // Both callbacks capture this rig, so helpers take it by reference and never by value.
    TFileCommands Commands { Design, Dialogs, nullptr,
        [this](const QString &title) { Titles << title; }, [this] { ++FocusMoves; } };
};

// Shows the window and puts the focus into the control named, as a click would.
void ShowWithFocusIn(TFormMain &window, const QString &controlName)
{
    // Only an active window can hold the keyboard focus, so activation is awaited before setFocus,
    // and the focus itself is then polled for, since it may arrive later.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *const control = window.findChild<QWidget *>(controlName);
    QVERIFY2(control, qPrintable(controlName));
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

} // namespace

// Qt Test finds the private slots by name: init runs before each test function and before each row
// of its data, and a slot ending in _data fills the table for the slot of the same name without
// that ending.
class TFileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void startsUnbound();
    void saveOnFreshStartProposesFromName_data();
    void saveOnFreshStartProposesFromName();
    void cancelledProposalStaysAfterNameChange();
    void saveAsBindsToChosenFile_data();
    void saveAsBindsToChosenFile();
    void saveWritesBoundFileWithoutDialog();
    void saveAsAsksBeforeReplacing_data();
    void saveAsAsksBeforeReplacing();
    void enterAfterNewKeepsLastWeeksDesign();
    void undecodableNameIsSavedAsTheOpenDialogListsIt();
    void openBindsAndMovesFocusToName();
    void cancelledOpenChangesNothing();
    void newUnbindsButKeepsFileName();
    void failedOpenKeepsSheetAndBinding();
    void extraValuesTravelWithTheDesign();
    void unknownLinesTravelWithTheDesignUntilNew();
    void failedSaveAsWhileBoundKeepsBoundFile();
    void failedSaveAsWhileUnboundProposesChosenName();
    void failedSaveKeepsBinding();
    void saveRefusesADesignOpenCouldNotRead();
    void openRunsLeaveHandlerOfFocusedControl_data();
    void openRunsLeaveHandlerOfFocusedControl();
    void newRunsLeaveHandlerOfFocusedControl_data();
    void newRunsLeaveHandlerOfFocusedControl();
    void windowTitleShowsFileNameAsItIs_data();
    void windowTitleShowsFileNameAsItIs();

private:
    QString PathOf(const QString &fileName) const { return FFolder->filePath(fileName); }
    // Binds to a file written by Save As from a sheet whose Name is speakerName; answers the
    // error, empty when bound.
    QString BindBySaveAs(TCommandsRig &rig, const QString &fileName, const char *speakerName);

    // Optional so that init can replace it. It is empty until the first init, and a _data slot
    // runs before the init of its own rows, so tables hold bare file names and the tests call
    // PathOf.
    std::optional<QTemporaryDir> FFolder;
};

void TFileCommandsTest::init()
{
    // emplace destroys the folder of the run before, files included, and then makes a new one, so
    // no test sees another's files.
    FFolder.emplace();
    QVERIFY(FFolder->isValid());
}

// Leaves speakerName on the sheet. The path goes to the end of the queue, so answers still waiting
// there would be used first. Where the file exists, a replace answer is used up as well, and a no
// there also returns the empty string, as nothing was thrown.
QString TFileCommandsTest::BindBySaveAs(
    TCommandsRig &rig, const QString &fileName, const char *speakerName)
{
    rig.Sheet.SetText(TField::EditName, speakerName);
    rig.Script.SaveAnswers.append(PathOf(fileName));
    return rig.Run(&TFileCommands::SaveasClick);
}

void TFileCommandsTest::startsUnbound()
{
    // No command runs here: the one title comes from constructing the commands. Later tests
    // therefore expect it as the first entry of their lists.
    TCommandsRig rig;
    QCOMPARE(rig.Titles, QStringList { "Ventora" });
    QVERIFY(!rig.Commands.HasFile());
    QCOMPARE(rig.Commands.CurrentFileName(), QString());
}

void TFileCommandsTest::saveOnFreshStartProposesFromName_data()
{
    // Bytes rather than QString, since a Name on the sheet need not be valid UTF-8, and the rows
    // below cover such names.
    QTest::addColumn<QByteArray>("speakerName");
    QTest::addColumn<QString>("proposal");

    QTest::newRow("empty Name") << QByteArray() << ".txt";
    QTest::newRow("plain") << QByteArray("golf") << "golf.txt";
    QTest::newRow("punctuation and markup kept")
        << QByteArray("Sub 12\" = <b>%1\\") << "Sub 12\" = <b>%1\\.txt";
    // Only the slashes are replaced, one underscore for each, so the two dots stay. Without
    // slashes the dots are part of a plain name and cannot lead to another folder.
    QTest::newRow("each slash") << QByteArray("/a/../b") << "_a_.._b.txt";
    // Six bytes give six characters: 0x01, the tab, 0x1F and 0x7F turn into underscores, g and o
    // stay.
    QTest::newRow("control bytes") << QByteArray("\x01\tg\x1fo\x7f") << "__g_o_.txt";
    // C2 85 and C2 9F encode U+0085 and U+009F, so each pair becomes one underscore; C2 A0 is
    // U+00A0, the first character past that range, and stays. The last C2 has no byte to complete
    // it and becomes U+DCC2. The literal is split after 85 because the b would otherwise be read
    // as another hex digit.
    QTest::newRow("C1 controls, not the blank beside them")
        << QByteArray("a\xc2\x85"
                      "b\xc2\x9f\xc2\xa0\xc2")
        << "a_b_\u00a0" + QString(QChar(0xdcc2)) + ".txt";
    QTest::newRow("UTF-8 kept") << QByteArray("B\xc3\xa4sse") << "B\u00e4sse.txt";
    // E4 would start a longer UTF-8 sequence, but an s follows. The byte is kept as 0xDC00 + 0xE4
    // = 0xDCE4, a lone surrogate that no valid UTF-8 decodes to, so it stays distinct from a real
    // character.
    QTest::newRow("undecodable byte kept as its escape")
        << QByteArray("B\xe4sse") << "B" + QString(QChar(0xdce4)) + "sse.txt";
}

void TFileCommandsTest::saveOnFreshStartProposesFromName()
{
    QFETCH(QByteArray, speakerName);
    QFETCH(QString, proposal);
    TCommandsRig rig;
    rig.Sheet.SetText(TField::EditName, speakerName.toStdString());

    // No save answer is queued, so the dialog is cancelled.
    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());

    QCOMPARE(rig.Script.SaveProposals, QStringList { proposal });
    // Cancelled: the proposal stays the current file name, nothing else moves.
    QCOMPARE(rig.Commands.CurrentFileName(), proposal);
    QVERIFY(!rig.Commands.HasFile());
    QCOMPARE(rig.Titles, QStringList { "Ventora" });
    QCOMPARE(rig.FocusMoves, 0);
    QCOMPARE(
        QDir(FFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TFileCommandsTest::cancelledProposalStaysAfterNameChange()
{
    TCommandsRig rig;
    rig.Sheet.SetText(TField::EditName, "golf");
    QCOMPARE(rig.Run(&TFileCommands::SaveasClick), QString());
    rig.Sheet.SetText(TField::EditName, "polo");
    QCOMPARE(rig.Run(&TFileCommands::SaveasClick), QString());

    // The proposal kept from the first cancel wins over the new Name, so polo.txt is not proposed.
    QCOMPARE(rig.Script.SaveProposals, (QStringList { "golf.txt", "golf.txt" }));
    QCOMPARE(rig.Commands.CurrentFileName(), "golf.txt");
}

void TFileCommandsTest::saveAsBindsToChosenFile_data()
{
    QTest::addColumn<QString>("fileName");

    QTest::newRow("ASCII") << "golf.txt";
    QTest::newRow("non-ASCII and blanks") << "B\u00e4sse & Co.txt";
}

void TFileCommandsTest::saveAsBindsToChosenFile()
{
    QFETCH(QString, fileName);
    TCommandsRig rig;

    QCOMPARE(BindBySaveAs(rig, fileName, "golf"), QString());

    // Only the start is compared, as the lines of the other fields follow. Lines end in CR LF.
    QVERIFY(ReadFile(PathOf(fileName)).startsWith("Name=golf\r\n"));
    // The proposal comes from the Name, whatever file is then chosen.
    QCOMPARE(rig.Script.SaveProposals, QStringList { "golf.txt" });
    // The title shows the file name without its folder, although the commands keep the full path.
    QCOMPARE(rig.Titles, (QStringList { "Ventora", "Ventora - " + fileName }));
    QCOMPARE(rig.FocusMoves, 0);
}

void TFileCommandsTest::saveWritesBoundFileWithoutDialog()
{
    TCommandsRig rig;
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    // Another Name makes the second write tell itself apart from the first.
    rig.Sheet.SetText(TField::EditName, "polo");

    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());

    // The one proposal belongs to the Save As; the plain Save added none.
    QCOMPARE(rig.Script.SaveProposals.size(), 1);
    QVERIFY(ReadFile(PathOf("golf.txt")).startsWith("Name=polo\r\n"));
    QCOMPARE(rig.Titles, (QStringList { "Ventora", "Ventora - golf.txt" }));
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
}

void TFileCommandsTest::saveAsAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("bound"); // to another file before the Save As
    QTest::addColumn<bool>("exists");
    // Queued for the replace question; the first row needs none, as its file does not exist.
    QTest::addColumn<QList<bool>>("answers");
    // Whether the file ends up with the new design, so it is also true where there was no file to
    // replace.
    QTest::addColumn<bool>("replaced");

    QTest::newRow("new name: no question") << false << false << QList<bool>() << true;
    QTest::newRow("existing, yes") << false << true << QList<bool> { true } << true;
    QTest::newRow("existing, no") << false << true << QList<bool> { false } << false;
    QTest::newRow("existing, no, while bound") << true << true << QList<bool> { false } << false;
    QTest::newRow("existing, yes, while bound") << true << true << QList<bool> { true } << true;
}

// A no is a cancelled Save As: nothing written, the binding and the title as they were, and a
// later plain Save writes where it wrote before, without asking.
void TFileCommandsTest::saveAsAsksBeforeReplacing()
{
    QFETCH(bool, bound);
    QFETCH(bool, exists);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, replaced);
    TCommandsRig rig;
    if (bound)
        QCOMPARE(BindBySaveAs(rig, "earlier.txt", "earlier"), QString());
    if (exists)
        WriteFile(PathOf("Club 10.txt"), "last week's design");
    // Taken after the optional first binding and before the Save As under test: this is the state
    // a no has to leave.
    const QString currentBefore = rig.Commands.CurrentFileName();
    const QStringList titlesBefore = rig.Titles;
    rig.Script.ReplaceAnswers = answers;

    QCOMPARE(BindBySaveAs(rig, "Club 10.txt", "Club 10"), QString());

    QCOMPARE(rig.Script.ReplaceQuestions,
        exists ? QStringList { PathOf("Club 10.txt") } : QStringList());
    QCOMPARE(ReadFile(PathOf("Club 10.txt")).startsWith("Name=Club 10\r\n"), replaced);
    // A yes or a new file binds; after a no the commands are bound only if they were before.
    QCOMPARE(rig.Commands.HasFile(), bound || replaced);
    if (replaced) {
        QCOMPARE(rig.Titles.last(), QStringLiteral("Ventora - Club 10.txt"));
        return;
    }
    QCOMPARE(ReadFile(PathOf("Club 10.txt")), QByteArray("last week's design"));
    QCOMPARE(rig.Titles, titlesBefore);
    // Without a binding, a no leaves the bare proposal made from the Name as the current name, not
    // the full path that was chosen and refused.
    QCOMPARE(rig.Commands.CurrentFileName(), bound ? currentBefore : "Club 10.txt");
    if (bound) {
        QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
        // BindBySaveAs has put Club 10 on the sheet, so that Name now lands in earlier.txt, the
        // file still bound.
        QVERIFY(ReadFile(PathOf("earlier.txt")).startsWith("Name=Club 10\r\n"));
        // The count is still that of the Save As above: writing the bound file asks nothing,
        // though the file exists.
        QCOMPARE(rig.Script.ReplaceQuestions.size(), 1);
    }
}

// By the keys: a design saved, Ctrl+N, another name, Ctrl+S; the save dialog proposes the file
// saved before and Enter takes it. The question comes, and its Enter keeps that file; a yes
// replaces it and binds, and from then on Ctrl+S writes without a dialog or a question.
void TFileCommandsTest::enterAfterNewKeepsLastWeeksDesign()
{
    TDialogScript script;
    QStringList errors;
    TDialogs dialogs = WindowDialogs(script, errors);
    const QString saved = PathOf("Club 10.txt");
    // Takes the place of the script's save handler. The proposal is recorded before the size is
    // read, so the first call sees 1 and gives the full path; later calls hand the proposal back,
    // as Enter would.
    dialogs.ChooseSaveFile = [&](QWidget *, const QString &proposal) {
        script.SaveProposals << proposal;
        return std::optional<QString>(script.SaveProposals.size() == 1 ? saved : proposal);
    };
    TFormMain window(dialogs);
    ShowWithFocusIn(window, "EditName");
    // The focus widget is looked up at each press, because a command may have moved the focus
    // since the last one.
    const auto key = [](int code, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(code), modifiers);
    };
    QTest::keyClicks(QApplication::focusWidget(), "Club 10");
    key(Qt::Key_S);
    QVERIFY(ReadFile(saved).startsWith("Name=Club 10\r\n"));
    key(Qt::Key_N);
    QTest::keyClicks(QApplication::focusWidget(), "Other");

    // The first Ctrl+S below uses up the no, the second the yes.
    script.ReplaceAnswers = { false, true };
    key(Qt::Key_S);
    // New dropped the binding but kept the path, so that is proposed although the Name is now
    // Other.
    QCOMPARE(script.SaveProposals.last(), saved);
    QCOMPARE(script.ReplaceQuestions, QStringList { saved });
    QVERIFY(ReadFile(saved).startsWith("Name=Club 10\r\n"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ventora"));

    key(Qt::Key_S);
    QCOMPARE(script.ReplaceQuestions, (QStringList { saved, saved }));
    QVERIFY(ReadFile(saved).startsWith("Name=Other\r\n"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Ventora - Club 10.txt"));

    // Goes on typing behind Other, so the Name becomes Other 2.
    QTest::keyClicks(QApplication::focusWidget(), " 2");
    key(Qt::Key_S);
    QVERIFY(ReadFile(saved).startsWith("Name=Other 2\r\n"));
    // Three proposals: the first save, the refused one and the accepted one. The last save was
    // bound and added neither a proposal nor a question.
    QCOMPARE(script.SaveProposals.size(), 3);
    QCOMPARE(script.ReplaceQuestions.size(), 2);
    QCOMPARE(errors, QStringList());
}

void TFileCommandsTest::undecodableNameIsSavedAsTheOpenDialogListsIt()
{
    TCommandsRig rig;
    rig.Sheet.SetText(TField::EditName, "B\xe4sse");
    // This first Save As is cancelled just to obtain the proposal, which is then chosen as it
    // stands in the test folder.
    QCOMPARE(rig.Run(&TFileCommands::SaveasClick), QString());
    rig.Script.SaveAnswers.append(PathOf(rig.Commands.CurrentFileName()));

    QCOMPARE(rig.Run(&TFileCommands::SaveasClick), QString());

    // Qt lists file names as UTF-8, so a raw 0xE4 byte on the disk could never be chosen again.
    const QString listed = "B\ufffdsse.txt";
    QCOMPARE(QDir(FFolder->path()).entryList(QDir::Files), QStringList { listed });
    rig.Script.OpenAnswers.append(PathOf(listed));
    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());
    // Only the file name lost the byte, to U+FFFD. The Name inside the file kept its raw E4 and
    // comes back unchanged.
    QCOMPARE(rig.Sheet.Text(TField::EditName), "B\xe4sse");
    QCOMPARE(rig.Titles.last(), "Ventora - " + listed);
}

void TFileCommandsTest::openBindsAndMovesFocusToName()
{
    // Has two of the keys only, so the save further down shows what is written for the ones it
    // lacks.
    WriteFile(PathOf("golf.txt"), "Name=golf\r\nVas (liter)=50\r\n");
    TCommandsRig rig;
    rig.Script.OpenAnswers.append(PathOf("golf.txt"));

    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());

    QCOMPARE(rig.Sheet.Text(TField::EditName), "golf");
    QCOMPARE(rig.Sheet.Text(TField::EditVas), "50");
    QVERIFY(rig.Commands.HasFile());
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
    QCOMPARE(rig.Titles, (QStringList { "Ventora", "Ventora - golf.txt" }));
    QCOMPARE(rig.FocusMoves, 1);

    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
    // Save writes the missing keys as well: Music type with its reset choice, the calculated
    // values empty.
    QVERIFY(ReadFile(PathOf("golf.txt"))
                .endsWith("\r\nMusic type=Everything\r\n"
                          "F-3dB (Hz)=\r\nNet volume (liter)=\r\n"
                          "Thickness (cm)=\r\nFc (Hz)=\r\n"
                          "Diameter (cm)=\r\nLength (cm)=\r\n"
                          "Total volume (liter)=\r\n"));
    // Open has bound the file, so Save needed no dialog.
    QCOMPARE(rig.Script.SaveProposals, QStringList());

    // The open dialog comes back with the name last chosen in it.
    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());
    // The first start name is empty because nothing had been chosen yet. The second Open finds no
    // answer left and is cancelled after recording its start name.
    QCOMPARE(rig.Script.OpenStartNames, (QStringList { QString(), PathOf("golf.txt") }));
}

void TFileCommandsTest::cancelledOpenChangesNothing()
{
    TCommandsRig rig;
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    rig.Sheet.SetText(TField::EditName, "edited");
    const QStringList titles = rig.Titles;

    // The queue is empty, so the dialog is cancelled. Should the commands ask about the edit, the
    // script says Discard; even then the sheet may change only once a file has been chosen and
    // read.
    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());

    // Shows that the dialog did come up, so the unchanged state below is due to the cancel.
    QCOMPARE(rig.Script.OpenStartNames.size(), 1);
    QCOMPARE(rig.Sheet.Text(TField::EditName), "edited");
    QVERIFY(rig.Commands.HasFile());
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
    QCOMPARE(rig.Titles, titles);
    QCOMPARE(rig.FocusMoves, 0);
}

void TFileCommandsTest::newUnbindsButKeepsFileName()
{
    TCommandsRig rig;
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    rig.Sheet.SetText(TField::EditVas, "50");
    // Locked as well as filled, to show that New clears locks along with texts.
    rig.Sheet.LockEdit(TField::EditVas);

    QCOMPARE(rig.Run(&TFileCommands::NewClick), QString());

    QCOMPARE(rig.Sheet.Text(TField::EditName), "");
    QCOMPARE(rig.Sheet.Text(TField::EditVas), "");
    QVERIFY(!rig.Sheet.IsLocked(TField::EditVas));
    QVERIFY(!rig.Commands.HasFile());
    QCOMPARE(rig.Titles.last(), "Ventora");
    QCOMPARE(rig.FocusMoves, 1);

    // Save asks again, proposing the full name used before, whatever Name says now.
    rig.Sheet.SetText(TField::EditName, "polo");
    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
    // The first proposal was made from the Name, the second is the kept path in full.
    QCOMPARE(rig.Script.SaveProposals, (QStringList { "golf.txt", PathOf("golf.txt") }));
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
    QVERIFY(!rig.Commands.HasFile());
}

void TFileCommandsTest::failedOpenKeepsSheetAndBinding()
{
    WriteFile(PathOf("golf.txt"), "Name=golf\r\n");
    TCommandsRig rig;
    // The first Open succeeds and binds golf.txt; the second gets a path that does not exist.
    rig.Script.OpenAnswers = { PathOf("golf.txt"), PathOf("missing.txt") };
    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());
    // Edits to both a sheet field and an extra value, made after the good Open, so that a failed
    // one that had already cleared or reloaded either would show.
    rig.Sheet.SetText(TField::EditName, "edited");
    rig.Extras.SetText(DesignExtraKey::Xmax, "12");
    const QStringList titles = rig.Titles;

    QCOMPARE(rig.Run(&TFileCommands::OpenClick), "Cannot open file " + PathOf("missing.txt"));

    QCOMPARE(rig.Sheet.Text(TField::EditName), "edited");
    QCOMPARE(rig.Extras.Text(DesignExtraKey::Xmax), "12");
    QVERIFY(rig.Commands.HasFile());
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
    QCOMPARE(rig.Titles, titles);
    // The one move belongs to the first Open.
    QCOMPARE(rig.FocusMoves, 1);

    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());
    // The last name chosen for opening is remembered apart from the bound file: the dialog starts
    // at missing.txt while the commands still hold golf.txt. This third Open is cancelled.
    QCOMPARE(rig.Script.OpenStartNames.last(), PathOf("missing.txt"));
}

void TFileCommandsTest::extraValuesTravelWithTheDesign()
{
    TCommandsRig rig;
    rig.Extras.SetText(DesignExtraKey::Sd, "830");
    rig.Extras.SetText(DesignExtraKey::QL, "10");
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    // The leading =, CR, LF is the end of the last sheet line, whose value is empty. It proves
    // that the extra lines follow directly and that unset extras write no line.
    QVERIFY(ReadFile(PathOf("golf.txt")).endsWith("=\r\nSd (cm2)=830\r\nQL=10\r\n"));

    rig.Extras.SetText(DesignExtraKey::QL, "");
    rig.Extras.SetText(DesignExtraKey::Re, "4");
    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
    // Setting QL to an empty text drops its line altogether, instead of leaving a key without a
    // value.
    QVERIFY(ReadFile(PathOf("golf.txt")).endsWith("=\r\nSd (cm2)=830\r\nRe (ohm)=4\r\n"));

    QCOMPARE(rig.Run(&TFileCommands::NewClick), QString());
    for (std::string_view key : DesignExtraKeys())
        QCOMPARE(rig.Extras.Text(key), "");

    // Open sets what the file has and unsets the rest.
    rig.Extras.SetText(DesignExtraKey::Pe, "300");
    // Pe was set just before and is not in the file, so it must be empty after Open. Sd and Re
    // show the other half, values that New had cleared and the file brings back.
    rig.Script.OpenAnswers.append(PathOf("golf.txt"));
    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());
    QCOMPARE(rig.Sheet.Text(TField::EditName), "golf");
    QCOMPARE(rig.Extras.Text(DesignExtraKey::Sd), "830");
    QCOMPARE(rig.Extras.Text(DesignExtraKey::Re), "4");
    QCOMPARE(rig.Extras.Text(DesignExtraKey::Pe), "");
}

void TFileCommandsTest::unknownLinesTravelWithTheDesignUntilNew()
{
    // The comment and the Flare key are unknown to the design, one standing before and one after a
    // line it knows.
    WriteFile(PathOf("golf.txt"), "; later\r\nName=golf\r\nFlare (cm)=2\r\n");
    TCommandsRig rig;
    rig.Script.OpenAnswers = { PathOf("golf.txt") };
    QCOMPARE(rig.Run(&TFileCommands::OpenClick), QString());
    rig.Sheet.SetText(TField::EditName, "polo");
    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
    const QByteArray saved = ReadFile(PathOf("golf.txt"));
    QVERIFY(saved.startsWith("Name=polo\r\n"));
    // Unknown lines are written behind the known ones in their own order, so the comment that
    // opened the file now comes next to last.
    QVERIFY(saved.endsWith("=\r\n; later\r\nFlare (cm)=2\r\n"));

    QCOMPARE(rig.Run(&TFileCommands::NewClick), QString());
    QCOMPARE(BindBySaveAs(rig, "new.txt", "new"), QString());
    // A design without extras or unknown lines writes 16 lines; either line carried over from
    // golf.txt would raise the count.
    QCOMPARE(ReadFile(PathOf("new.txt")).count('\n'), 16);
}

void TFileCommandsTest::failedSaveAsWhileBoundKeepsBoundFile()
{
    TCommandsRig rig;
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    const QStringList titles = rig.Titles;
    // There is no folder named none, so the file cannot be created.
    rig.Script.SaveAnswers.append(PathOf("none/polo.txt"));

    QCOMPARE(rig.Run(&TFileCommands::SaveasClick), "Cannot create file " + PathOf("none/polo.txt"));

    QVERIFY(rig.Commands.HasFile());
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
    QCOMPARE(rig.Titles, titles);

    // Save writes the file the title names.
    rig.Sheet.SetText(TField::EditName, "polo");
    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
    QVERIFY(ReadFile(PathOf("golf.txt")).startsWith("Name=polo\r\n"));
    // Both proposals come from the two Save As calls; the Save that followed wrote without asking.
    QCOMPARE(rig.Script.SaveProposals.size(), 2);
}

void TFileCommandsTest::failedSaveAsWhileUnboundProposesChosenName()
{
    TCommandsRig rig;
    rig.Script.SaveAnswers.append(PathOf("none/polo.txt"));

    QCOMPARE(rig.Run(&TFileCommands::SaveasClick), "Cannot create file " + PathOf("none/polo.txt"));

    QVERIFY(!rig.Commands.HasFile());
    // With no bound file to go back to, the chosen path becomes the current name even though the
    // write failed, so the user can correct it in the next dialog.
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("none/polo.txt"));
    QCOMPARE(rig.Titles, QStringList { "Ventora" });

    QCOMPARE(rig.Run(&TFileCommands::SaveClick), QString());
    // The Name is empty, hence the bare ending as the first proposal.
    QCOMPARE(rig.Script.SaveProposals, (QStringList { ".txt", PathOf("none/polo.txt") }));
}

void TFileCommandsTest::failedSaveKeepsBinding()
{
    TCommandsRig rig;
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    const QStringList titles = rig.Titles;
    // A folder where the bound file was cannot be written.
    QVERIFY(QFile::remove(PathOf("golf.txt")));
    // The file has to be gone first, as a folder cannot take a name already in use.
    QVERIFY(QDir(FFolder->path()).mkdir("golf.txt"));

    QCOMPARE(rig.Run(&TFileCommands::SaveClick), "Cannot create file " + PathOf("golf.txt"));

    QVERIFY(rig.Commands.HasFile());
    QCOMPARE(rig.Commands.CurrentFileName(), PathOf("golf.txt"));
    QCOMPARE(rig.Titles, titles);
    // A failed Save reports the error and does not fall back to the save dialog.
    QCOMPARE(rig.Script.SaveProposals.size(), 1);
}

// A Name pasted from anywhere has no length limit, but Open reads at most a mebibyte: Save
// says so and keeps the file as it was, rather than write what cannot be opened again.
void TFileCommandsTest::saveRefusesADesignOpenCouldNotRead()
{
    TCommandsRig rig;
    QCOMPARE(BindBySaveAs(rig, "golf.txt", "golf"), QString());
    const QByteArray saved = ReadFile(PathOf("golf.txt"));
    // 1 << 20 is 1048576, so the letters alone reach the limit, and the key and the other lines
    // take the file past it.
    rig.Sheet.SetText(TField::EditName, std::string(std::size_t { 1 } << 20, 'n'));

    const QString error = rig.Run(&TFileCommands::SaveClick);

    QVERIFY(error.startsWith("Cannot create file " + PathOf("golf.txt") + ": "));
    QVERIFY(error.endsWith(" bytes is more than the 1048576 that Open reads back"));
    QVERIFY(ReadFile(PathOf("golf.txt")) == saved);
    // Nothing besides golf.txt is left in the folder, so the refused save leaves no partial file
    // behind.
    QCOMPARE(QDir(FFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "golf.txt" });
}

void TFileCommandsTest::openRunsLeaveHandlerOfFocusedControl_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("texts"); // Vas, F-3dB, Net volume, Fc, Length, Total volume
    QTest::addColumn<QString>("statusBefore");

    // Leaving Vas turns 050 into 50 and recalculates the other five, so no 99 from the file is
    // left.
    QTest::newRow("Vas: normalised, cascade from the loaded inputs")
        << "EditVas" << QStringList { "50", "41.46", "26.18", "36.9", "50.23", "31.95" }
        << "Vas in liter";
    // Leaving Name recalculates nothing, so even the 050 stays as the file has it.
    QTest::newRow("Name: texts as read")
        << "EditName" << QStringList { "050", "99", "99", "99", "99", "99" } << "Name of speaker";
}

void TFileCommandsTest::openRunsLeaveHandlerOfFocusedControl()
{
    QFETCH(QString, focused);
    QFETCH(QStringList, texts);
    QFETCH(QString, statusBefore);
    // The calculated values are all 99 in the file, so a loaded value can be told from a
    // recalculated one, and 050 does the same for the input.
    WriteFile(PathOf("golf.txt"),
        "Name=golf\r\nVas (liter)=050\r\nFs (Hz)=30\r\nVolume (liter)=2\r\n"
        "F-3dB (Hz)=99\r\nNet volume (liter)=99\r\nThickness (cm)=2.2\r\nFc (Hz)=99\r\n"
        "Diameter (cm)=10\r\nLength (cm)=99\r\nTotal volume (liter)=99\r\n");
    TDialogScript script;
    script.OpenAnswers.append(PathOf("golf.txt"));
    QStringList errors;
    const TDialogs dialogs = WindowDialogs(script, errors);
    TFormMain window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *const focus = window.findChild<QWidget *>(focused);
    auto *const name = window.findChild<QWidget *>("EditName");
    QVERIFY(focus && name);
    focus->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    // The status text follows the focus, so this confirms that the window has taken note of the
    // focused control before Open runs.
    QCOMPARE(QString::fromStdString(window.Sheet().StatusText()), statusBefore);

    window.OpenClick();

    QCOMPARE(errors, QStringList());
    QCOMPARE(window.windowTitle(), "Ventora - golf.txt");
    // Open moves the focus to Name. In the Vas row that makes the control left behind run its
    // handler, and the results show that it worked on the values just loaded.
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(QString::fromStdString(window.Sheet().StatusText()), "Name of speaker");
    // Must stay in the order of the texts column, since both are read with the same index.
    const TField watched[] = { TField::EditVas, TField::EditF3dB, TField::EditNetVolume,
        TField::EditFc, TField::EditPortLength, TField::EditTotalVolume };
    for (std::size_t i = 0; i < std::size(watched); ++i) {
        const TFieldInfo &info = FieldInfo(watched[i]);
        const QString controlName = QString::fromLatin1(
            info.ControlName.data(), static_cast<qsizetype>(info.ControlName.size()));
        // The sheet and the control are compared separately, so a value that changed in one and
        // not in the other is caught.
        QCOMPARE(QString::fromStdString(window.Sheet().Text(watched[i])), texts[qsizetype(i)]);
        auto *const edit = window.findChild<QLineEdit *>(controlName);
        QVERIFY2(edit, qPrintable(controlName));
        QCOMPARE(edit->text(), texts[qsizetype(i)]);
    }
}

void TFileCommandsTest::newRunsLeaveHandlerOfFocusedControl_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("speakerVolume");

    // New resets the size while the combo box still has the focus, and leaving it fills in 2 for
    // 10 inch, in place of the 5 that the opened file had.
    QTest::newRow("Size: the reset 10 inch gives its volume") << "ComboBoxSize"
                                                              << "2";
    QTest::newRow("Vas: the cascade finds empty fields") << "EditVas"
                                                         << "";
    QTest::newRow("Name: nothing runs") << "EditName"
                                        << "";
}

void TFileCommandsTest::newRunsLeaveHandlerOfFocusedControl()
{
    QFETCH(QString, focused);
    QFETCH(QString, speakerVolume);
    // Gives several fields values other than those of a fresh sheet, so that a field New missed
    // would show.
    WriteFile(PathOf("golf.txt"),
        "Name=golf\r\nVas (liter)=50\r\nFs (Hz)=30\r\nSize (inch)=12\"\r\n"
        "Volume (liter)=5\r\nCar type=Sedan  (Volvo 240)\r\nF-3dB (Hz)=40\r\n");
    TDialogScript script;
    script.OpenAnswers.append(PathOf("golf.txt"));
    QStringList errors;
    const TDialogs dialogs = WindowDialogs(script, errors);
    TFormMain window(dialogs);
    // The file is opened with the focus in Name, whose leaving recalculates nothing, so the values
    // stay as loaded until the control under test gets the focus.
    ShowWithFocusIn(window, "EditName");
    window.OpenClick();
    window.Sheet().LockEdit(TField::EditF3dB);
    ShowWithFocusIn(window, focused);
    // A check that fails inside a helper returns from that helper only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    window.NewClick();

    QCOMPARE(errors, QStringList());
    QCOMPARE(window.windowHandle()->title(), "Ventora");
    QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget *>("EditName"));
    QCOMPARE(QString::fromStdString(window.Sheet().StatusText()), "Name of speaker");
    // A fresh sheet supplies the expected texts. Speaker volume is the exception, because the
    // handler of the Size box may fill it after the reset.
    const TDesignSheet reset;
    for (const TFieldInfo &info : SheetFields()) {
        const QString expected = info.Field == TField::EditSpeakerVolume
            ? speakerVolume
            : QString::fromStdString(reset.Text(info.Field));
        QCOMPARE(QString::fromStdString(window.Sheet().Text(info.Field)), expected);
        QVERIFY(!window.Sheet().IsLocked(info.Field));
    }
    auto *const volume = window.findChild<QLineEdit *>("EditSpeakerVolume");
    QVERIFY(volume);
    QCOMPARE(volume->text(), speakerVolume);
}

void TFileCommandsTest::windowTitleShowsFileNameAsItIs_data()
{
    QTest::addColumn<QString>("fileName");

    QTest::newRow("plain") << "golf.txt";
    // In a window title Qt takes [*] as the place of its modified mark and does not show it, so
    // such a name needs escaping to appear whole.
    QTest::newRow("the modified mark") << "mix[*].txt";
    // Qt shows a doubled [*] as a single one, so passed on unescaped this name would lose one of
    // its two marks.
    QTest::newRow("a doubled mark") << "a[*][*]b.txt";
}

void TFileCommandsTest::windowTitleShowsFileNameAsItIs()
{
    QFETCH(QString, fileName);
    TDialogScript script;
    script.SaveAnswers.append(PathOf(fileName));
    QStringList errors;
    const TDialogs dialogs = WindowDialogs(script, errors);
    TFormMain window(dialogs);
    window.show();
    // Exposure is enough here, as no focus is involved; once shown, the window also has the native
    // handle that is read below.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.SaveasClick();

    QCOMPARE(errors, QStringList());
    // Read from the native window, which has the text after Qt has dealt with the marks;
    // windowTitle() would return it as it was set.
    QCOMPARE(window.windowHandle()->title(), "Ventora - " + fileName);
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file, not in a header.
QTEST_MAIN(TFileCommandsTest)
#include "file_commands_test.moc"

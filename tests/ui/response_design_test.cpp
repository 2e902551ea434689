// The response window's inputs as part of the design: the main window's file commands save,
// open and reset them with the sheet, and the open window follows.
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "sheet/design_sheet.h"
#include "tests/ui/file_bytes.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Key = DesignExtraKey;

// Each test function gets a new main window with its response window already open and a new empty
// folder. The tests work the main window's actions by name and read the result from three places:
// the saved file, the response window's edits and the main window's Extras().
class TResponseDesignTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inputsAreSavedOpenedAndResetWithTheDesign();
    void aFailedOpenKeepsTheInputs();
    void aComparedDesignIsNotPartOfTheDesign();

private:
    QWidget *ResponseWindow() const;
    QLineEdit *Edit(const char *name) const;
    void Type(const char *edit, const QString &text);

    TDialogs FDialogs;
    // Takes both errors and maths reports. A test that expects an error has to clear this
    // afterwards, since cleanup() compares it with an empty list.
    std::vector<std::string> FErrors;
    // The hooks read these two answers when they are called, so a test may set them after init()
    // has built the window. An empty optional stands for a cancelled dialog. init() does not reset
    // them, so each test sets the one it needs before its command.
    std::optional<QString> FOpenAnswer;
    std::optional<QString> FSaveAnswer;
    std::optional<QTemporaryDir> FFolder;
    std::unique_ptr<TFormMain> FForm;
};

void TResponseDesignTest::init()
{
    FErrors.clear();
    // Replacing the folder object also removes the previous test's folder with its files.
    FFolder.emplace();
    QVERIFY(FFolder->isValid());
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ShowMathReport = [this](const std::string &report) { FErrors.push_back(report); };
    FDialogs.ChooseOpenFile = [this](QWidget *, const QString &) { return FOpenAnswer; };
    FDialogs.ChooseSaveFile = [this](QWidget *, const QString &) { return FSaveAnswer; };
    FDialogs.ConfirmReplace = [](QWidget *, const QString &) { return true; };
    // Stricter than the quiet default, which returns at once: a modal dialog would end the whole
    // run here instead of passing unnoticed.
    FDialogs.RunModal = [](QDialog &) { qFatal("no modal dialog expected"); };
    FForm = std::make_unique<TFormMain>(FDialogs);
    FForm->SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    // The tests type into the response window, so init() opens it and waits until it is active.
    FForm->findChild<QAction *>("ResponseGraph")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(ResponseWindow()));
}

void TResponseDesignTest::cleanup()
{
    // The window goes first, so that an error reported while it is being destroyed is still in
    // FErrors for the comparison.
    FForm.reset();
    QCOMPARE(FErrors, std::vector<std::string> {});
}

QWidget *TResponseDesignTest::ResponseWindow() const
{
    // Looks through all of the application's top-level windows by object name. qFatal ends the
    // program, so the function needs no return after the loop and callers need not check for null.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("FormResponse"))
            return window;
    qFatal("no response window");
}

QLineEdit *TResponseDesignTest::Edit(const char *name) const
{
    auto *edit = ResponseWindow()->findChild<QLineEdit *>(name);
    if (!edit)
        qFatal("no edit %s", name);
    return edit;
}

void TResponseDesignTest::Type(const char *edit, const QString &text)
{
    // With the old text selected the first key replaces it. The keys go in one by one, so the edit
    // reacts as it does to a user.
    Edit(edit)->setFocus();
    Edit(edit)->selectAll();
    QTest::keyClicks(Edit(edit), text);
}

void TResponseDesignTest::inputsAreSavedOpenedAndResetWithTheDesign()
{
    Type("EditSd", "480");
    Type("EditQL", "10");
    Type("EditSubsonicFrequency", "25");
    // Typing alone has to reach the design; no command has been given yet.
    QCOMPARE(FForm->Extras().Text(Key::Sd), "480");

    const QString path = FFolder->filePath("golf.txt");
    FSaveAnswer = path;
    FForm->findChild<QAction *>("Saveas")->trigger();
    // The extra lines close the file, in the file's own order rather than the order of typing: the
    // subsonic filter comes before QL. An input left empty, such as Xmax, gets no line.
    QVERIFY2(ReadFile(path).endsWith(
                 "Total volume (liter)=\r\nSd (cm2)=480\r\nSubsonic filter (Hz)=25\r\nQL=10\r\n"),
        ReadFile(path).constData());

    // Save writes what changed since.
    Type("EditQL", "12");
    FForm->findChild<QAction *>("Save")->trigger();
    QVERIFY(ReadFile(path).endsWith("Subsonic filter (Hz)=25\r\nQL=12\r\n"));

    FForm->findChild<QAction *>("New")->trigger();
    for (const char *edit : { "EditSd", "EditQL", "EditSubsonicFrequency" })
        QCOMPARE(Edit(edit)->text(), "");
    // Goes through every key, so it also covers inputs whose edits are not in the list above.
    for (std::string_view key : DesignExtraKeys())
        QCOMPARE(FForm->Extras().Text(key), "");

    FOpenAnswer = path;
    FForm->findChild<QAction *>("Open")->trigger();
    QCOMPARE(Edit("EditSd")->text(), "480");
    QCOMPARE(Edit("EditQL")->text(), "12");
    QCOMPARE(Edit("EditSubsonicFrequency")->text(), "25");
    // Xmax was never typed, so the file says nothing of it and its edit has to stay empty after
    // opening.
    QCOMPARE(Edit("EditXmax")->text(), "");
}

void TResponseDesignTest::aFailedOpenKeepsTheInputs()
{
    Type("EditXmax", "12");
    const QString missing = FFolder->filePath("missing.txt");
    // Nothing was ever written under this name in the new folder, so the open must fail.
    FOpenAnswer = missing;
    FForm->findChild<QAction *>("Open")->trigger();
    QCOMPARE(FErrors, std::vector<std::string> { "Cannot open file " + missing.toStdString() });
    // The expected error has been checked; left in the list it would fail cleanup().
    FErrors.clear();
    QCOMPARE(Edit("EditXmax")->text(), "12");
    QCOMPARE(FForm->Extras().Text(Key::Xmax), "12");
}

void TResponseDesignTest::aComparedDesignIsNotPartOfTheDesign()
{
    // The 12-inch example: a box with curves to compare.
    for (const auto &[field, text] : { std::pair { TField::EditVas, "59.47" },
             { TField::EditFs, "44" }, { TField::EditQts, "0.414" },
             { TField::EditNetVolume, "64.77" }, { TField::EditFc, "42.84" } })
        FForm->Sheet().SetText(field, text);
    Type("EditSd", "480");
    const QString other = FFolder->filePath("other.txt");
    const QString path = FFolder->filePath("mine.txt");
    FSaveAnswer = other;
    // The same design is saved twice, first as the one to compare with. The second Save As makes
    // mine.txt the current file, which the later Save writes to.
    FForm->findChild<QAction *>("Saveas")->trigger();
    FSaveAnswer = path;
    FForm->findChild<QAction *>("Saveas")->trigger();
    const QByteArray saved = ReadFile(path);

    // The Compare button asks for its file through the same hook as Open.
    FOpenAnswer = other;
    QTest::mouseClick(ResponseWindow()->findChild<QPushButton *>("ButtonCompare"), Qt::LeftButton);
    QCOMPARE(ResponseWindow()->findChild<QListWidget *>("ListCompared")->count(), 1);
    FForm->findChild<QAction *>("Save")->trigger();
    // Had the comparison become part of the design, Save would now write other bytes than before
    // it.
    QCOMPARE(ReadFile(path), saved);
    // Nor does a new design drop it: it belongs to the window.
    FForm->findChild<QAction *>("New")->trigger();
    QCOMPARE(ResponseWindow()->findChild<QListWidget *>("ListCompared")->count(), 1);
}

QTEST_MAIN(TResponseDesignTest)
#include "response_design_test.moc"

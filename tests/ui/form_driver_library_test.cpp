/*
 * Drives the driver library window as a user would, by keys and mouse clicks, and checks what it
 * lists, what it hands to the design and what it leaves on disk. Before each test, init lays out a
 * folder of three driver files, opens a main window and from it the library; cleanup takes the
 * main window down and fails a test that left an error message unclaimed. The dialogs in FDialogs
 * are lambdas that answer from members such as FImports and FModal and record what was asked or
 * reported, so a test sets its answers before the click and reads the records after it. FLibrary
 * names the window under test, and the control and row lookups go through it.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "sheet/design_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/driver_library/form_driver_library.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using enum TField;
namespace Key = DesignExtraKey;

// Q_DECLARE_METATYPE makes the enum usable as a column of test data, through QTest::addColumn and
// QFETCH. The macro specializes a Qt template, so it has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(TDuplicateDriver)

namespace {

// Consistent: Qes 0.41 and Qms 5 give Qts 0.379.
const QByteArray W12File = "[Driver]\r\nBrand=Acme\r\nModel=W12\r\nFs=28.5\r\nQts=0.38\r\n"
                           "Qes=0.41\r\nQms=5\r\nVas=0.0566\r\nSd=0.05067\r\nXmax=0.0125\r\n"
                           "Re=3.6\r\nPe=500\r\nDVol=0.0031\r\nOuter=0.31\r\nBL=17.2\r\n";
// Qes 0.4 and Qms 4 give Qts 0.36, not 0.5; LF and a decimal comma, as some tools write.
const QByteArray B10File = "[Driver]\nBrand=Bolt\nModel=B10\nFs=35\nQts=0,5\nQes=0,4\nQms=4\n"
                           "Vas=0,03\nOuter=0,26\n";
const QByteArray BrokenFile = "[Driver]\r\nFs 30\r\n";

} // namespace

// One object serves the whole run, so members carry over from test to test unless init resets
// them. Files written in FData beside the library folder also stay. Qt Test calls the slots in the
// order they are declared, and that order matters for the qspeakers tests: the one that expects no
// database at first has to come before the one that leaves a database behind.
class TFormDriverLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithTheSearchFocusedAndEveryFileListed();
    void anEmptyLibrarySaysHowToFillIt();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, with init and cleanup around each run.
    void searchFiltersAsTheUserTypes_data();
    void searchFiltersAsTheUserTypes();
    void enterUsesTheFirstMatchAsIfTyped();
    void useTakesTheSelectedDriver();
    void theResponseWindowsDriverPanelOpensTheLibrary();
    void addCurrentDriverWritesANewFile();
    void editWritesBackKeepingWhatItDoesNotKnow();
    void editMendsWhatTheChecksFlagInTheFilesOwnSeparator();
    void editThatWouldOutgrowTheReaderKeepsTheOldFile();
    void importSaysWhatWasTakenAndWhy();
    void importTakesDriverTablesAndParameterTexts();
    void aParameterTextLeftUnnamedIsNotTaken();
    void qspeakersIsOfferedOnlyWhenItsDatabaseIsThere();
    void aLongReportIsCutUnderTheListButWholeInItsBox();
    void reimportAsksWhetherToReplaceOrKeepBoth_data();
    void reimportAsksWhetherToReplaceOrKeepBoth();
    void noTextMakesTheWindowWiderThanTheScreen();
    void exportWritesTheFileAsItIs();
    void deleteMovesToTheTrash();

private:
    // Looks in the window FLibrary points at when called, so the same call reads another window
    // once OpenLibrary or ShownLibrary has moved the pointer. FLibrary must not be null here.
    template<typename T> T *Control(const char *name) const
    {
        return ChildControl<T>(*FLibrary, name);
    }
    // Has to agree with the XDG_DATA_HOME that init sets, as the window opened from the main
    // window finds its files below that.
    QString Library() const { return FData.path() + "/data/Ventora/drivers"; }
    void WriteFile(const QString &path, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &path) const;
    void OpenLibrary();
    // The library window over the library, told to look for the qspeakers database at database.
    std::unique_ptr<TFormDriverLibrary> ShownLibrary(TDesign &design, const QString &database);
    QStringList VisibleModels() const;
    QTreeWidgetItem *Row(const QString &model) const;

    // Holds whatever the tests write; QTemporaryDir removes it when the test object goes.
    QTemporaryDir FData;
    // The lambdas init puts in here capture this and read the answers only when called, so a test
    // may change an answer while the window is already open.
    TDialogs FDialogs;
    // Has to be empty at cleanup. A test that provokes an error checks the message and then clears
    // the list.
    std::vector<std::string> FErrors;
    // Plays the user in a modal dialog: fills in the controls, then accepts or rejects. A QCOMPARE
    // that fails inside it returns from the lambda only, so the test function goes on, though it
    // counts as failed.
    std::function<void(QDialog &)> FModal;
    QStringList FImports;
    std::optional<QString> FExportAnswer;
    TDuplicateDriver FDuplicateAnswer = TDuplicateDriver::Cancel;
    QStringList FDuplicatesAsked; // "Acme W12 in w12.wdr"
    QStringList FReports; // "<title>: <text>"
    std::unique_ptr<TFormMain> FForm;
    // Not owned. It points at a window found among the top-level ones or at the one a test holds
    // from ShownLibrary, and the duplicate and report lambdas compare their parent with it.
    QWidget *FLibrary = nullptr;
};

// Replaces a file that is already there; the folder must exist. The bytes are on disk on return,
// as QFile closes when it goes out of scope. A failed check returns from this helper only, so the
// test goes on but is marked as failed.
void TFormDriverLibraryTest::WriteFile(const QString &path, const QByteArray &bytes) const
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads without text translation, so comparisons see the line ends as they are. A file that does
// not open gives the marker text, which keeps it apart from an empty file and which the delete
// test expects.
QByteArray TFormDriverLibraryTest::ReadFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

// The order counts: the files and the environment have to be there before the main window, and the
// dialogs have to be filled before they are passed to it.
void TFormDriverLibraryTest::init()
{
    QVERIFY(FData.isValid());
    // On the first run there is no folder yet, and removeRecursively also returns true for that.
    // Later runs lose here whatever the test before added, edited or imported.
    QVERIFY(QDir(Library()).removeRecursively() && QDir().mkpath(Library()));
    WriteFile(Library() + "/w12.wdr", W12File);
    WriteFile(Library() + "/b10.wdr", B10File);
    WriteFile(Library() + "/broken.wdr", BrokenFile);
    // Sends both the library and the trash into FData, so a run does not touch the user's own
    // drivers or trash.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FData.path() + "/data"));

    FErrors.clear();
    // A test that expects a dialog puts its own function here first; a dialog that nobody expected
    // fails the test.
    FModal = [](QDialog &) { QFAIL("no modal dialog expected"); };
    FImports.clear();
    FExportAnswer.reset();
    FDuplicateAnswer = TDuplicateDriver::Cancel;
    FDuplicatesAsked.clear();
    FReports.clear();
    // Fills the whole structure, so the single members below are replaced after it, not before.
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ChooseDriverFiles = [this](QWidget *) { return FImports; };
    FDialogs.ChooseDriverExportFile = [this](QWidget *, const QString &) { return FExportAnswer; };
    FDialogs.RunModal = [this](QDialog &dialog) { FModal(dialog); };
    FDialogs.ReplaceOrKeepBoth = [this](QWidget *parent, const QString &name, const QString &file) {
        // QVERIFY expands to a bare return, which a lambda with a result cannot hold; qFatal ends
        // the run instead. The check keeps the question over the library rather than over the main
        // window.
        if (parent != FLibrary)
            qFatal("asked over another window");
        // Only the file's name is kept, so the expected texts need not hold the temporary folder's
        // path.
        FDuplicatesAsked << name + " in " + QFileInfo(file).fileName();
        return FDuplicateAnswer;
    };
    FDialogs.ShowReport = [this](QWidget *parent, const QString &title, const QString &text) {
        if (parent != FLibrary)
            qFatal("reported over another window");
        FReports << title + ": " + text;
    };
    FForm = std::make_unique<TFormMain>(FDialogs);
    // The expected texts are spelled with a full stop, such as 56.6 and 28.5, whatever separator
    // the machine uses.
    FForm->Sheet().SetDecimalSeparator('.');
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    OpenLibrary();
}

void TFormDriverLibraryTest::cleanup()
{
    FForm.reset();
    FLibrary = nullptr;
    // Compared after the main window is gone, so a message raised while it closes counts too.
    QCOMPARE(FErrors, std::vector<std::string> {});
}

// Opens the library by the main window's own action, then picks it by object name from the
// top-level windows, as it is a window of its own. It is activated because
// QApplication::focusWidget, which several tests read, is null while no window of the program is
// active.
void TFormDriverLibraryTest::OpenLibrary()
{
    FForm->findChild<QAction *>("DriverLibrary")->trigger();
    // Clearing the pointer first keeps a window from an earlier call from passing the check below
    // when none is found.
    FLibrary = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == "FormDriverLibrary")
            FLibrary = window;
    QVERIFY(FLibrary);
    FLibrary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FLibrary));
}

// Builds a window apart from the main window's and makes it the one under test. The caller owns it
// and has to keep the design alive longer, which the tests do by declaring the design first. It
// waits for the window to be exposed, not active, so nothing here may count on keyboard focus.
std::unique_ptr<TFormDriverLibrary> TFormDriverLibraryTest::ShownLibrary(
    TDesign &design, const QString &database)
{
    auto library = std::make_unique<TFormDriverLibrary>(design, FDialogs,
        QFile::encodeName(Library()).toStdString(), QFile::encodeName(database).toStdString());
    FLibrary = library.get();
    library->show();
    if (!QTest::qWaitForWindowExposed(library.get()))
        qFatal("library not shown");
    return library;
}

// Gives the Model column in the order of the list. The search hides rows rather than removing
// them, so hidden ones are skipped; an unreadable file appears by its file name.
QStringList TFormDriverLibraryTest::VisibleModels() const
{
    auto *tree = Control<QTreeWidget>("TreeDrivers");
    QStringList models;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
        if (!tree->topLevelItem(index)->isHidden())
            models << tree->topLevelItem(index)->text(1);
    return models;
}

// Finds hidden rows too, and ends the run unless exactly one row has the model, so the result is
// not null. It cannot be used while two drivers share a model. The tests ask again after a change
// instead of keeping the pointer.
QTreeWidgetItem *TFormDriverLibraryTest::Row(const QString &model) const
{
    auto *tree = Control<QTreeWidget>("TreeDrivers");
    const QList<QTreeWidgetItem *> rows = tree->findItems(model, Qt::MatchExactly, 1);
    if (rows.size() != 1)
        qFatal("no single row %s", qPrintable(model));
    return rows.constFirst();
}

void TFormDriverLibraryTest::opensWithTheSearchFocusedAndEveryFileListed()
{
    QCOMPARE(FLibrary->windowTitle(), "Ventora Driver Library");
    QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>("EditSearch"));
    // The order ignores case: by character codes the lower-case broken.wdr would come after W12.
    QCOMPARE(VisibleModels(), QStringList({ "B10", "broken.wdr", "W12" }));

    const QStringList headers { "Maker", "Model", "Size", "Fs (Hz)", "Qts", "Vas (liter)",
        "Xmax (mm)", "Checks" };
    auto *tree = Control<QTreeWidget>("TreeDrivers");
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(tree->headerItem()->text(column), headers[column]);
    QStringList w12;
    for (int column = 0; column < headers.size(); ++column)
        w12 << Row("W12")->text(column);
    // The file is in SI units and the list is not: Outer 0.31 m is 12.2 inches and shows as 12",
    // Vas 0.0566 m³ is 56.6 liter and Xmax 0.0125 m is 12.5 mm. An empty last column means that
    // the checks found nothing.
    QCOMPARE(w12, QStringList({ "Acme", "W12", "12\"", "28.5", "0.38", "56.6", "12.5", "" }));
    // Qts is Qes times Qms over their sum, here 1.6 / 4.4 = 0.36, while the file says 0.5.
    QCOMPARE(Row("B10")->text(7), "Qts 0.5 does not match Qes and Qms, which give 0.36");
    QCOMPARE(Row("B10")->toolTip(7), Row("B10")->text(7));
    QVERIFY(!Control<QLabel>("LabelEmptyLibrary")->isVisibleTo(FLibrary));
    QCOMPARE(Row("broken.wdr")->text(7),
        "Unreadable: " + Library() + "/broken.wdr, line 2: 'Fs 30' is no key=value line");

    // Nothing acts on no driver, and nothing in the program may use, change or remove a file
    // that does not read.
    const char *const buttons[] = { "ButtonUse", "ButtonEdit", "ButtonDelete", "ButtonExport" };
    for (const char *button : buttons)
        QVERIFY2(!Control<QPushButton>(button)->isEnabled(), button);
    tree->setCurrentItem(Row("broken.wdr"));
    for (const char *button : buttons)
        QVERIFY2(!Control<QPushButton>(button)->isEnabled(), button);
    QCOMPARE(ReadFile(Library() + "/broken.wdr"), BrokenFile);
    tree->setCurrentItem(Row("W12"));
    for (const char *button : buttons)
        QVERIFY2(Control<QPushButton>(button)->isEnabled(), button);
    // The search hides the selected W12, and a row out of sight no longer counts as selected, so
    // the buttons go off again.
    QTest::keyClicks(Control<QLineEdit>("EditSearch"), "bolt");
    for (const char *button : buttons)
        QVERIFY2(!Control<QPushButton>(button)->isEnabled(), button);
}

void TFormDriverLibraryTest::anEmptyLibrarySaysHowToFillIt()
{
    FLibrary->close();
    // The folder itself goes, not just its files, so adding the driver further down also shows
    // that the library copes with having no folder.
    QVERIFY(QDir(Library()).removeRecursively());
    OpenLibrary();
    auto *hint = Control<QLabel>("LabelEmptyLibrary");
    QVERIFY(hint->isVisibleTo(FLibrary));
    QCOMPARE(hint->text(),
        "The library has no drivers yet. Add current driver keeps the design's driver here; "
        "Import... takes driver files (.wdr), driver tables (.csv) and Thiele/Small parameter "
        "texts (.txt) from elsewhere.");
    QCOMPARE(Control<QTreeWidget>("TreeDrivers")->topLevelItemCount(), 0);
    QVERIFY(!Control<QPushButton>("ButtonUse")->isEnabled());

    FForm->Sheet().SetText(EditName, "My sub");
    // Accepts the dialog as it was filled from the design, with the model taken from the sheet's
    // name.
    FModal = [](QDialog &dialog) { dialog.accept(); };
    QTest::mouseClick(Control<QPushButton>("ButtonAdd"), Qt::LeftButton);
    QVERIFY(!hint->isVisibleTo(FLibrary));
    QCOMPARE(VisibleModels(), QStringList({ "My sub" }));
}

void TFormDriverLibraryTest::searchFiltersAsTheUserTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("models");
    QTest::newRow("maker in any case") << "aCMe" << QStringList { "W12" };
    // B10's Outer of 0.26 m is 10.2 inches, listed as 10", and the search goes by that text.
    QTest::newRow("size") << "10\"" << QStringList { "B10" };
    QTest::newRow("part of a model") << "1" << QStringList { "B10", "W12" };
    // Each word has to match, but not in the same column: bolt is the maker and b1 starts the
    // model.
    QTest::newRow("every word") << "bolt b1" << QStringList { "B10" };
    // Each word matches some driver, but no driver matches both, so the list is empty.
    QTest::newRow("words of two drivers") << "bolt w12" << QStringList {};
    QTest::newRow("the unreadable by name") << "broken" << QStringList { "broken.wdr" };
}

void TFormDriverLibraryTest::searchFiltersAsTheUserTypes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, models);
    QTest::keyClicks(Control<QLineEdit>("EditSearch"), typed);
    QCOMPARE(VisibleModels(), models);
    // Clears the field by keys, as a user would; all three rows have to come back.
    QTest::keyClick(Control<QLineEdit>("EditSearch"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Control<QLineEdit>("EditSearch"), Qt::Key_Backspace);
    QCOMPARE(VisibleModels().size(), 3);
}

void TFormDriverLibraryTest::enterUsesTheFirstMatchAsIfTyped()
{
    QTest::keyClicks(Control<QLineEdit>("EditSearch"), "acme");
    // No row was selected: Return in the search field takes the first match by itself.
    QTest::keyClick(Control<QLineEdit>("EditSearch"), Qt::Key_Return);
    QVERIFY(!FLibrary->isVisible());
    const TDesignSheet &used = FForm->Sheet();
    QCOMPARE(used.Text(EditName), "Acme W12");
    QCOMPARE(used.Text(EditVas), "56.6");
    QCOMPARE(used.Text(ComboBoxSize), "12\"");
    // DVol 0.0031 m³ is 3.1 liter.
    QCOMPARE(used.Text(EditSpeakerVolume), "3.1");
    // The file holds no net volume, so a text here shows that the design was calculated after the
    // driver was taken.
    QVERIFY(!used.Text(EditNetVolume).empty());
    const TDesignExtras &panel = FForm->Extras();
    // Sd 0.05067 m² is 506.7 cm².
    QCOMPARE(panel.Text(Key::Sd), "506.7");
    QCOMPARE(panel.Text(Key::Xmax), "12.5");
    QCOMPARE(panel.Text(Key::Re), "3.6");
    QCOMPARE(panel.Text(Key::Qes), "0.41");
    QCOMPARE(panel.Text(Key::Pe), "500");

    // The same driver typed into a second window, field by field, leaving each with Tab, and
    // into its response window's driver panel.
    TFormMain typedForm(FDialogs);
    typedForm.Sheet().SetDecimalSeparator('.');
    typedForm.show();
    typedForm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&typedForm));
    // The keys go to whichever control has the focus, so this rests on the tab order name, Vas,
    // Fs, Qts, size; the check after the loop confirms where it ends.
    for (const char *text : { "Acme W12", "56.6", "28.5", "0.38" }) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), "ComboBoxSize");
    // One step on from the size a new sheet starts with. The comparison of the fields below holds
    // it to the 12" that the library chose.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Selects what stands in the field, so that 3.1 replaces it rather than adding to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "3.1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Goes through all of the sheet's fields, the calculated ones too, so taking a driver may
    // leave nothing different from typing it.
    for (const TFieldInfo &info : SheetFields())
        QCOMPARE(used.Text(info.Field), typedForm.Sheet().Text(info.Field));

    typedForm.SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    typedForm.findChild<QAction *>("ResponseGraph")->trigger();
    QWidget *response = nullptr;
    // Two main windows are alive here, so the name alone need not be unique; the visible window is
    // the one just opened.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == "FormResponse" && window->isVisible())
            response = window;
    QVERIFY(response);
    for (const auto &[edit, text] : { std::pair { "EditSd", "506.7" }, { "EditXmax", "12.5" },
             { "EditRe", "3.6" }, { "EditQes", "0.41" }, { "EditPe", "500" } }) {
        auto *control = response->findChild<QLineEdit *>(edit);
        QVERIFY2(control, edit);
        QTest::keyClicks(control, text);
        QTest::keyClick(control, Qt::Key_Tab);
    }
    // What only the library knows: the frame of the file's Outer, for the build.
    QCOMPARE(panel.Text(Key::LibraryFrame), "310");
    // Walks the program's own list of keys, so a key added there later is compared without a
    // change here.
    for (const std::string_view key : DesignExtraKeys())
        if (key != Key::LibraryFrame)
            QCOMPARE(panel.Text(key), typedForm.Extras().Text(key));
}

void TFormDriverLibraryTest::useTakesTheSelectedDriver()
{
    // Down from the search onto the first match, Down again to the next, Use.
    QTest::keyClicks(Control<QLineEdit>("EditSearch"), "b");
    QTest::keyClick(Control<QLineEdit>("EditSearch"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Control<QTreeWidget>("TreeDrivers"));
    QCOMPARE(Control<QTreeWidget>("TreeDrivers")->currentItem(), Row("B10"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(Control<QTreeWidget>("TreeDrivers")->currentItem(), Row("broken.wdr"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(FLibrary->isVisible()); // an unreadable file is no driver to use
    QCOMPARE(Control<QLabel>("LabelReport")->text(),
        Library() + "/broken.wdr, line 2: 'Fs 30' is no key=value line");

    Control<QTreeWidget>("TreeDrivers")->setCurrentItem(Row("B10"));
    QTest::mouseClick(Control<QPushButton>("ButtonUse"), Qt::LeftButton);
    QVERIFY(!FLibrary->isVisible());
    QCOMPARE(FForm->Sheet().Text(EditVas), "30");
    // The file's own 0.5 is taken, not the 0.36 that Qes and Qms give: a flagged check warns but
    // does not stop the driver from being used.
    QCOMPARE(FForm->Sheet().Text(EditQts), "0.5");
    QCOMPARE(FForm->Sheet().Text(ComboBoxSize), "10\"");
}

void TFormDriverLibraryTest::theResponseWindowsDriverPanelOpensTheLibrary()
{
    FLibrary->close();
    FForm->SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    FForm->findChild<QAction *>("ResponseGraph")->trigger();
    QWidget *response = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == "FormResponse")
            response = window;
    QVERIFY(response);
    QVERIFY(QTest::qWaitForWindowActive(response));

    QTest::mouseClick(response->findChild<QPushButton *>("ButtonDriverLibrary"), Qt::LeftButton);
    // FLibrary still points at the window closed above, so this also needs the panel's button to
    // show that same window again.
    QVERIFY(QTest::qWaitForWindowActive(FLibrary));
    QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>("EditSearch"));
    QTest::keyClicks(Control<QLineEdit>("EditSearch"), "w12");
    QTest::keyClick(Control<QLineEdit>("EditSearch"), Qt::Key_Return);
    QVERIFY(!FLibrary->isVisible());
    // The response window was open all the while, so its fields have to follow the driver without
    // being opened anew.
    QCOMPARE(response->findChild<QLineEdit *>("EditSd")->text(), "506.7");
    QCOMPARE(response->findChild<QLineEdit *>("EditQes")->text(), "0.41");
    QCOMPARE(FForm->Sheet().Text(EditFs), "28.5");
}

void TFormDriverLibraryTest::addCurrentDriverWritesANewFile()
{
    TDesignSheet &sheet = FForm->Sheet();
    sheet.SetText(EditName, "My sub");
    sheet.SetText(EditVas, "40.5");
    sheet.SetText(EditFs, "31");
    sheet.SetText(EditQts, "0.45");
    // An empty field leaves no line in the file: the expected text below has no DVol.
    sheet.SetText(EditSpeakerVolume, "");
    sheet.SelectIndex(ComboBoxSize, 0);
    FForm->Extras().SetText(Key::Re, "1.8");
    FForm->Extras().SetText(Key::AmplifierPower, "900"); // no driver's value
    FModal = [](QDialog &dialog) {
        QCOMPARE(dialog.findChild<QLineEdit *>("EditModel")->text(), "My sub");
        QCOMPARE(dialog.findChild<QLineEdit *>("EditRe")->text(), "1.8");
        QCOMPARE(dialog.findChild<QLineEdit *>("EditVas")->text(), "40.5");
        QCOMPARE(dialog.findChild<QComboBox *>("ComboBoxSize")->currentText(), "8\"");
        dialog.findChild<QLineEdit *>("EditMaker")->setText("Zed");
        dialog.findChild<QLineEdit *>("EditXmax")->setText("15");
        dialog.accept();
    };
    QTest::mouseClick(Control<QPushButton>("ButtonAdd"), Qt::LeftButton);
    // The values go back to SI units: 40.5 liter is 0.0405 m³, 15 mm is 0.015 m, and the first
    // size, 8", is 8 × 0.0254 = 0.2032 m. The amplifier's power is left out.
    QCOMPARE(ReadFile(Library() + "/Zed My sub.wdr"),
        "[Driver]\r\nBrand=Zed\r\nModel=My sub\r\nVas=0.0405\r\nFs=31\r\nQts=0.45\r\n"
        "Xmax=0.015\r\nRe=1.8\r\nOuter=0.2032\r\n");
    QCOMPARE(Control<QTreeWidget>("TreeDrivers")->currentItem(), Row("My sub"));
    QCOMPARE(Control<QLabel>("LabelReport")->text(), "Zed My sub is saved as Zed My sub.wdr.");

    // Cancelled, or with neither maker nor model, nothing is written.
    FModal = [](QDialog &dialog) { dialog.reject(); };
    QTest::mouseClick(Control<QPushButton>("ButtonAdd"), Qt::LeftButton);
    FModal = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>("EditModel")->clear();
        dialog.accept();
    };
    QTest::mouseClick(Control<QPushButton>("ButtonAdd"), Qt::LeftButton);
    // Init's three files and the one saved above.
    QCOMPARE(QDir(Library()).entryList(QDir::Files).size(), 4);
}

void TFormDriverLibraryTest::editWritesBackKeepingWhatItDoesNotKnow()
{
    Control<QTreeWidget>("TreeDrivers")->setCurrentItem(Row("W12"));
    FModal = [](QDialog &dialog) {
        QCOMPARE(dialog.findChild<QLineEdit *>("EditSd")->text(), "506.7");
        QCOMPARE(dialog.findChild<QLineEdit *>("EditQms")->text(), "5");
        // The units as every window spells them.
        const auto *form = dialog.findChild<QFormLayout *>();
        for (const auto &[edit, caption] : { std::pair { "EditSd", "&Sd (cm²)" },
                 { "EditRe", "&Re (Ω)" }, { "EditXmax", "&Xmax (mm, one-way)" } }) {
            const auto *label =
                qobject_cast<QLabel *>(form->labelForField(dialog.findChild<QLineEdit *>(edit)));
            QVERIFY2(label, edit);
            QCOMPARE(label->text(), QString::fromUtf8(caption));
        }
        QCOMPARE(dialog.findChild<QLineEdit *>("EditBl")->text(), "17.2");
        dialog.findChild<QLineEdit *>("EditFs")->setText("30");
        // The editor takes Mms in thousandths of what the file holds, so 95.2 is written as
        // 0.0952; Le goes the same way, from 1.8 to 0.0018.
        dialog.findChild<QLineEdit *>("EditMms")->setText("95.2");
        dialog.findChild<QLineEdit *>("EditLe")->setText("1.8");
        dialog.accept();
    };
    QTest::mouseClick(Control<QPushButton>("ButtonEdit"), Qt::LeftButton);
    QByteArray expected = W12File;
    // A key the file already has is changed in its place, and new keys follow at the end. The
    // other lines, with their order and line ends, have to stay byte for byte.
    expected.replace("Fs=28.5", "Fs=30").append("Mms=0.0952\r\nLe=0.0018\r\n");
    QCOMPARE(ReadFile(Library() + "/w12.wdr"), expected);
    QCOMPARE(Row("W12")->text(3), "30");
}

// What the checks flag is mended in the editor, typed with the user's full stop and written in
// the decimal commas the file has.
void TFormDriverLibraryTest::editMendsWhatTheChecksFlagInTheFilesOwnSeparator()
{
    Control<QTreeWidget>("TreeDrivers")->setCurrentItem(Row("B10"));
    FModal = [](QDialog &dialog) {
        QCOMPARE(dialog.findChild<QLineEdit *>("EditQms")->text(), "4");
        QCOMPARE(dialog.findChild<QLineEdit *>("EditQes")->text(), "0.4");
        // With Qms 4 this gives 2.2 / 4.55 = 0.48, near enough to the file's 0.5 for the check to
        // fall silent.
        dialog.findChild<QLineEdit *>("EditQes")->setText("0.55");
        dialog.accept();
    };
    QTest::mouseClick(Control<QPushButton>("ButtonEdit"), Qt::LeftButton);
    QByteArray expected = B10File;
    expected.replace("Qes=0,4", "Qes=0,55").replace("\n", "\r\n"); // the writer's line ends
    QCOMPARE(ReadFile(Library() + "/b10.wdr"), expected);
    QCOMPARE(Row("B10")->text(7), "");
}

// The library reads a driver file of at most a mebibyte; an edit that would write a longer one
// says so and leaves the file as it was, so the driver does not drop out of the library.
void TFormDriverLibraryTest::editThatWouldOutgrowTheReaderKeepsTheOldFile()
{
    constexpr qsizetype Limit = qsizetype { 1 } << 20;
    QByteArray file = W12File + "[Notes]\r\n;";
    // Pads the comment line so that the file, with its last two bytes, comes to exactly the limit.
    // It still reads, but the longer model set below adds nine bytes and goes over.
    file.append(QByteArray(Limit - file.size() - 2, 'n')).append("\r\n");
    WriteFile(Library() + "/w12.wdr", file);
    FLibrary->close(); // shown again, it reads the folder afresh
    OpenLibrary();
    Control<QTreeWidget>("TreeDrivers")->setCurrentItem(Row("W12"));
    FModal = [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>("EditModel")->setText("W12 mark two");
        dialog.accept();
    };

    QTest::mouseClick(Control<QPushButton>("ButtonEdit"), Qt::LeftButton);

    QCOMPARE(FErrors.size(), std::size_t { 1 });
    QVERIFY(FErrors.front().ends_with(" bytes is more than the 1048576 that Open reads back"));
    // The expected message is claimed here; left in the list, it would fail cleanup.
    FErrors.clear();
    QVERIFY(ReadFile(Library() + "/w12.wdr") == file);
    // Row ends the run when the model is not there, so this shows the driver still listed under
    // its old model.
    QVERIFY(Row("W12") != nullptr);
}

void TFormDriverLibraryTest::importSaysWhatWasTakenAndWhy()
{
    WriteFile(FData.path() + "/w12.wdr", W12File);
    // A driver counts as already there by its maker and model, not by its file name, so new.wdr
    // brings up the question about b10.wdr.
    WriteFile(FData.path() + "/new.wdr", B10File);
    WriteFile(FData.path() + "/bad.wdr", "no section\n");
    FImports = { FData.path() + "/w12.wdr", FData.path() + "/bad.wdr", FData.path() + "/new.wdr" };
    FDuplicateAnswer = TDuplicateDriver::KeepBoth;
    QTest::mouseClick(Control<QPushButton>("ButtonImport"), Qt::LeftButton);
    QCOMPARE(FDuplicatesAsked, QStringList({ "Acme W12 in w12.wdr", "Bolt B10 in b10.wdr" }));
    // The lines follow the order of the import. With both kept, w12.wdr finds its name in use and
    // becomes w12 (2).wdr, while new.wdr is free and keeps its name.
    const QString report = "Taken: 2 of 3 drivers.\nw12.wdr is taken as w12 (2).wdr\n"
                           "bad.wdr is not taken: " +
        FData.path() + "/bad.wdr: no [Driver] section\nnew.wdr is taken";
    QCOMPARE(Control<QLabel>("LabelReport")->text(), report);
    QCOMPARE(FReports, QStringList { "Import: " + report });
    QCOMPARE(ReadFile(Library() + "/w12 (2).wdr"), W12File);
    QCOMPARE(ReadFile(Library() + "/new.wdr"), B10File);
    QCOMPARE(VisibleModels().size(), 5);
}

// A spreadsheet's table with its units in the header, and a measuring program's parameters,
// whose maker and model the user gives; one report box for all.
void TFormDriverLibraryTest::importTakesDriverTablesAndParameterTexts()
{
    // Semicolons part the columns, which leaves the comma for decimals. Dune has no Vas, and is
    // taken all the same.
    WriteFile(FData.path() + "/drivers.csv",
        "Maker;Model;Fs (Hz);Qts;Vas (ft^3);Size\r\nCrow;C8;40;0,45;0,5;8\r\n"
        "Dune;D15;22;0,3;;15\r\n");
    // Starts with a UTF-8 byte order mark and a heading that is no parameter, and Qts comes
    // without a unit; none of these may stop the import.
    WriteFile(FData.path() + "/measured.txt",
        "\xEF\xBB\xBFParameters\r\nFs\t31.5\tHz\r\nQts\t0.42\r\nVas\t40\tL\r\n");
    FImports = { FData.path() + "/drivers.csv", FData.path() + "/measured.txt" };
    QStringList asked;
    FModal = [&asked](QDialog &dialog) {
        asked << dialog.findChild<QLabel *>("LabelQuestion")->text();
        dialog.findChild<QLineEdit *>("EditMaker")->setText("Echo");
        dialog.findChild<QLineEdit *>("EditModel")->setText("E12");
        dialog.accept();
    };

    QTest::mouseClick(Control<QPushButton>("ButtonImport"), Qt::LeftButton);

    // Asked once only: the table's rows bring their own maker and model.
    QCOMPARE(asked, QStringList { "Which driver's parameters does measured.txt hold?" });
    QCOMPARE(FReports,
        QStringList { "Import: Taken: 3 of 3 drivers.\n"
                      "drivers.csv, line 2 is taken as Crow C8.wdr\n"
                      "drivers.csv, line 3 is taken as Dune D15.wdr\n"
                      "measured.txt is taken as Echo E12.wdr" });
    // 0.5 ft³ is 14.158 l; 8 inches the Size item 8".
    QStringList c8;
    for (int column = 0; column < 6; ++column)
        c8 << Row("C8")->text(column);
    // 0.5 × 28.316846592 liter; the list shows the converted value without rounding.
    QCOMPARE(c8, QStringList({ "Crow", "C8", "8\"", "40", "0.45", "14.158423296" }));
    QCOMPARE(Row("E12")->text(5), "40");
    // The last driver taken becomes the current row.
    QCOMPARE(Control<QTreeWidget>("TreeDrivers")->currentItem(), Row("E12"));
}

void TFormDriverLibraryTest::aParameterTextLeftUnnamedIsNotTaken()
{
    WriteFile(FData.path() + "/measured.txt", "Fs 31 Hz\n");
    FImports = { FData.path() + "/measured.txt" };
    FModal = [](QDialog &dialog) { dialog.reject(); };
    QTest::mouseClick(Control<QPushButton>("ButtonImport"), Qt::LeftButton);
    // With a single driver to import, the report is its line alone, without the count at the head.
    QCOMPARE(FReports,
        QStringList { "Import: measured.txt is not taken: no maker and model were given" });
    QCOMPARE(QDir(Library()).entryList(QDir::Files),
        QStringList({ "b10.wdr", "broken.wdr", "w12.wdr" }));
}

// A database in qspeakers' shape, written for the test where the window is told to look.
void TFormDriverLibraryTest::qspeakersIsOfferedOnlyWhenItsDatabaseIsThere()
{
    const QString database = FData.path() + "/qspeakers_db.xml";
    TDesign design;
    auto library = ShownLibrary(design, database);
    // The database is not there yet, so the first showing hides the button.
    QVERIFY(!Control<QPushButton>("ButtonImportQspeakers")->isVisible());

    WriteFile(database,
        "<!DOCTYPE QSpeakers>\n<speakers>\n"
        " <speaker vendor=\"Acme\" model=\"W12\" fs=\"29\" qts=\"0.38\" vas=\"56.6\"/>\n"
        " <speaker vendor=\"Fox\" model=\"F10\" fs=\"33\" qts=\"0.4\" vas=\"30\" dia=\"0.254\" "
        "le=\"0\" sd=\"0\"/>\n"
        " <speaker vendor=\"Gnu\" model=\"G6\" fs=\"-5\"/>\n</speakers>\n");
    library->hide();
    library->show(); // each showing looks again
    auto *button = Control<QPushButton>("ButtonImportQspeakers");
    QTRY_VERIFY(button->isVisible());
    QCOMPARE(button->text(), "Import drivers from &qspeakers...");
    FDuplicateAnswer = TDuplicateDriver::Cancel;

    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(FDuplicatesAsked, QStringList { "Acme W12 in w12.wdr" });
    QCOMPARE(FReports,
        QStringList { "Import: Taken: 1 of 3 drivers.\n"
                      "Gnu G6, line 5 is not taken: Fs: '-5' is not above zero\n"
                      "Acme W12, line 3 is not taken: Acme W12 is already in the library\n"
                      "Fox F10, line 4 is taken as Fox F10.wdr" });
    QCOMPARE(Row("F10")->text(2), "10\"");
    // The written file starts with a comment that names its source and line, ahead of the section.
    QVERIFY(ReadFile(Library() + "/Fox F10.wdr")
                .startsWith("; Imported from the qspeakers driver database (GPL-3.0-or-later), " +
                    QFile::encodeName(database) + ", line 4\r\n[Driver]\r\n"));
    // A zero in the database counts as a value not given, so no Le line is written.
    QVERIFY(!ReadFile(Library() + "/Fox F10.wdr").contains("Le="));
    // The window goes while its design is still alive, and FLibrary, which pointed at it, is
    // cleared with it.
    library.reset();
    FLibrary = nullptr;
}

// Twelve refused speakers and the count: eight lines under the list, all thirteen in the box.
void TFormDriverLibraryTest::aLongReportIsCutUnderTheListButWholeInItsBox()
{
    const QString database = FData.path() + "/qspeakers_db.xml";
    QByteArray speakers = "<speakers>\n";
    QStringList refused;
    for (int line = 2; line <= 13; ++line) {
        speakers += "<speaker model=\"M" + QByteArray::number(line) + "\" fs=\"-1\"/>\n";
        refused << QString("M%1, line %1 is not taken: Fs: '-1' is not above zero").arg(line);
    }
    WriteFile(database, speakers + "</speakers>\n");
    TDesign design;
    auto library = ShownLibrary(design, database);

    QTest::mouseClick(Control<QPushButton>("ButtonImportQspeakers"), Qt::LeftButton);

    QCOMPARE(FReports, QStringList { "Import: Taken: 0 of 12 drivers.\n" + refused.join('\n') });
    // The count and seven refusals make the eight lines shown; 13 - 8 leaves the 5 that the last
    // line speaks of.
    QCOMPARE(Control<QLabel>("LabelReport")->text(),
        "Taken: 0 of 12 drivers.\n" + refused.mid(0, 7).join('\n') + "\n... and 5 lines more");
    library.reset();
    FLibrary = nullptr;
}

void TFormDriverLibraryTest::reimportAsksWhetherToReplaceOrKeepBoth_data()
{
    QTest::addColumn<TDuplicateDriver>("answer");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("fs"); // W12's, as listed after the import
    QTest::newRow("replace") << TDuplicateDriver::Replace << "w12.wdr is taken in place of w12.wdr"
                             << QStringList({ "b10.wdr", "broken.wdr", "w12.wdr" }) << "30";
    // No Fs is given because two rows are then called W12, and Row accepts only one; the test
    // counts the rows instead.
    QTest::newRow("keep both") << TDuplicateDriver::KeepBoth << "w12.wdr is taken as w12 (2).wdr"
                               << QStringList({ "b10.wdr", "broken.wdr", "w12 (2).wdr", "w12.wdr" })
                               << "";
    QTest::newRow("cancel") << TDuplicateDriver::Cancel
                            << "w12.wdr is not taken: Acme W12 is already in the library"
                            << QStringList({ "b10.wdr", "broken.wdr", "w12.wdr" }) << "28.5";
}

// The W12 again, as its maker sends it now with a new Fs.
void TFormDriverLibraryTest::reimportAsksWhetherToReplaceOrKeepBoth()
{
    QFETCH(TDuplicateDriver, answer);
    QFETCH(QString, report);
    QFETCH(QStringList, files);
    QFETCH(QString, fs);
    // Maker and model stay the same and only Fs differs, so the question has to come up although
    // the files are not equal.
    QByteArray newer = W12File;
    newer.replace("Fs=28.5", "Fs=30");
    WriteFile(FData.path() + "/w12.wdr", newer);
    FImports = { FData.path() + "/w12.wdr" };
    FDuplicateAnswer = answer;

    QTest::mouseClick(Control<QPushButton>("ButtonImport"), Qt::LeftButton);

    QCOMPARE(FDuplicatesAsked, QStringList({ "Acme W12 in w12.wdr" }));
    QCOMPARE(Control<QLabel>("LabelReport")->text(), report);
    QCOMPARE(QDir(Library()).entryList(QDir::Files), files);
    // Only Replace may change the library's own file; the other two answers leave its bytes alone.
    QCOMPARE(
        ReadFile(Library() + "/w12.wdr"), answer == TDuplicateDriver::Replace ? newer : W12File);
    if (!fs.isEmpty())
        QCOMPARE(Row("W12")->text(3), fs);
    else
        QCOMPARE(
            Control<QTreeWidget>("TreeDrivers")->findItems("W12", Qt::MatchExactly, 1).size(), 2);
}

// A file's line is quoted whole in its problem: in the list, in the report and as their tooltips,
// which alone show it all.
void TFormDriverLibraryTest::noTextMakesTheWindowWiderThanTheScreen()
{
    const QByteArray longLine(20000, 'x');
    WriteFile(Library() + "/long.wdr", "[Driver]\n" + longLine + "\n");
    WriteFile(FData.path() + "/long.wdr", "[Driver]\n" + longLine + "\n");
    FImports = { FData.path() + "/long.wdr" };
    QTest::mouseClick(Control<QPushButton>("ButtonImport"), Qt::LeftButton);
    const QString problem = "long.wdr is not taken: " + FData.path() + "/long.wdr, line 2: '" +
        QString(longLine) + "' is no key=value line";
    auto *report = Control<QLabel>("LabelReport");
    QCOMPARE(report->text(), problem);
    QCOMPARE(report->toolTip(), problem);
    const int screenWidth = FLibrary->screen()->availableGeometry().width();
    // A window cannot be made narrower than its minimum hint, and the size hint is what it asks
    // for when shown, so both have to stay within the screen despite the line of 20000 characters.
    QVERIFY(FLibrary->minimumSizeHint().width() < screenWidth);
    QVERIFY(FLibrary->sizeHint().width() < screenWidth);

    const QTreeWidgetItem *unreadable = Row("long.wdr");
    QVERIFY(unreadable);
    QVERIFY(unreadable->toolTip(7).endsWith(QString(longLine) + "' is no key=value line"));
    QCOMPARE(unreadable->toolTip(7), unreadable->text(7));
}

void TFormDriverLibraryTest::exportWritesTheFileAsItIs()
{
    Control<QTreeWidget>("TreeDrivers")->setCurrentItem(Row("B10"));
    FExportAnswer = FData.path() + "/out.wdr";
    QTest::mouseClick(Control<QPushButton>("ButtonExport"), Qt::LeftButton);
    // Unlike an edit, which writes CRLF line ends, an export keeps the file's LF and decimal
    // commas.
    QCOMPARE(ReadFile(FData.path() + "/out.wdr"), B10File);
}

void TFormDriverLibraryTest::deleteMovesToTheTrash()
{
    Control<QTreeWidget>("TreeDrivers")->setCurrentItem(Row("B10"));
    // FModal is still the one from init, so a modal dialog run on the way would fail the test.
    QTest::mouseClick(Control<QPushButton>("ButtonDelete"), Qt::LeftButton);
    QCOMPARE(ReadFile(Library() + "/b10.wdr"), "(missing)");
    QCOMPARE(VisibleModels(), QStringList({ "broken.wdr", "W12" }));
    QCOMPARE(Control<QLabel>("LabelReport")->text(), "b10.wdr is in the trash.");
    // The trash lies below the XDG_DATA_HOME set by init, and the file has to arrive there
    // unchanged.
    QCOMPARE(ReadFile(FData.path() + "/data/Trash/files/b10.wdr"), B10File);
}

// Supplies main with a QApplication and runs the slots above. The moc file is included after it
// because a class with Q_OBJECT in a source file needs its generated code in that same file, after
// the class.
QTEST_MAIN(TFormDriverLibraryTest)
#include "form_driver_library_test.moc"

// The build window opened from its module with the response window's part of the printed sheet,
// and the error when the module cannot be loaded.
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "tests/ui/pdf_words.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Each test drives a fresh main window as a user would: it triggers actions by name, then finds
// the windows that the modules open by their object names alone. The dialogs are replaced by
// callbacks that record the errors and answer with a file name, so that no test waits for somebody
// to click.
class TBuildWindowModuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OpensTheWindowFromTheBuiltModule();
    void PrintsTheResponseWindowsChartsOpenOrNot();
    void PrintsEveryChartTitledAndReadable();
    void PrintsWithoutChartsWhenTheResponseModuleIsMissing();
    void NamesAModuleThatIsMissing();

private:
    static QWidget *Window(const char *name);
    void Run(const char *command);
    qint64 ExportedPdfSize(const QString &fileName);
    void Enter(std::initializer_list<std::pair<TField, const char *>> fields,
        std::initializer_list<std::pair<std::string_view, const char *>> extras);

    // The messages shown as errors since init, in order. Tests compare the whole list, so an
    // unexpected or repeated message fails them as well.
    std::vector<std::string> FErrors;
    TDialogs FDialogs;
    // What the replaced file dialog answers. The callback reads it when it is called, so it has to
    // be set before the export button is clicked.
    std::optional<QString> FPdfAnswer;
    std::unique_ptr<TFormMain> FForm;
};

// Looks through all top-level windows, hidden ones included, so null means that the window does
// not exist, not merely that it is closed. Some tests rely on that difference.
QWidget *TBuildWindowModuleTest::Window(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

// Callers look for the window or the error right after this, so the action has to do its work
// before trigger() returns. A failed check here marks the test as failed but returns only from
// Run, and the caller goes on.
void TBuildWindowModuleTest::Run(const char *command)
{
    auto *action = FForm->findChild<QAction *>(QLatin1String(command));
    QVERIFY(action);
    action->trigger();
}

void TBuildWindowModuleTest::initTestCase()
{
    PinAppearance();
}

void TBuildWindowModuleTest::init()
{
    FErrors.clear();
    // The callbacks have to be in place before the form is constructed from FDialogs. They work on
    // this object's members, so a test can read the errors and change the file name later.
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ShowMathReport = [](const std::string &) {};
    FDialogs.ChoosePdfFile = [this](QWidget *, const QString &) { return FPdfAnswer; };
    FForm = std::make_unique<TFormMain>(FDialogs);
    // The folder of the built modules is the default. A test that wants a module missing sets a
    // folder of its own before it runs its first command.
    FForm->SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
}

void TBuildWindowModuleTest::cleanup()
{
    // Destroying the form has to take the build window with it: one left behind would be found by
    // Window in the next test in place of the new one.
    FForm.reset();
    QVERIFY(!Window("FormBuild"));
}

// Returns the size in bytes of the exported file, or 0 when no file was written. The build window
// must be open already, since it is looked up here and not opened.
qint64 TBuildWindowModuleTest::ExportedPdfSize(const QString &fileName)
{
    FPdfAnswer = fileName;
    auto *button = Window("FormBuild")->findChild<QPushButton *>("ButtonExportPdf");
    // QVERIFY leaves by a return without a value, which a function with a result cannot do, so a
    // missing button ends the run instead.
    if (!button)
        qFatal("no Export PDF button");
    button->click();
    return QFileInfo(fileName).size();
}

void TBuildWindowModuleTest::Enter(std::initializer_list<std::pair<TField, const char *>> fields,
    std::initializer_list<std::pair<std::string_view, const char *>> extras)
{
    for (const auto &[field, text] : fields)
        FForm->Sheet().SetText(field, text);
    for (const auto &[key, text] : extras)
        FForm->Extras().SetText(key, text);
}

void TBuildWindowModuleTest::OpensTheWindowFromTheBuiltModule()
{
    Run("BuildSheet");
    QCOMPARE(FErrors, std::vector<std::string>());
    QWidget *window = Window("FormBuild");
    QVERIFY(window && window->isVisible());
    // Nothing has been entered yet, so the window names the first thing it needs. That shows the
    // module's own code at work on the sheet, not just an empty window.
    QCOMPARE(window->findChild<QLabel *>("LabelProblem")->text(),
        "Enter the thickness to work out the box");
}

// The charts are drawn on the sheet as vectors, whether or not the response window was ever
// opened: with the driver data in, the same box's sheet holds four charts more than the level
// and group delay alone.
void TBuildWindowModuleTest::PrintsTheResponseWindowsChartsOpenOrNot()
{
    Enter({ { TField::EditThickness, "2.2" }, { TField::EditTotalVolume, "31.95" },
              { TField::EditNetVolume, "26.18" }, { TField::EditVas, "50" },
              { TField::EditFs, "30" }, { TField::EditQts, "0.4" }, { TField::EditFc, "36.9" },
              { TField::EditPortDiameter, "10" }, { TField::EditPortLength, "50.23" } },
        {});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Run("BuildSheet");
    const qint64 neverOpened = ExportedPdfSize(folder.filePath("never opened.pdf"));
    // The response window exists by now but is hidden: printing its charts takes the window, not
    // showing it.
    QVERIFY(!Window("FormResponse")->isVisible());
    Run("ResponseGraph");
    QVERIFY(Window("FormResponse")->isVisible());
    const qint64 withLevel = ExportedPdfSize(folder.filePath("level.pdf"));
    // Entered while both windows are open, so the next export also shows that new driver data
    // reaches the charts without opening anything again.
    Enter({},
        { { DesignExtraKey::Sd, "480" }, { DesignExtraKey::Xmax, "12" },
            { DesignExtraKey::Re, "4" }, { DesignExtraKey::Qes, "0.45" },
            { DesignExtraKey::AmplifierPower, "500" } });
    const qint64 withAll = ExportedPdfSize(folder.filePath("all.pdf"));
    QCOMPARE(FErrors, std::vector<std::string>());
    // The file size serves as the measure of what was drawn. If the first export had 40000 bytes,
    // the second could have 39001 to 40999, as it holds the same charts, and the third would need
    // over 15000 more than the second for its added charts.
    QVERIFY2(neverOpened > 10000 && std::abs(withLevel - neverOpened) < 1000 &&
            withAll > withLevel + 15000,
        qPrintable(QStringLiteral("%1 %2 %3").arg(neverOpened).arg(withLevel).arg(withAll)));
}

// A 12-inch driver on 500 W, the response window never opened: the exported sheet, as a PDF
// reader finds its words, holds every chart under its title on the second page, the driver's
// and amplifier's inputs, and no word a builder would need a lens for.
void TBuildWindowModuleTest::PrintsEveryChartTitledAndReadable()
{
    // The cut-out and the mounting depth expected below are not typed in anywhere; they follow
    // from the size selected here.
    FForm->Sheet().SelectIndex(TField::ComboBoxSize, 2);
    for (const auto &[field, text] :
        { std::pair { TField::EditThickness, "1.9" }, { TField::EditTotalVolume, "60" },
            { TField::EditNetVolume, "50" }, { TField::EditVas, "90" }, { TField::EditFs, "28" },
            { TField::EditQts, "0.45" }, { TField::EditFc, "32" },
            { TField::EditPortDiameter, "10" }, { TField::EditPortLength, "40" } })
        FForm->Sheet().SetText(field, text);
    for (const auto &[key, text] :
        { std::pair { DesignExtraKey::Sd, "480" }, { DesignExtraKey::Xmax, "15" },
            { DesignExtraKey::Re, "3.5" }, { DesignExtraKey::Qes, "0.5" },
            { DesignExtraKey::Pe, "600" }, { DesignExtraKey::AmplifierPower, "500" } })
        FForm->Extras().SetText(key, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Run("BuildSheet");
    const QString fileName = folder.filePath("sheet.pdf");
    QVERIFY(ExportedPdfSize(fileName) > 0);
    const QList<TPdfWord> words = PdfWords(fileName);
    // The file was just found to have content, so an empty list is taken to mean that the tool for
    // reading it is missing, and the test is skipped rather than failed.
    if (words.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed: scripts/install-deps");

    // Both limits are exclusive: a word of exactly 7 points is still readable, and one of exactly
    // 9.5 points is not yet a heading.
    constexpr double LeastPoints = 7;
    constexpr double HeadingPoints = 9.5;
    QStringList small;
    QStringList all;
    QStringList headings;
    for (const TPdfWord &word : words) {
        all << word.Text;
        if (WordPoints(word) < LeastPoints)
            small << QStringLiteral("%1 (%2 pt)").arg(word.Text).arg(WordPoints(word));
        if (word.Page == 2 && WordPoints(word) > HeadingPoints)
            headings << word.Text;
    }
    QVERIFY2(small.isEmpty(), qPrintable(small.join(", ")));
    // With the words in page order, this shows both that the second page has text and that no text
    // runs on to a third.
    QCOMPARE(words.last().Page, 2);
    // The reader gives single words, so they are joined again to search for phrases: "Vas",
    // "(liter):" and "90" become "Vas (liter): 90".
    const QString text = all.join(' ');
    for (const char *input : { "Vas (liter): 90", "Cut-out diameter: 282.0 mm (11 1/8\")",
             "Mounting depth: 152.0 mm (6\")", "Sd (cm²): 480", "Xmax (mm): 15", "Re (Ω): 3.5",
             "Qes: 0.5", "Pe (W): 600", "Amplifier power (W): 500" })
        QVERIFY2(text.contains(QString::fromUtf8(input)), input);
    // Only large words from the second page are searched, so a title that shrank or moved to the
    // first page fails even though the word is still on the sheet.
    const QString titles = headings.join(' ');
    for (const char *title :
        { "Response", "Level", "SPL", "Excursion", "Port air", "Group delay", "Impedance" })
        QVERIFY2(titles.contains(title), qPrintable(titles));
}

// The box is still worth printing: the error names the missing module once, and the sheet
// holds the box alone.
void TBuildWindowModuleTest::PrintsWithoutChartsWhenTheResponseModuleIsMissing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Only the build module is copied, so the build window can open while the response module is
    // not there to draw the charts.
    const QString buildModule = QStringLiteral(VENTORA_BUILD_MODULE);
    QVERIFY(QFile::copy(
        QStringLiteral(VENTORA_MODULE_FOLDER "/") + buildModule, folder.filePath(buildModule)));
    FForm->SetModuleFolder(folder.path());
    Enter({ { TField::EditThickness, "2.2" }, { TField::EditTotalVolume, "31.95" } }, {});
    Run("BuildSheet");
    QVERIFY(ExportedPdfSize(folder.filePath("sheet.pdf")) > 0);
    const std::string path = folder.filePath(QStringLiteral(VENTORA_RESPONSE_MODULE)).toStdString();
    QCOMPARE(FErrors,
        std::vector<std::string> {
            "Cannot open the response window from " + path + ": the file does not exist" });
    QVERIFY(!Window("FormResponse"));
}

void TBuildWindowModuleTest::NamesAModuleThatIsMissing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder is empty, so the build module itself cannot be found.
    FForm->SetModuleFolder(folder.path());
    Run("BuildSheet");
    const std::string path = folder.filePath(QStringLiteral(VENTORA_BUILD_MODULE)).toStdString();
    QCOMPARE(FErrors,
        std::vector<std::string> {
            "Cannot open the build window from " + path + ": the file does not exist" });
    QVERIFY(!Window("FormBuild"));
    // The failure stays with the window that was asked for; the main window remains open.
    QVERIFY(FForm->isVisible());
}

QTEST_MAIN(TBuildWindowModuleTest)
#include "build_window_module_test.moc"

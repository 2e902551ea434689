/*
 * Runs three file-ownership tests over five kinds of export, each a click on a real window's
 * button with the file dialog's answer supplied by the test. A row of test data names the button
 * and the file; init builds a filled-in design and the three windows on it, and Write presses the
 * row's button. Dialog answers and error messages pass through shared fields, so a test arranges
 * the files first, calls Write, then compares the errors and what stands on disk. The tests need
 * root, because they give files and links to another user.
 */
#include "design/design.h"
#include "sheet/design_sheet.h"
#include "tests/core/twelve_inch_sheet.h"
#include "tests/ui/child_control.h"
#include "tests/ui/file_bytes.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/build_window/form_build.h"
#include "ui/dialogs.h"
#include "ui/driver_library/form_driver_library.h"
#include "ui/response_print.h"
#include "ui/response_window/form_response.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using enum TField;

// The second user: root plants its links and gives it files.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

// Looks at the name itself, not through a link, so a link put in place of a file would show its
// own owner and inode. A missing file ends the whole run, so callers need no check.
struct stat StatusOf(const QString &path)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("no file %s", qPrintable(path));
    return status;
}

} // namespace

// Every kind of file the windows write, written as root over files of another user's: the
// response window's images and data, the build window's PDF, the driver library's exported
// driver. Each goes through the writer that saves designs, so each keeps to its rules.
class TWrittenFileOwnerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Qt Test calls the _data slot first, then runs the slot of the same name once for each row,
    // with init and cleanup around each run: three tests over five rows make 15 runs.
    void refusesALinkPlantedInASharedFolder_data() { AddKinds(); }
    void refusesALinkPlantedInASharedFolder();
    void keepsTheOwnerAndModeOfTheFileItReplaces_data() { AddKinds(); }
    void keepsTheOwnerAndModeOfTheFileItReplaces();
    void splitsNoHardLinks_data() { AddKinds(); }
    void splitsNoHardLinks();

private:
    static void AddKinds();
    // Writes the kind named by the test's row to path through its window's own button.
    void Write(const QString &path);

    std::unique_ptr<QTemporaryDir> FFolder; // each test's own, removed after it
    std::unique_ptr<TDesign> FDesign;
    TDialogs FDialogs;
    std::vector<std::string> FErrors;
    std::optional<QString> FAnswer; // what every file dialog answers
    std::unique_ptr<TFormResponse> FResponse;
    std::unique_ptr<TFormBuild> FBuild;
    std::unique_ptr<QTemporaryDir> FLibraryFolder; // apart, so that it is in no test's listing
    std::unique_ptr<TFormDriverLibrary> FLibrary;
};

// The two image rows press the same button and differ only in the file name's suffix.
void TWrittenFileOwnerTest::AddKinds()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("PNG image") << "ButtonSaveImage"
                               << "response.png";
    QTest::newRow("SVG image") << "ButtonSaveImage"
                               << "response.svg";
    QTest::newRow("data") << "ButtonSaveData"
                          << "response.tsv";
    QTest::newRow("PDF") << "ButtonExportPdf"
                         << "build sheet.pdf";
    QTest::newRow("driver") << "ButtonExport"
                            << "exported.wdr";
}

void TWrittenFileOwnerTest::init()
{
    if (::geteuid() != 0)
        QSKIP("only root can make files of another user");
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    FDesign = std::make_unique<TDesign>();
    TypeTwelveInch(FDesign->Sheet());
    for (const auto &[field, text] : { std::pair { EditTotalVolume, "70" },
             { EditThickness, "1.9" }, { EditPortDiameter, "10" }, { EditPortLength, "20" } })
        FDesign->Sheet().SetText(field, text);
    FErrors.clear();
    // Empty until Write sets it, so no path is left over from the row before.
    FAnswer.reset();
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    // Reads the field at the time of the call, not now, so Write can set the path after the
    // windows are made.
    const auto answer = [this](QWidget *, const QString &) { return FAnswer; };
    FDialogs.ChooseImageFile = answer;
    FDialogs.ChooseDataFile = answer;
    FDialogs.ChoosePdfFile = answer;
    FDialogs.ChooseDriverExportFile = answer;
    FResponse = std::make_unique<TFormResponse>(*FDesign, FDialogs, [] {});
    FBuild = std::make_unique<TFormBuild>(*FDesign, FDialogs, [] { return TResponsePrint(); });
    FLibraryFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FLibraryFolder->isValid());
    // Written before the library window is made, so that the folder already holds a driver for
    // Write to select.
    WriteOrStop(FLibraryFolder->filePath("b10.wdr"), "[Driver]\r\nBrand=Bolt\r\nModel=B10\r\n");
    FLibrary = std::make_unique<TFormDriverLibrary>(
        *FDesign, FDialogs, QFile::encodeName(FLibraryFolder->path()).toStdString());
    FResponse->show();
    FBuild->show();
    QVERIFY(QTest::qWaitForWindowExposed(FResponse.get()));
    QVERIFY(QTest::qWaitForWindowExposed(FBuild.get()));
    FLibrary->show();
    QVERIFY(QTest::qWaitForWindowExposed(FLibrary.get()));
}

// The windows go before the design and dialogs they were given: the next init replaces FDesign,
// which must not happen under a living window. The library window likewise goes before its folder.
// Resetting a pointer init never set does nothing.
void TWrittenFileOwnerTest::cleanup()
{
    FLibrary.reset();
    FLibraryFolder.reset();
    FBuild.reset();
    FResponse.reset();
    FFolder.reset();
}

void TWrittenFileOwnerTest::Write(const QString &path)
{
    QFETCH(QString, button);
    QWidget *window = FResponse.get();
    if (button == "ButtonExportPdf")
        window = FBuild.get();
    if (button == "ButtonExport") {
        window = FLibrary.get();
        auto *drivers = ChildControl<QTreeWidget>(*window, "TreeDrivers");
        drivers->setCurrentItem(drivers->topLevelItem(0));
    }
    auto *control = ChildControl<QPushButton>(*window, qPrintable(button));
    QVERIFY(control->isEnabled());
    // Set before the click, which asks the dialog for its answer while it runs.
    FAnswer = path;
    control->click();
}

// Another user's link in /tmp or any folder like it could aim root's export at any file: the
// kernel refuses to follow such a link for us, and so does the writer.
void TWrittenFileOwnerTest::refusesALinkPlantedInASharedFolder()
{
    QFETCH(QString, fileName);
    const QString victim = FFolder->filePath("root only");
    WriteOrStop(victim, "old");
    const QString shared = FFolder->filePath("shared");
    QVERIFY(QDir().mkdir(shared));
    // Set apart from mkdir, whose mode the umask would cut. 01777 is write access for everyone
    // plus the sticky bit, the kind of folder in which the kernel's link protection applies.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString link = shared + "/" + fileName;
    QVERIFY(QFile::link(victim, link));
    // Changes the link itself; chown would follow it and give the victim away instead.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), OtherUser, OtherGroup), 0);

    Write(link);

    QCOMPARE(FErrors, std::vector<std::string> { "Cannot create file " + link.toStdString() });
    QCOMPARE(ContentOf(victim), "old");
    // A writer that replaced the link with a new file would leave the victim intact too, so the
    // link must still be one.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QDir(shared).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
        QStringList { fileName });
}

void TWrittenFileOwnerTest::keepsTheOwnerAndModeOfTheFileItReplaces()
{
    QFETCH(QString, fileName);
    const QString path = FFolder->filePath(fileName);
    // Empty, so that any content found afterwards came from the export.
    WriteOrStop(path, "");
    QCOMPARE(::chown(QFile::encodeName(path).constData(), OtherUser, OtherGroup), 0);
    // A mode unlike the 0644 or 0600 a newly made file commonly gets, so a replacement that failed
    // to copy it would show.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);

    Write(path);

    QCOMPARE(FErrors, std::vector<std::string> {});
    const struct stat status = StatusOf(path);
    QCOMPARE(status.st_uid, OtherUser);
    QCOMPARE(status.st_gid, OtherGroup);
    // The mask drops the file type: a regular file's 0100640 becomes 0640.
    QCOMPARE(status.st_mode & 07777, 0640u);
    QVERIFY(!ContentOf(path).isEmpty());
    // Hidden entries are listed too, so a temporary file left under a dotted name would be found.
    QCOMPARE(
        QDir(FFolder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList { fileName });
}

// Renaming a new file over the path would give it a new inode and leave the second name with the
// old content. The same inode, a count of 2 and content read through the other name show that both
// still lead to one file.
void TWrittenFileOwnerTest::splitsNoHardLinks()
{
    QFETCH(QString, fileName);
    const QString path = FFolder->filePath(fileName);
    const QString other = FFolder->filePath("other name");
    WriteOrStop(path, "");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    Write(path);

    QCOMPARE(FErrors, std::vector<std::string> {});
    QCOMPARE(StatusOf(path).st_ino, StatusOf(other).st_ino);
    QCOMPARE(StatusOf(path).st_nlink, nlink_t { 2 });
    QVERIFY(!ContentOf(other).isEmpty());
}

QTEST_MAIN(TWrittenFileOwnerTest)
#include "written_file_owner_test.moc"

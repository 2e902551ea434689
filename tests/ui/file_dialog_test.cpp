// The file dialogs as the program runs them, and the question before Save As replaces a file,
// each answered from a timer while it runs modally. Without a desktop Qt's own dialog stands in.
#include "ui/file_dialog.h"
#include "ui/replace_question.h"
#include "ui/save_changes_question.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

// Runs `answer` on the modal window as soon as it is up.
void WhenModal(std::function<void(QWidget &)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            WhenModal(answer);
            return;
        }
        answer(*modal);
    });
}

// Presses key in the next message box, or clicks its button where key is none, and keeps its
// title and text in question. A box left open would hang the test: closed here, it answers
// Cancel.
void AnswerNextBox(int key, QMessageBox::StandardButton button, QString &question)
{
    WhenModal([key, button, &question](QWidget &modal) {
        auto &box = dynamic_cast<QMessageBox &>(modal);
        question = box.windowTitle() + " | " + box.text();
        if (key)
            QTest::keyClick(&box, Qt::Key(key));
        else
            box.button(button)->click();
        if (box.isVisible())
            box.done(QMessageBox::Cancel);
    });
}

} // namespace

class TFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void LeavesTheDesktopsOwnDialogInUse();
    void StartsInTheDocumentsFolderUntilAFileIsChosen_data();
    void StartsInTheDocumentsFolderUntilAFileIsChosen();
    void OwnDialogShowsWholeColumnsWithinTheScreen();
    void ReplaceQuestionKeepsTheFileOnEnter_data();
    void ReplaceQuestionKeepsTheFileOnEnter();
    void SaveChangesQuestionSavesOnEnter_data();
    void SaveChangesQuestionSavesOnEnter();

private:
    QTemporaryDir FHome;
};

// A home of our own, whose documents folder is the one the desktop names in user-dirs.dirs.
void TFileDialogTest::init()
{
    QVERIFY(FHome.isValid());
    const QDir home(FHome.path());
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QVERIFY(home.mkpath(".config") && home.mkpath("Papers") && home.mkpath("Designs/old"));
    QFile dirs(home.filePath(".config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
}

// Where the platform theme has a dialog of its own (a portal, GTK, KDE), Qt shows that one
// unless the dialog is told not to.
void TFileDialogTest::LeavesTheDesktopsOwnDialogInUse()
{
    const TFileDialog dialog(nullptr, QStringLiteral("Ventora files (*.txt)"));
    QVERIFY(!dialog.testOption(QFileDialog::DontUseNativeDialog));
}

void TFileDialogTest::StartsInTheDocumentsFolderUntilAFileIsChosen_data()
{
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("folder"); // in the home folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("documentsExist");
    QTest::newRow("nothing yet") << ""
                                 << "Papers"
                                 << "" << true;
    QTest::newRow("first proposal") << "Club 10.txt"
                                    << "Papers"
                                    << "Club 10.txt" << true;
    QTest::newRow("chosen before") << "@/Designs/old/Club 10.txt"
                                   << "Designs/old"
                                   << "Club 10.txt" << true;
    QTest::newRow("no documents folder") << "Club 10.txt"
                                         << "."
                                         << "Club 10.txt" << false;
}

void TFileDialogTest::StartsInTheDocumentsFolderUntilAFileIsChosen()
{
    QFETCH(QString, startName);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, documentsExist);
    const QDir home(FHome.path());
    if (!documentsExist)
        QVERIFY(home.rmdir("Papers"));
    startName.replace(QStringLiteral("@"), home.path());
    QString shownFolder;
    QString shownName;
    WhenModal([&](QWidget &modal) {
        auto &dialog = dynamic_cast<QFileDialog &>(modal);
        shownFolder = QDir(dialog.directory()).canonicalPath();
        shownName = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog.reject();
    });
    TFileDialog dialog(nullptr, QStringLiteral("Ventora files (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(dialog.Choose(startName), std::nullopt);
    QCOMPARE(shownFolder, QDir(home.filePath(folder)).canonicalPath());
    QCOMPARE(shownName, name);
}

// Every column as wide as its title and its widest entry, all within the view and the dialog
// within the screen. Measured while the dialog runs, checked once it is closed: a failed check
// there would leave it open.
void TFileDialogTest::OwnDialogShowsWholeColumnsWithinTheScreen()
{
    const QDir home(FHome.path());
    // As long a name as a design is given, 32 characters.
    QFile file(home.filePath("Papers/Club 10 in a small hatchback.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QRect frame;
    QRect screen;
    bool listed = false;
    QStringList cut;
    bool withinView = false;
    WhenModal([&](QWidget &modal) {
        auto &dialog = dynamic_cast<QFileDialog &>(modal);
        dialog.setViewMode(QFileDialog::Detail);
        auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        listed =
            QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 1; });
        QCoreApplication::processEvents();
        frame = dialog.frameGeometry();
        screen = dialog.screen()->availableGeometry();
        QHeaderView *header = details->header();
        const QFontMetrics metrics = header->fontMetrics();
        for (int section = 0; section < header->count(); ++section) {
            const QString title = details->model()->headerData(section, Qt::Horizontal).toString();
            int needed = metrics.horizontalAdvance(title);
            for (int row = 0; row < details->model()->rowCount(details->rootIndex()); ++row)
                needed = std::max(needed,
                    details
                        ->sizeHintForIndex(
                            details->model()->index(row, section, details->rootIndex()))
                        .width());
            if (!header->isSectionHidden(section) && header->sectionSize(section) < needed)
                cut.append(QStringLiteral("%1 %2 < %3")
                               .arg(title)
                               .arg(header->sectionSize(section))
                               .arg(needed));
        }
        withinView = header->length() <= details->viewport()->width();
        dialog.reject();
    });
    TFileDialog dialog(nullptr, QStringLiteral("Ventora files (*.txt)"));
    QCOMPARE(dialog.Choose(QString()), std::nullopt);
    QVERIFY(listed);
    QVERIFY(screen.contains(frame));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    QVERIFY(withinView);
}

void TFileDialogTest::ReplaceQuestionKeepsTheFileOnEnter_data()
{
    QTest::addColumn<int>("key"); // none: the Yes button is clicked
    QTest::addColumn<bool>("replace");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Yes") << 0 << true;
}

void TFileDialogTest::ReplaceQuestionKeepsTheFileOnEnter()
{
    QFETCH(int, key);
    QFETCH(bool, replace);
    QString question;
    AnswerNextBox(key, QMessageBox::Yes, question);
    QCOMPARE(AskToReplace(nullptr, QStringLiteral("/home/user/Club 10.txt")), replace);
    QCOMPARE(question,
        QStringLiteral("Save As | Club 10.txt already exists.\nDo you want to replace it?"));
}

void TFileDialogTest::SaveChangesQuestionSavesOnEnter_data()
{
    QTest::addColumn<int>("key"); // none: the button is clicked
    QTest::addColumn<int>("button");
    QTest::addColumn<TSaveChangesAnswer>("answer");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << TSaveChangesAnswer::Save;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << TSaveChangesAnswer::Cancel;
    QTest::newRow("Save") << 0 << int(QMessageBox::Save) << TSaveChangesAnswer::Save;
    QTest::newRow("Discard") << 0 << int(QMessageBox::Discard) << TSaveChangesAnswer::Discard;
    QTest::newRow("Cancel") << 0 << int(QMessageBox::Cancel) << TSaveChangesAnswer::Cancel;
}

void TFileDialogTest::SaveChangesQuestionSavesOnEnter()
{
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(TSaveChangesAnswer, answer);
    QString question;
    AnswerNextBox(key, QMessageBox::StandardButton(button), question);
    QCOMPARE(AskToSaveChanges(nullptr, QStringLiteral("Club 10.txt")), answer);
    QCOMPARE(question, QStringLiteral("Ventora | Save changes to Club 10.txt?"));
}

QTEST_MAIN(TFileDialogTest)
#include "file_dialog_test.moc"

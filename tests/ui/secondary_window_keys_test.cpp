// Ctrl+S, F1 and Ctrl+W in the response, build and driver library windows, by the keys.
#include "sheet/design_sheet.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/dialogs.h"
#include "ui/help/about_box.h"
#include "ui/help/form_help.h"
#include "ui/main_window/form_main.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <optional>
#include <string>
#include <vector>

namespace {

// Three numbered headings far apart, each followed by enough text that it has to be scrolled to.
QByteArray SectionedDocument()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (const char *heading : { "1. Start", "10. The Response window", "11. Driver",
             "12. The Build window", "13. The driver library", "14. About" }) {
        // Each heading is a paragraph of its own, so the text of its block is exactly the heading,
        // which the test compares in full.
        rtf += "{\\pard ";
        rtf += heading;
        rtf += "\\par}";
        // With 60 paragraphs after each, headings start 61 blocks apart: "10." at block 61, "12."
        // at 183, "13." at 244. The section after the last one tested leaves room to scroll that
        // heading to the top.
        for (int line = 0; line < 60; ++line)
            rtf += "{\\pard Text of the section.\\par}";
    }
    return rtf + "}";
}

// Hidden windows are listed too, so the caller checks visibility as well as null.
QWidget *TopLevelNamed(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

} // namespace

class TSecondaryWindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysWorkInEachSecondaryWindow_data();
    void keysWorkInEachSecondaryWindow();
};

void TSecondaryWindowKeysTest::keysWorkInEachSecondaryWindow_data()
{
    // Held as an int and cast back to Qt::Key where it is pressed.
    QTest::addColumn<int>("openKey"); // with Ctrl, in the main window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("heading");

    QTest::newRow("response") << int(Qt::Key_G) << "FormResponse"
                              << "10. The Response window";
    QTest::newRow("build") << int(Qt::Key_B) << "FormBuild"
                           << "12. The Build window";
    QTest::newRow("driver library") << int(Qt::Key_D) << "FormDriverLibrary"
                                    << "13. The driver library";
}

void TSecondaryWindowKeysTest::keysWorkInEachSecondaryWindow()
{
    QFETCH(int, openKey);
    QFETCH(QString, window);
    QFETCH(QString, heading);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Set before the form is built, so that data paths Qt derives from this variable fall in the
    // row's temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
    const QString document = folder.filePath("Ventora.rtf");
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SectionedDocument());
    file.close();

    std::vector<std::string> errors;
    QStringList proposals;
    TDialogs dialogs = QuietDialogs([&](const std::string &error) { errors.push_back(error); });
    // Stands in for the file chooser: it notes the name proposed and accepts it inside the
    // temporary folder.
    dialogs.ChooseSaveFile = [&](QWidget *, const QString &proposal) {
        proposals << proposal;
        return std::optional<QString>(folder.filePath(proposal));
    };
    TFormMain form(dialogs);
    form.SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    TAboutBox aboutBox;
    TFormHelp formHelp(dialogs, document);
    form.SetSecondaryWindows(aboutBox, formHelp);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(QApplication::focusWidget());
    // Typed into whichever field has the focus on opening. The text comes back below as the
    // proposed file name and as the Name line of the saved file.
    QTest::keyClicks(QApplication::focusWidget(), "golf");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(openKey), Qt::ControlModifier);
    QWidget *secondary = TopLevelNamed(window);
    QVERIFY(secondary && secondary->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(secondary));
    // The keys go to the focus widget, so without this wait Ctrl+S could still land in the main
    // window and pass without testing the secondary one.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == secondary);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // One entry means that the key asked for a file name exactly once.
    QCOMPARE(proposals, QStringList { "golf.txt" });
    QFile saved(folder.filePath("golf.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("Name=golf\r\n"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Ventora - golf.txt"));

    // Brings the secondary window to the front again, so that the next key is sent to it and not
    // to a window activated meanwhile.
    secondary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(secondary));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(formHelp.isVisible());
    // The block under the view's top left corner is the one scrolled to. It is retried because the
    // scrolling may finish only after the window shows.
    QTRY_COMPARE(formHelp.RichEdit1->cursorForPosition(QPoint(1, 1)).block().text(), heading);
    formHelp.close();

    secondary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(secondary));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    // Ctrl+W must close the secondary window alone and leave the main one open.
    QVERIFY(!secondary->isVisible());
    QVERIFY(form.isVisible());
    // Checked last, so it covers errors reported at any step of the row.
    QCOMPARE(errors, std::vector<std::string>());
}

QTEST_MAIN(TSecondaryWindowKeysTest)
#include "secondary_window_keys_test.moc"

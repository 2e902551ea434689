// The response window opened from its module, and the error when the module cannot be loaded.
#include "tests/ui/module_standing.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/main_window/form_main.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Starts each test with a main window and no response window. A test first points the window at a
// module folder, then triggers the command and looks at two things: the errors collected and the
// number of response windows.
class TResponseWindowModuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OpensTheWindowFromTheBuiltModule();
    void NamesAModuleThatDoesNotLoad_data();
    void NamesAModuleThatDoesNotLoad();

private:
    // Static and independent of FForm, because cleanup() counts once more after the main window is
    // gone.
    static int ResponseWindows();
    QLineEdit *Edit(const char *name) const;
    void OpenResponseWindow();

    std::vector<std::string> FErrors;
    TDialogs FDialogs;
    std::unique_ptr<TFormMain> FForm;
};

int TResponseWindowModuleTest::ResponseWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
        [](QWidget *window) { return window->objectName() == QStringLiteral("FormResponse"); }));
}

QLineEdit *TResponseWindowModuleTest::Edit(const char *name) const
{
    auto *edit = FForm->findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!edit)
        qFatal("no edit named %s", name);
    return edit;
}

// A failed QVERIFY returns from this helper only; the failure is recorded and the calling test
// goes on with its next line.
void TResponseWindowModuleTest::OpenResponseWindow()
{
    auto *command = FForm->findChild<QAction *>(QStringLiteral("ResponseGraph"));
    QVERIFY(command);
    command->trigger();
}

void TResponseWindowModuleTest::initTestCase()
{
    PinAppearance();
}

void TResponseWindowModuleTest::init()
{
    FErrors.clear();
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    // Maths reports are dropped here, so that FErrors holds nothing but errors and its size can be
    // compared exactly. The hooks have to be set before the main window is built from them.
    FDialogs.ShowMathReport = [](const std::string &) {};
    FForm = std::make_unique<TFormMain>(FDialogs);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
}

void TResponseWindowModuleTest::cleanup()
{
    FForm.reset();
    // The response window must not outlive the main window that opened it.
    QCOMPARE(ResponseWindows(), 0);
}

void TResponseWindowModuleTest::OpensTheWindowFromTheBuiltModule()
{
    FForm->SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    OpenResponseWindow();
    QCOMPARE(FErrors, std::vector<std::string>());
    QCOMPARE(ResponseWindows(), 1);
}

// Each row gives what stands at the module's name, the bytes for a regular file, and how the
// reason in the error begins.
void TResponseWindowModuleTest::NamesAModuleThatDoesNotLoad_data()
{
    QTest::addColumn<TStanding>("standing");
    QTest::addColumn<QByteArray>("content"); // of the module's file
    QTest::addColumn<QString>("reason");

    // Half way to the end of the last segment, so the cut takes away bytes the dynamic loader
    // needs and not merely the debugging information behind them.
    const qsizetype cut = BuiltModuleSegmentsEnd() / 2;

    QTest::newRow("missing") << TStanding::Nothing << QByteArray() << "the file does not exist";
    QTest::newRow("not a module") << TStanding::File << QByteArray("not a shared object\n")
                                  << "it is not a shared library: it has no ELF header";
    // The reason stops before the full size, because the test only checks how the message starts.
    QTest::newRow("cut short")
        << TStanding::File << BuiltModule().left(cut)
        << QStringLiteral("the file is cut short: it has %1 bytes of the ").arg(cut);
    QTest::newRow("FIFO") << TStanding::Fifo << QByteArray() << "it is a FIFO, not a module file";
}

// The command names the file and why it does not load, without freezing on a FIFO or dying on a
// module cut short in the dynamic loader, and the main window goes on working;
// once the module is there, the same command opens the window.
void TResponseWindowModuleTest::NamesAModuleThatDoesNotLoad()
{
    QFETCH(TStanding, standing);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    // Owns the temporary folder, so it has to live until the end of the function: the module is
    // put right in that same folder further down.
    const TStandingModule module(standing, content);
    QVERIFY(module.IsPlaced());
    const QString modulePath = module.Path();
    FForm->SetModuleFolder(module.Folder());

    OpenResponseWindow();
    // Exactly one error: the command must neither stay silent nor report the same failure twice.
    QCOMPARE(FErrors.size(), size_t(1));
    const QString error = QString::fromStdString(FErrors.front());
    QVERIFY2(
        error.startsWith(
            QStringLiteral("Cannot open the response window from %1: %2").arg(modulePath, reason)),
        qPrintable(error));
    QCOMPARE(ResponseWindows(), 0);
    QVERIFY(FForm->isVisible());

    // Proves that the main window still takes input and calculates: 50 and 30 are typed, each left
    // with Tab, and the sheet has to show 41.46 in EditF3dB.
    Edit("EditVas")->setFocus();
    QTest::keyClicks(Edit("EditVas"), QStringLiteral("50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(Edit("EditFs"), QStringLiteral("30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Edit("EditF3dB")->text(), QStringLiteral("41.46"));

    // QFile::copy does not overwrite, so the name has to be free first. remove stands first in the
    // condition and so runs for each row; its failure is accepted only where nothing was there.
    QVERIFY(QFile::remove(modulePath) || standing == TStanding::Nothing);
    QVERIFY(QFile::copy(BuiltModulePath(), modulePath));
    OpenResponseWindow();
    // Still the one error from the first try: the second command added none, so an earlier failure
    // does not keep the module from loading.
    QCOMPARE(FErrors.size(), size_t(1));
    QCOMPARE(ResponseWindows(), 1);
}

QTEST_MAIN(TResponseWindowModuleTest)
#include "response_window_module_test.moc"

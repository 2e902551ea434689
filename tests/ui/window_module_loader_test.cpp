// The loader of the windows' modules, which loads each through the descriptor it checked: each
// module gives its own functions, stays loaded and is loaded once, and a refusal names the
// module's own path and the real reason.
#include "tests/ui/module_standing.h"
#include "ui/main_window/window_module_loader.h"

#include <QTest>

#include <stdexcept>

#include <dlfcn.h>
#include <elf.h>

class TWindowModuleLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void GivesEachModuleItsOwnFunctions();
    void KeepsAModuleLoadedAndLoadsItOnce();
    void NamesWhyAModuleGivesNoFunction_data();
    void NamesWhyAModuleGivesNoFunction();
};

// The dynamic loader knows a module by the name it was opened as, /proc/self/fd/N: the second
// module, opened as a number the first was opened as, must not be taken for the first.
void TWindowModuleLoaderTest::GivesEachModuleItsOwnFunctions()
{
    TWindowModuleLoader response(
        QStringLiteral("the response window"), QStringLiteral(VENTORA_RESPONSE_MODULE));
    TWindowModuleLoader build(
        QStringLiteral("the build window"), QStringLiteral(VENTORA_BUILD_MODULE));
    response.SetFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    build.SetFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    try {
        QVERIFY(response.Function("MakeResponseWindow") != build.Function("MakeBuildWindow"));
    } catch (const std::runtime_error &error) {
        QFAIL(error.what());
    }
}

// Windows the module made outlive the main window's loader; another loader, here through a
// symbolic link, finds the same loaded module rather than a second copy of it.
void TWindowModuleLoaderTest::KeepsAModuleLoadedAndLoadsItOnce()
{
    QFunctionPointer first = nullptr;
    {
        TWindowModuleLoader loader(
            QStringLiteral("the response window"), QStringLiteral(VENTORA_RESPONSE_MODULE));
        loader.SetFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
        first = loader.Function("MakeResponseWindow");
    }
    Dl_info loaded {};
    QVERIFY(::dladdr(reinterpret_cast<void *>(first), &loaded) != 0);
    QCOMPARE(QString::fromLocal8Bit(loaded.dli_sname), QStringLiteral("MakeResponseWindow"));

    const TStandingModule link(TStanding::LinkToModule, QByteArray());
    QVERIFY(link.IsPlaced());
    TWindowModuleLoader again(
        QStringLiteral("the response window"), QStringLiteral(VENTORA_RESPONSE_MODULE));
    again.SetFolder(link.Folder());
    QVERIFY(again.Function("MakeResponseWindow") == first);
}

void TWindowModuleLoaderTest::NamesWhyAModuleGivesNoFunction_data()
{
    QTest::addColumn<TStanding>("standing");
    QTest::addColumn<QByteArray>("content"); // of a file standing there
    QTest::addColumn<QString>("reason");

    const TOtherProcessor other = OtherProcessor();
    QTest::newRow("function missing") << TStanding::LinkToBuildModule << QByteArray()
                                      << "the module has no function MakeResponseWindow";
    QTest::newRow("another processor")
        << TStanding::File
        << BuiltModuleWithHeader([&](Elf64_Ehdr &h) { h.e_machine = other.Machine; })
        << other.Reason;
    QTest::newRow("a program") << TStanding::LinkToProgram << QByteArray()
                               << "cannot dynamically load position-independent executable";
}

void TWindowModuleLoaderTest::NamesWhyAModuleGivesNoFunction()
{
    QFETCH(TStanding, standing);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const TStandingModule module(standing, content);
    QVERIFY(module.IsPlaced());
    TWindowModuleLoader loader(
        QStringLiteral("the response window"), QStringLiteral(VENTORA_RESPONSE_MODULE));
    loader.SetFolder(module.Folder());
    try {
        loader.Function("MakeResponseWindow");
        QFAIL("no error");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromStdString(error.what()),
            QStringLiteral("Cannot open the response window from %1: %2")
                .arg(module.Path(), reason));
    }
}

QTEST_MAIN(TWindowModuleLoaderTest)
#include "window_module_loader_test.moc"

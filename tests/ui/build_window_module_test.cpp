// The build window opened from its module with the response window's part of the printed sheet,
// and the error when the module cannot be loaded.
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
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

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TBuildWindowModuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OpensTheWindowFromTheBuiltModule();
    void PrintsTheResponseWindowsChartsWhenItIsOpen();
    void NamesAModuleThatIsMissing();

private:
    static QWidget *Window(const char *name);
    void Run(const char *command);
    qint64 ExportedPdfSize(const QString &fileName);

    std::vector<std::string> FErrors;
    TDialogs FDialogs;
    std::optional<QString> FPdfAnswer;
    std::unique_ptr<TFormMain> FForm;
};

QWidget *TBuildWindowModuleTest::Window(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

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
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ShowMathReport = [](const std::string &) {};
    FDialogs.ChoosePdfFile = [this](QWidget *, const QString &) { return FPdfAnswer; };
    FForm = std::make_unique<TFormMain>(FDialogs);
    FForm->SetModuleFolder(QStringLiteral(VENTORA_MODULE_FOLDER));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
}

void TBuildWindowModuleTest::cleanup()
{
    FForm.reset();
    QVERIFY(!Window("FormBuild"));
}

qint64 TBuildWindowModuleTest::ExportedPdfSize(const QString &fileName)
{
    FPdfAnswer = fileName;
    auto *button = Window("FormBuild")->findChild<QPushButton *>("ButtonExportPdf");
    if (!button)
        qFatal("no Export PDF button");
    button->click();
    return QFileInfo(fileName).size();
}

void TBuildWindowModuleTest::OpensTheWindowFromTheBuiltModule()
{
    Run("BuildSheet");
    QCOMPARE(FErrors, std::vector<std::string>());
    QWidget *window = Window("FormBuild");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->findChild<QLabel *>("LabelProblem")->text(),
        "Enter the thickness to work out the box");
}

// The charts are drawn on the sheet as vectors: with the response window open and the driver
// data in, the same box's sheet holds four charts more than the level and group delay alone.
void TBuildWindowModuleTest::PrintsTheResponseWindowsChartsWhenItIsOpen()
{
    for (const auto &[field, text] :
        { std::pair { TField::EditThickness, "2.2" }, { TField::EditTotalVolume, "31.95" },
            { TField::EditNetVolume, "26.18" }, { TField::EditVas, "50" }, { TField::EditFs, "30" },
            { TField::EditQts, "0.4" }, { TField::EditFc, "36.9" },
            { TField::EditPortDiameter, "10" }, { TField::EditPortLength, "50.23" } })
        FForm->Sheet().SetText(field, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Run("BuildSheet");
    const qint64 alone = ExportedPdfSize(folder.filePath("alone.pdf"));
    Run("ResponseGraph");
    QVERIFY(Window("FormResponse"));
    const qint64 withLevel = ExportedPdfSize(folder.filePath("level.pdf"));
    for (const auto &[key, text] : { std::pair { DesignExtraKey::Sd, "480" },
             { DesignExtraKey::Xmax, "12" }, { DesignExtraKey::Re, "4" },
             { DesignExtraKey::Qes, "0.45" }, { DesignExtraKey::AmplifierPower, "500" } })
        FForm->Extras().SetText(key, text);
    const qint64 withAll = ExportedPdfSize(folder.filePath("all.pdf"));
    QCOMPARE(FErrors, std::vector<std::string>());
    QVERIFY2(alone > 0 && withLevel > alone + 10000 && withAll > withLevel + 15000,
        qPrintable(QStringLiteral("%1 %2 %3").arg(alone).arg(withLevel).arg(withAll)));
}

void TBuildWindowModuleTest::NamesAModuleThatIsMissing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FForm->SetModuleFolder(folder.path());
    Run("BuildSheet");
    const std::string path = folder.filePath(QStringLiteral(VENTORA_BUILD_MODULE)).toStdString();
    QCOMPARE(FErrors,
        std::vector<std::string> {
            "Cannot open the build window from " + path + ": the file does not exist" });
    QVERIFY(!Window("FormBuild"));
    QVERIFY(FForm->isVisible());
}

QTEST_MAIN(TBuildWindowModuleTest)
#include "build_window_module_test.moc"

// What every window test's environment pins, whatever the machine and the desktop it runs from:
// the fonts of tests/font_packages.txt alone, the Fusion style, an unscaled 96-dpi screen and
// the C locale. Without the pins, a layout or a picture measured here would change with them.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTest>

class TWindowEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void OnlyTheListedPackagesFontsAreSeen();
    void TheDefaultFontIsTheOneAFreshMachineChooses();
    void TheStyleIsFusion();
    void TheScreenIsUnscaled();
    void NumbersAreWrittenInTheCLocale();
};

void TWindowEnvironmentTest::OnlyTheListedPackagesFontsAreSeen()
{
    // The families of fonts-liberation and fonts-dejavu-core, and the generic names Qt adds.
    // fonts-dejavu-extra puts more DejaVu families into the same folder: they must stay out.
    const QStringList expected { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Mono"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("Liberation Serif"), QStringLiteral("Monospace"),
        QStringLiteral("Sans Serif"), QStringLiteral("Serif") };
    QStringList families = QFontDatabase::families();
    families.sort();
    QCOMPARE(families, expected);
}

// A desktop theme would choose its own font here.
void TWindowEnvironmentTest::TheDefaultFontIsTheOneAFreshMachineChooses()
{
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
}

void TWindowEnvironmentTest::TheStyleIsFusion()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
}

void TWindowEnvironmentTest::TheScreenIsUnscaled()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 1.0);
    QCOMPARE(screen->logicalDotsPerInch(), 96.0);
}

void TWindowEnvironmentTest::NumbersAreWrittenInTheCLocale()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1.5"));
}

QTEST_MAIN(TWindowEnvironmentTest)
#include "window_environment_test.moc"

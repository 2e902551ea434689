// The window takes the user's decimal separator when it is created, whatever the C locale is
// set to afterwards, and the keypad's decimal key types it in a number field.
#include "sheet/design_sheet.h"
#include "tests/ui/quiet_dialogs.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"
#include "ui/main_window/form_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

class TDecimalSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void CommaLocaleTypesAndShowsCommas();
    void KeypadDecimalKeyTypesTheUserSeparator_data();
    void KeypadDecimalKeyTypesTheUserSeparator();

private:
    // Null when there is no such control. FForm must exist, and the tests make it themselves
    // because the locale has to be set first.
    QLineEdit *Edit(const char *name) const
    {
        return FForm->findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    // Collects over all tests and rows, as nothing clears it; the checks for an empty list
    // therefore cover everything that ran before them too.
    std::vector<std::string> FErrors;
    TDialogs FDialogs;
    std::unique_ptr<TFormMain> FForm;
};

void TDecimalSeparatorTest::initTestCase()
{
    PinAppearance();
    FDialogs = QuietDialogs([this](const std::string &message) { FErrors.push_back(message); });
    FDialogs.ShowMathReport = [](const std::string &) {};
}

void TDecimalSeparatorTest::CommaLocaleTypesAndShowsCommas()
{
    // setlocale answers null when the system does not have the locale, and the test is then
    // skipped rather than failed.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        QSKIP("no de_DE.UTF-8 locale here");
    FForm = std::make_unique<TFormMain>(FDialogs);
    // Back to the C locale, whose separator is a point, as soon as the window exists. A window
    // that asked the C locale again later would now show points, and the checks below would fail.
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(FForm->Sheet().DecimalSeparator(), ',');

    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QTest::keyClick(Edit("EditName"), Qt::Key_Tab);
    // Leaving the field with Tab normalises what was typed: "050,0" becomes "50". Once Fs is left
    // too, both inputs are there and the results are filled in, such as 41,46 for F-3dB.
    QTest::keyClicks(Edit("EditVas"), "050,0");
    QTest::keyClick(Edit("EditVas"), Qt::Key_Tab);
    QTest::keyClicks(Edit("EditFs"), "30");
    QTest::keyClick(Edit("EditFs"), Qt::Key_Tab);

    QCOMPARE(Edit("EditVas")->text(), QStringLiteral("50"));
    QCOMPARE(Edit("EditF3dB")->text(), QStringLiteral("41,46"));
    QCOMPARE(Edit("EditNetVolume")->text(), QStringLiteral("26,18"));
    QCOMPARE(Edit("EditFc")->text(), QStringLiteral("36,9"));
    QVERIFY(FErrors.empty());
}

void TDecimalSeparatorTest::KeypadDecimalKeyTypesTheUserSeparator_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("key"); // what the key map makes of the keypad's decimal key
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // The US map sends a period for the keypad's decimal key, yet a number field must receive the
    // user's comma: 0, the key, then 38 gives "0,38".
    QTest::newRow("comma locale, US map")
        << QByteArray("de_DE.UTF-8") << int(Qt::Key_Period) << "EditQts"
        << "0,38";
    QTest::newRow("comma locale, German map")
        << QByteArray("de_DE.UTF-8") << int(Qt::Key_Comma) << "EditQts"
        << "0,38";
    // Name holds free text, so the key types what the map says and the point stays a point even in
    // a comma locale.
    QTest::newRow("comma locale, text field")
        << QByteArray("de_DE.UTF-8") << int(Qt::Key_Period) << "EditName"
        << "0.38";
    // The other way round: the map sends a comma, but the user's separator is a point.
    QTest::newRow("point locale, German map") << QByteArray("C") << int(Qt::Key_Comma) << "EditVas"
                                              << "0.38";
    QTest::newRow("point locale, US map") << QByteArray("C") << int(Qt::Key_Period) << "EditVas"
                                          << "0.38";
}

void TDecimalSeparatorTest::KeypadDecimalKeyTypesTheUserSeparator()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    if (std::setlocale(LC_NUMERIC, locale.constData()) == nullptr)
        QSKIP("no such locale here");
    // A new window for each row, made while the row's locale is set, since the separator is taken
    // at creation.
    FForm = std::make_unique<TFormMain>(FDialogs);
    std::setlocale(LC_NUMERIC, "C");
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    QLineEdit *edit = Edit(field.toLatin1().constData());
    edit->setFocus();
    // The keypad modifier is what tells these keys from the same ones on the main keyboard.
    QTest::keyClick(edit, Qt::Key_0, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeypadModifier);
    QTest::keyClicks(edit, "38", Qt::KeypadModifier);
    QCOMPARE(edit->text(), typed);
    // Leaving the field makes the window read the text, so an empty error list shows that "0,38"
    // or "0.38" also counts as a number where one is expected.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(FErrors.empty());
}

QTEST_MAIN(TDecimalSeparatorTest)
#include "decimal_separator_test.moc"

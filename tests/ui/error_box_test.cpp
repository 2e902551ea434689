// The error box as the error display shows it, shown here without blocking.
#include "ui/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

class TErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void MessageWrapsWithinTheScreenAndCopiesWhole_data();
    void MessageWrapsWithinTheScreenAndCopiesWhole();
};

void TErrorBoxTest::MessageWrapsWithinTheScreenAndCopiesWhole_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("short") << "Floating point division by zero." << true;
    // 300 characters typed into Fs, as one unbroken run.
    QTest::newRow("long number") << "'" + QString(296, u'1') +
            ".2' is not a valid floating "
            "point value." << false;
    QTest::newRow("long path") << "Cannot create file /home/user/" +
            QStringLiteral("a folder with a long name/").repeated(12) +
            "Club 10.txt" << false;
    // Two hundred lines are more than a screen is expected to hold, so the height has to be
    // limited as well as the width.
    QTest::newRow("many lines") << QStringLiteral("Cannot open file x\n").repeated(200) << false;
}

void TErrorBoxTest::MessageWrapsWithinTheScreenAndCopiesWhole()
{
    QFETCH(QString, message);
    QFETCH(bool, oneLine);
    TErrorBox box(QStringLiteral("Ventora"), message, nullptr);
    box.show();
    // Layout and frame sizes are settled only once the window is on the screen, and the checks
    // below measure both.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("Ventora"));
    const QRect screen = box.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so they have to fit on the screen too.
    QVERIFY2(screen.contains(box.frameGeometry()), qPrintable(QString::number(box.width())));

    auto *text = box.findChild<QTextEdit *>(QStringLiteral("ErrorText"));
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), message);
    // Text no wider than its viewport needs no scrolling sideways; the one pixel allows for
    // rounding.
    QVERIFY(text->document()->size().width() <= text->viewport()->width() + 1);
    // The document's height includes its margins, so one line comes out somewhat above 1. With a
    // line of 17 pixels and margins of 4, 25 / 17 is about 1.5, still below 2.
    const qreal lines = text->document()->size().height() / text->fontMetrics().lineSpacing();
    QCOMPARE(lines < 2, oneLine);
    // Caps the width at about 80 average characters, with 200 pixels for everything around the
    // text, so that a long message wraps instead of stretching the box across a wide screen.
    QVERIFY(box.width() <= 80 * text->fontMetrics().averageCharWidth() + 200);

    QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    text->setFocus();
    QTest::keySequence(text, QKeySequence::SelectAll);
    QTest::keySequence(text, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), message);

    const QList<QAbstractButton *> buttons = box.findChild<QDialogButtonBox *>()->buttons();
    QCOMPARE(buttons.size(), 1);
    // Some platforms mark a shortcut letter with an ampersand, which is not part of the label
    // seen.
    QCOMPARE(buttons.constFirst()->text().remove(u'&'), QStringLiteral("OK"));
    // The key goes to the box and not to the button, so OK has to act as the default button.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(TErrorBoxTest)
#include "error_box_test.moc"

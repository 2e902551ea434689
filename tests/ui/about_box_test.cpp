/*
 * Checks the About box as the user meets it: its fixed size and place on the screen, the texts and
 * their layout, and the ways to close it. Qt Test runs the private slots as tests, and a slot
 * whose name ends in _data supplies the rows for the test of the same name. Each test or row
 * builds its own TAboutBox, so none depends on another.
 */
#include "ui/help/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TAboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void IsAFixedBox();
    void ShowsItsTextsPlainWhereLaidOut_data();
    void ShowsItsTextsPlainWhereLaidOut();
    void Dismisses_data();
    void Dismisses();
};

void TAboutBoxTest::IsAFixedBox()
{
    TAboutBox box;
    QCOMPARE(box.objectName(), QString("AboutBox"));
    QCOMPARE(box.windowTitle(), QString("About"));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    QCOMPARE(box.minimumSize(), QSize(297, 173));
    QCOMPARE(box.maximumSize(), QSize(297, 173));
    QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(box.OKButton->isDefault());
    QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 281, 129));
    QCOMPARE(box.Panel1->frameShadow(), QFrame::Sunken);
    QCOMPARE(box.ProgramIcon->geometry(), QRect(8, 8, 64, 64));
    QCOMPARE(box.ProgramIcon->parentWidget(), box.Panel1);
    QVERIFY(box.ProductName->font().bold());
    QCOMPARE(box.ProductName->font().pixelSize(), 19);

    box.show();
    // The frame's position is settled once the window is on screen, so the centre is compared
    // after waiting for that.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint screenCentre = box.screen()->availableGeometry().center();
    QCOMPARE(box.frameGeometry().center(), screenCentre);
}

void TAboutBoxTest::ShowsItsTextsPlainWhereLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("width"); // 0: not fixed here

    QTest::newRow("product") << "ProductName"
                             << "Ventora" << QPoint(88, 8) << 0;
    QTest::newRow("version") << "Version"
                             << "Version 1.1" << QPoint(88, 40) << 0;
    QTest::newRow("notice") << "Copyright"
                            << "Copyright (C) the Ventora developers" << QPoint(88, 56) << 0;
    // The three comment lines are 265 wide from x = 8, ending at 273, which leaves the same margin
    // of 8 in the panel's width of 281.
    QTest::newRow("comments 1") << "Comments1"
                                << "Free software (GPL-3.0-or-later), with no warranty"
                                << QPoint(8, 80) << 265;
    QTest::newRow("comments 2") << "Comments2"
                                << "Comments: the project's issue tracker" << QPoint(8, 95) << 265;
    QTest::newRow("comments 3") << "Comments3"
                                << "Latest version: the project's releases" << QPoint(8, 110)
                                << 265;
}

void TAboutBoxTest::ShowsItsTextsPlainWhereLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, position);
    QFETCH(int, width);

    TAboutBox box;
    // Looks the label up by object name inside Panel1, so a renamed label, or one placed outside
    // the panel, fails at the next line instead of being dereferenced as null.
    const auto *label = box.Panel1->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Plain text keeps Qt from guessing at markup in the label.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->pos(), position);
    if (width != 0) {
        QCOMPARE(label->width(), width);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
}

void TAboutBoxTest::Dismisses_data()
{
    QTest::addColumn<int>("key"); // 0: click the button

    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TAboutBoxTest::Dismisses()
{
    QFETCH(int, key);

    TAboutBox box;
    QCOMPARE(box.OKButton->text(), QString("OK"));
    // Centred in the box: 111 + 75 + 111 = 297.
    QCOMPARE(box.OKButton->geometry(), QRect(111, 144, 75, 25));
    box.show();
    // Waits for the window to become active, as a user's key presses would go to the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    if (key == 0)
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
    else
        QTest::keyClick(&box, Qt::Key(key));
    QVERIFY(!box.isVisible());
}

// Supplies main() with a QApplication. The .moc file has to be included below because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TAboutBoxTest)
#include "about_box_test.moc"

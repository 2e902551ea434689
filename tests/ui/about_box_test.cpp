/*
 * Checks the about box for its geometry and texts in the reference font, for its fit to larger
 * application fonts, and for its dismissal by mouse or keys. The appearance is pinned once for the
 * whole run, and each test row builds its own box on the stack. The state that could leak from one
 * row into the next is the application's font, so it is put back after each. A function ending in
 * _data supplies the rows for the test of the same name without that ending.
 */
#include "ui/appearance.h"
#include "ui/help/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TAboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void IsAFixedBox();
    void ShowsItsTextsPlainWhereLaidOut_data();
    void ShowsItsTextsPlainWhereLaidOut();
    void ShowsEveryTextWholeWithinTheScreen_data();
    void ShowsEveryTextWholeWithinTheScreen();
    void Dismisses_data();
    void Dismisses();
};

// The positions and sizes below are those of the reference font.
void TAboutBoxTest::initTestCase()
{
    PinAppearance();
}

void TAboutBoxTest::cleanup()
{
    // A row with a larger font sets it for the whole application. Without this step the next box
    // would be laid out for that font, and the exact positions expected of it would no longer
    // match.
    QApplication::setFont(ReferenceFont());
}

void TAboutBoxTest::IsAFixedBox()
{
    TAboutBox box;
    QCOMPARE(box.objectName(), QString("AboutBox"));
    QCOMPARE(box.windowTitle(), QString("About"));
    // The equal minimum and maximum leave the user nothing to resize.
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
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The frame, title bar included, is centred in the part of the screen that panels leave free.
    // Its size is known only once the window system has shown the box, so the wait comes first.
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
    // The search starts at Panel1, so a label outside the panel is not found. pos() counts from
    // the label's parent, not from the box.
    const auto *label = box.Panel1->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->pos(), position);
    // Centring needs a known width, so it is checked just for the rows that fix one: 265 from x =
    // 8 ends at 273, which leaves the same 8 at the right of the 281 wide panel.
    if (width != 0) {
        QCOMPARE(label->width(), width);
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
}

void TAboutBoxTest::ShowsEveryTextWholeWithinTheScreen_data()
{
    QTest::addColumn<int>("pointSize"); // 0: the reference font

    QTest::newRow("reference font") << 0;
    QTest::newRow("16 pt") << 16;
    QTest::newRow("24 pt") << 24;
}

void TAboutBoxTest::ShowsEveryTextWholeWithinTheScreen()
{
    QFETCH(int, pointSize);
    if (pointSize != 0) {
        QFont font = ReferenceFont();
        font.setPointSize(pointSize);
        // Set before the box is constructed, so that the box is laid out with this font from the
        // start.
        QApplication::setFont(font);
    }

    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
    QWidget *const laidOut[] = { box.ProductName, box.Version, box.Copyright, box.Comments1,
        box.Comments2, box.Comments3, box.OKButton };
    for (QWidget *widget : laidOut) {
        // The size hint is what the widget needs for its whole text in the current font; with less
        // in either direction, part of the text would be cut off.
        const QSize need = widget->sizeHint();
        QVERIFY2(need.width() <= widget->width() && need.height() <= widget->height(),
            qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                           .arg(widget->objectName())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(widget->width())
                           .arg(widget->height())));
        // A large enough widget can still be clipped if it reaches past the box's edge. Its corner
        // is mapped to the box first, since widgets inside the panel have positions relative to
        // the panel.
        QVERIFY2(box.rect().contains(QRect(widget->mapTo(&box, QPoint()), widget->size())),
            qPrintable(widget->objectName()));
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
    // Fusion's least width for a button with a text.
    QCOMPARE(box.OKButton->geometry(), QRect(108, 144, 80, 25));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // The keys go to the box itself, not to the button, so the box has to turn them into a
    // dismissal. It is on the stack and is hidden, not destroyed, so it can still be asked whether
    // it is visible.
    if (key == 0)
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
    else
        QTest::keyClick(&box, Qt::Key(key));
    QVERIFY(!box.isVisible());
}

QTEST_MAIN(TAboutBoxTest)
#include "about_box_test.moc"

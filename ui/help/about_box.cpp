/*
 * Builds a fixed-size modal box in the constructor and finishes it whenever it is shown. An etched
 * panel holds the picture and the text labels, with the OK button below it, all at fixed pixel
 * positions. The picture label stays empty until showEvent fills it and centres the box. OK ends
 * the dialog through accept().
 */
#include "ui/help/about_box.h"

#include "ui/appearance.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Set before the text, since a label left to guess shows text that looks like HTML as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent,
          Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    setModal(true);
    setFixedSize(297, 173);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    // An etched frame: the lowered outer bevel with the raised inner one.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    // Leaves 8 pixels on either side: 297 - 8 - 281 = 8.
    Panel1->setGeometry(8, 8, 281, 129);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(8, 8, 64, 64);
    ProgramIcon->setScaledContents(true);

    ProductName = MakeLabel(Panel1, "ProductName", "Ventora", QRect(88, 8, 185, 24));
    QFont productFont(QStringLiteral("MS Sans Serif"));
    // Sized in pixels, not points, so the name fits its 24-pixel row whatever the screen's font
    // DPI.
    productFont.setPixelSize(19);
    productFont.setBold(true);
    ProductName->setFont(productFont);
    Version = MakeLabel(Panel1, "Version", "Version 1.1", QRect(88, 40, 185, 13));
    Copyright = MakeLabel(
        Panel1, "Copyright", "Copyright (C) the Ventora developers", QRect(88, 56, 185, 13));
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Comments1 = MakeLabel(Panel1, "Comments1", "Free software (GPL-3.0-or-later), with no warranty",
        QRect(8, 80, 265, 13), centred);
    Comments2 = MakeLabel(Panel1, "Comments2", "Comments: the project's issue tracker",
        QRect(8, 95, 265, 13), centred);
    Comments3 = MakeLabel(Panel1, "Comments3", "Latest version: the project's releases",
        QRect(8, 110, 265, 13), centred);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    // Centred under the panel: (297 - 75) / 2 = 111.
    OKButton->setGeometry(111, 144, 75, 25);
    OKButton->setDefault(true);
    // Esc rejects a QDialog, which closes it just as the button does.
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Made at the screen's scale when shown, so it stays sharp on a doubled screen.
    ProgramIcon->setPixmap(AboutPicture().pixmap(ProgramIcon->size(), devicePixelRatioF()));
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // box then stays where the user left it.
    if (!event->spontaneous()) {
        // The frame's rectangle is centred, not the contents', because move() places a window by
        // its frame's corner.
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

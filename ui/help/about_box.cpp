#include "ui/help/about_box.h"

#include "ui/appearance.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Each label keeps at least the room it had when the box was drawn for an 11-pixel font, so the
// box looks as it did there and grows only with a larger font.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, QSize least,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    label->setMinimumSize(least);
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

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    // An etched frame: the lowered outer bevel with the raised inner one.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setFixedSize(64, 64);
    ProgramIcon->setScaledContents(true);

    ProductName = MakeLabel(Panel1, "ProductName", "Ventora", QSize(185, 24));
    QFont productFont(QStringLiteral("MS Sans Serif"));
    productFont.setPixelSize(19);
    productFont.setBold(true);
    ProductName->setFont(productFont);
    Version = MakeLabel(Panel1, "Version", "Version 1.1", QSize(185, 13));
    Copyright =
        MakeLabel(Panel1, "Copyright", "Copyright (C) the Ventora developers", QSize(185, 13));
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Comments1 = MakeLabel(Panel1, "Comments1", "Free software (GPL-3.0-or-later), with no warranty",
        QSize(265, 13), centred);
    Comments2 = MakeLabel(
        Panel1, "Comments2", "Comments: the project's issue tracker", QSize(265, 13), centred);
    Comments3 = MakeLabel(
        Panel1, "Comments3", "Latest version: the project's releases", QSize(265, 13), centred);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setMinimumSize(75, 25);
    OKButton->setDefault(true);
    // Esc rejects a QDialog, which closes it just as the button does.
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    // The gaps are those of the box drawn for an 11-pixel font; the frame's own line is inside
    // the panel's margins.
    const int frame = Panel1->frameWidth();
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(ProductName);
    names->addSpacing(8);
    names->addWidget(Version);
    names->addSpacing(3);
    names->addWidget(Copyright);
    names->addStretch();
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(names);
    auto *panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(8 - frame, 8 - frame, 8 - frame, 6 - frame);
    panel->setSpacing(2);
    panel->addLayout(top);
    panel->addSpacing(8 - panel->spacing());
    panel->addWidget(Comments1);
    panel->addWidget(Comments2);
    panel->addWidget(Comments3);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 4);
    box->setSpacing(7);
    box->addWidget(Panel1);
    box->addWidget(OKButton, 0, Qt::AlignHCenter);
    // As large as its texts need and no larger: the user does not resize it.
    box->setSizeConstraint(QLayout::SetFixedSize);
    // Laid out now, not when first shown, and the panel after the box that sizes it.
    box->activate();
    panel->activate();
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

#include "ui/about_box.h"

// Placeholder until the About box lands.
TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
}

#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The program's name, version, notice and where to reach its makers: a modal box as large as its
// texts need, which the user does not resize, centred on the screen, run through
// TDialogs::RunModal.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright;
    QLabel *Comments1;
    QLabel *Comments2;
    QLabel *Comments3;
    QPushButton *OKButton;

    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
};

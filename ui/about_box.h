#pragma once

#include <QDialog>

// The program's name, version, notice and where to reach its makers.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
};

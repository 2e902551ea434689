#pragma once

#include "drivers/driver_import.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks the maker and model of the driver that a parameter text file holds, which the file does
// not say.
class TDriverNameDialog : public QDialog {
    Q_OBJECT

public:
    TDriverNameDialog(const QString &fileName, QWidget *parent);

    TDriverName Name() const;

private:
    QLabel *LabelQuestion;
    QLineEdit *EditMaker;
    QLineEdit *EditModel;
};

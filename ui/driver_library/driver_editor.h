#pragma once

#include "drivers/driver_units.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

// One driver's values as the sheet and the driver panel show them, to be typed or corrected:
// maker and model, the sheet's Vas, Fs, Qts, Size and Volume, the panel's Sd, Xmax, Re, Qes and Pe,
// and Qms, Mms, Cms, Bl and Le, so that what the library's checks find can be mended here.
class TDriverEditor : public QDialog {
    Q_OBJECT

public:
    TDriverEditor(const QString &title, const TDriverTexts &driver, QWidget *parent);

    TDriverTexts Driver() const;

private:
    std::array<QLineEdit *, 16> FEdits {};
    QComboBox *ComboBoxSize;
};

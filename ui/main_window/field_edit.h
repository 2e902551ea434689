#pragma once

#include "ui/line_break_cutter.h"

#include <QLineEdit>

// One free-entry field of the window: long texts are kept whole, an inserted line break is cut
// off, and a double-click is reported after the word under the mouse is selected.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFieldEdit(QWidget *parent);

    // A text from the sheet: shown as it is, with no textEdited.
    void ShowText(const QString &text);

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    TLineBreakCutter FCutter;
};

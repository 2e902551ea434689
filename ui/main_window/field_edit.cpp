#include "ui/main_window/field_edit.h"

#include <limits>

TFieldEdit::TFieldEdit(QWidget *parent) : QLineEdit(parent)
{
    // The default of 32767 would cut a longer text from a file without a word.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(&FCutter);
}

void TFieldEdit::ShowText(const QString &text)
{
    FCutter.Expect(text);
    setText(text);
}

void TFieldEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

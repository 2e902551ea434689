#pragma once

#include <QDialog>

class QString;
class QWidget;

// The error display's box: the error icon, the message and one OK button, which Enter and Esc
// answer. The message wraps within a width a reader's eye can follow and never beyond the screen;
// a long unbroken run, such as a pasted number, breaks anywhere for display only. The text can be
// selected and copied, exactly as the message has it.
class TErrorBox : public QDialog {
    Q_OBJECT

public:
    TErrorBox(const QString &title, const QString &message, QWidget *parent);
};

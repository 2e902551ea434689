#pragma once

#include "ui/line_break_cutter.h"

#include <QAction>
#include <QLineEdit>

// One free-entry field of the window: long texts are kept whole, an inserted line break is cut
// off, and a double-click is reported after the word under the mouse is selected. A locked field
// is read-only on the button face with a padlock at its right end; the lock key, the context
// menu and the padlock ask for the lock to change.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TFieldEdit(QWidget *parent);

    // A text from the sheet: shown as it is, with no textEdited.
    void ShowText(const QString &text);
    // The lock as the sheet has it.
    void ShowLock(bool locked);
    // Makes this a number field: the keypad's decimal key types this separator.
    void SetDecimalSeparator(QChar separator);

signals:
    void DoubleClicked();
    void LockToggleRequested();

protected:
    void changeEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ShowLockColours();

    TLineBreakCutter FCutter;
    QAction FLockCommand;
    QAction FLockMark;
    QColor FMarkColour;
    QChar FDecimalSeparator;
};

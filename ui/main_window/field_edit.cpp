#include "ui/main_window/field_edit.h"

#include "ui/main_window/lock_mark.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <limits>

TFieldEdit::TFieldEdit(QWidget *parent) : QLineEdit(parent), FLockCommand(this), FLockMark(this)
{
    // The default of 32767 would cut a longer text from a file without a word.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(&FCutter);

    FLockCommand.setText(QStringLiteral("&Lock field"));
    FLockCommand.setShortcut(LockKey());
    // Only the focused field answers the key, so the twelve fields never compete for it.
    FLockCommand.setShortcutContext(Qt::WidgetShortcut);
    addAction(&FLockCommand);
    connect(&FLockCommand, &QAction::triggered, this, &TFieldEdit::LockToggleRequested);

    FLockMark.setToolTip(QStringLiteral("Locked: press %1 or double-click to unlock")
                             .arg(LockKey().toString(QKeySequence::NativeText)));
    // Clicked, the padlock takes the focus first, as a double-click does.
    connect(&FLockMark, &QAction::triggered, this, [this] {
        setFocus(Qt::OtherFocusReason);
        emit LockToggleRequested();
    });
}

void TFieldEdit::ShowText(const QString &text)
{
    FCutter.Expect(text);
    setText(text);
}

void TFieldEdit::ShowLock(bool locked)
{
    if (isReadOnly() == locked)
        return;
    setReadOnly(locked);
    FLockCommand.setText(locked ? QStringLiteral("Un&lock field") : QStringLiteral("&Lock field"));
    ShowLockColours();
    if (locked)
        addAction(&FLockMark, QLineEdit::TrailingPosition);
    else
        removeAction(&FLockMark);
}

// The button face alone hardly shows in a light palette and not at all where it equals the
// window's colour, so the padlock goes with it, in the text's own colour. Called again whenever
// the palette changes under the field, as when the desktop switches to a dark theme; it sets
// nothing that is already so, which ends the change it makes itself.
void TFieldEdit::ShowLockColours()
{
    if (!isReadOnly()) {
        if (testAttribute(Qt::WA_SetPalette))
            setPalette(QPalette());
        return;
    }
    QPalette shown = palette();
    const QColor face = shown.color(QPalette::Button);
    if (shown.color(QPalette::Base) != face) {
        shown.setColor(QPalette::Base, face);
        setPalette(shown);
    }
    const QColor ink = palette().color(QPalette::Text);
    if (ink != FMarkColour) {
        FMarkColour = ink;
        FLockMark.setIcon(LockMarkIcon(ink));
    }
}

void TFieldEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowLockColours();
}

void TFieldEdit::SetDecimalSeparator(QChar separator)
{
    FDecimalSeparator = separator;
}

void TFieldEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

// The keypad's decimal key types what the key map says, "." on a US map also where the user
// writes ","; in a number field it types the user's separator, as office programs do.
void TFieldEdit::keyPressEvent(QKeyEvent *event)
{
    const bool keypadDecimal = event->modifiers().testFlag(Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (!keypadDecimal || FDecimalSeparator.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent separator(event->type(), event->key(), event->modifiers(), QString(FDecimalSeparator),
        event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&separator);
    event->setAccepted(separator.isAccepted());
}

// The edit's own menu, and the lock below it; shown without blocking, as the edit shows its own.
void TFieldEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setObjectName(QStringLiteral("FieldMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(&FLockCommand);
    menu->popup(event->globalPos());
}

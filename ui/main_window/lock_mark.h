#pragma once

#include <QKeySequence>

class QColor;
class QIcon;

// The padlock a locked field shows at its right end, drawn at whatever size and pixel ratio it is
// asked for, in the given colour. Always our own: an icon theme's padlock is drawn for the
// theme's own palette, and may hardly show on a button face of another, dark one.
QIcon LockMarkIcon(const QColor &colour);

// Locks and unlocks the focused field: Ctrl+L, which no standard key of Qt's or of the common
// desktops uses, nor a line edit's own editing.
QKeySequence LockKey();

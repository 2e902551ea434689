#pragma once

#include <QKeySequence>

class QColor;
class QIcon;

// The padlock a locked field shows at its right end: the desktop's icon theme's where it has one,
// else our own, drawn at whatever size and pixel ratio it is asked for, in the given colour.
QIcon LockMarkIcon(const QColor &colour);

// Locks and unlocks the focused field: Ctrl+L, which no standard key of Qt's or of the common
// desktops uses, nor a line edit's own editing.
QKeySequence LockKey();

#pragma once

#include "ui/dialogs.h"

class QString;
class QWidget;

// Asks whether to save a changed design before it is discarded: "Save changes to <name>?" with
// Save, the default, Discard and Cancel; Esc or the frame's close button cancel.
TSaveChangesAnswer AskToSaveChanges(QWidget *parent, const QString &name);

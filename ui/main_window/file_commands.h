#pragma once

#include "design/design_changes.h"

#include <QString>

#include <functional>

class QWidget;
class TDesign;
struct TDialogs;

// New, Open, Save and Save As: which file the design (the sheet and its extra values) is bound
// to, and the window title that names it. The commands throw; the window runs them under its
// guard. A command that fails stops there: the steps after the failure (flag, title, focus) do
// not run. Save As asks before it replaces a file that exists, and a no is a cancelled Save As;
// Save on a bound file writes without asking. New and Open ask first whether to save a design
// changed since it was last opened, saved or made new; one unchanged is never asked about.
class TFileCommands {
public:
    // setTitle shows the window title, given as QWidget::setWindowTitle takes it; focusName moves
    // the keyboard focus to Name as an ordinary focus change, so the field left runs its leave
    // handler. The title starts as "Ventora", unbound.
    TFileCommands(TDesign &design, const TDialogs &dialogs, QWidget *dialogParent,
        std::function<void(const QString &title)> setTitle, std::function<void()> focusName);

    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveasClick();

    // Whether a command that discards the design may go on: it has not changed, or the user
    // saved it or chose to discard it. A cancelled Save As is a no; a failed save throws.
    bool MayDiscardDesign();

    // A full path once a dialog confirmed it, else the bare proposal of Save As; New keeps it.
    QString CurrentFileName() const;
    // Whether Save may write to the current file name without asking.
    bool HasFile() const;

private:
    bool MayReplace(const QString &fileName) const;
    QString SaveName() const;
    QString ProposedFileName() const; // from the speaker's name, for a design not yet saved
    void ShowBoundTitle();

    TDesign &FDesign;
    const TDialogs &FDialogs;
    QWidget *FDialogParent;
    std::function<void(const QString &)> FSetTitle;
    std::function<void()> FFocusName;
    QString FCurrentFileName;
    QString FLastOpenedName;
    bool FHasFile = false;
    TDesignChanges FChanges;
};

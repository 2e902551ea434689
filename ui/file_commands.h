#pragma once

#include <QString>

#include <functional>

class QWidget;
class TDesignSheet;
struct TDialogs;

// New, Open, Save and Save As: which file the sheet is bound to, and the window title that
// names it. The commands throw; the window runs them under its guard.
class TFileCommands {
public:
    // setTitle shows the window title; focusName moves the keyboard focus to Name as an
    // ordinary focus change, so the field left runs its leave handler.
    TFileCommands(TDesignSheet &sheet, const TDialogs &dialogs, QWidget *dialogParent,
        std::function<void(const QString &title)> setTitle, std::function<void()> focusName);

    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveasClick();

    QString CurrentFileName() const;
    bool HasFile() const;

private:
    TDesignSheet &FSheet;
    const TDialogs &FDialogs;
    QWidget *FDialogParent;
    std::function<void(const QString &)> FSetTitle;
    std::function<void()> FFocusName;
    QString FCurrentFileName;
    QString FLastOpenedName;
    bool FHasFile = false;
};

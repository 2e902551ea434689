#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <memory>

struct TDialogs;

// The numbered sections of the help document that a window's F1 opens at.
enum class THelpSection {
    ResponseWindow = 10,
    BuildWindow = 12,
    DriverLibrary = 13,
    FitWindow = 16
};

// The help window as the rest of the program holds it.
class THelpWindow : public QWidget {
public:
    // Shows the window without blocking, the document loaded afresh when it was hidden.
    virtual void ShowHelp() = 0;
    // As ShowHelp, then scrolled to the section's heading; a document without it shows as it is.
    virtual void ShowHelpAt(THelpSection section) = 0;
};

// The help room's entry points from outside it: the help window over the document at
// documentPath, and the About box, both hidden. The dialogs must outlive the help window.
std::unique_ptr<THelpWindow> MakeHelpWindow(const TDialogs &dialogs, QString documentPath);
std::unique_ptr<QDialog> MakeAboutBox();

#pragma once

#include <QFileDialog>

#include <optional>

class QShowEvent;

// A file dialog as the program shows it: the desktop's own where it has one (a portal, GTK,
// KDE). Where Qt's dialog stands in, it opens wide enough for its columns, and its name column
// takes the room the others leave, so that neither a name nor a date is cut.
class TFileDialog : public QFileDialog {
public:
    TFileDialog(QWidget *parent, const QString &filter);

    // Runs the dialog; the chosen file, or nothing when it was cancelled. A start name with a
    // folder is a file chosen before and starts there; a bare one, such as Save As's first
    // proposal, or none starts in the user's documents folder, not in the folder the program
    // was started from.
    std::optional<QString> Choose(const QString &startName);

protected:
    void showEvent(QShowEvent *event) override;
};

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder();

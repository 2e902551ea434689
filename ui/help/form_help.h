#pragma once

#include "ui/help/help_window_factory.h"

#include <QString>
#include <QWidget>

class QTextEdit;
struct TDialogs;

// The help viewer: a window of its own, without parent, so it does not stay above the main
// window, and it does not keep the program running once the main window has closed. Closing
// it only hides it.
class TFormHelp : public THelpWindow {
    Q_OBJECT

public:
    TFormHelp(const TDialogs &dialogs, QString documentPath);

    // Shows the window without blocking, loading the document afresh when it was hidden; when it
    // is already visible (minimised included) it is raised, not reloaded. A document that cannot
    // be loaded is reported and the window opens all the same, with what it showed before.
    void ShowHelp() override;
    void ShowHelpAt(THelpSection section) override;

    QTextEdit *RichEdit1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadDocument();
    void ScrollToSection(THelpSection section);

    const TDialogs &FDialogs;
    QString FDocumentPath;
    bool FShownBefore = false; // from then on the window keeps the size the user gave it
};

// "Ventora.rtf" in the folder of the running program, symbolic links resolved.
QString HelpDocumentPath();

// The document's bytes, with the messages the help window reports: "Cannot open file %s" when
// the path names no regular file we may open, "Failed to Load Stream" when reading fails or the
// file is larger than HelpDocumentSizeLimit.
QByteArray ReadHelpDocumentFile(const QString &path);

inline constexpr qint64 HelpDocumentSizeLimit = 8 * 1024 * 1024;

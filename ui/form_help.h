#pragma once

#include <QString>
#include <QWidget>

struct TDialogs;

// The help viewer: shows the help document, loaded afresh each time the window is shown.
class TFormHelp : public QWidget {
    Q_OBJECT

public:
    TFormHelp(const TDialogs &dialogs, QString documentPath);

    // Shows the window without blocking; when it is already visible, raises it unchanged.
    void ShowHelp();

private:
    const TDialogs &FDialogs;
    QString FDocumentPath;
};

// "Ventora.rtf" in the folder of the running program, symbolic links resolved.
QString HelpDocumentPath();

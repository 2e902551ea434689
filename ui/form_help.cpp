#include "ui/form_help.h"

#include "ui/dialogs.h"

#include <QCoreApplication>

// Placeholder until the help window lands.
TFormHelp::TFormHelp(const TDialogs &dialogs, QString documentPath)
    : FDialogs(dialogs), FDocumentPath(std::move(documentPath))
{
    setObjectName("FormHelp");
    setWindowTitle("Ventora Help");
}

void TFormHelp::ShowHelp()
{
    show();
    raise();
}

QString HelpDocumentPath()
{
    return QCoreApplication::applicationDirPath() + "/Ventora.rtf";
}

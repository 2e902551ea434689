/*
 * Shows a modal warning that names the file without its folder; closing it with Escape counts as
 * No and gives false.
 */
#include "ui/replace_question.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QString>

bool AskToReplace(QWidget *parent, const QString &fileName)
{
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(fileName).fileName());
    return QMessageBox::warning(parent, QStringLiteral("Save As"), question,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

/*
 * Puts the question in a modal message box and maps the button pressed to a TSaveChangesAnswer.
 */
#include "ui/save_changes_question.h"

#include "ui/application_title.h"

#include <QMessageBox>
#include <QString>

TSaveChangesAnswer AskToSaveChanges(QWidget *parent, const QString &name)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(parent,
        QString::fromLatin1(ApplicationTitle), QStringLiteral("Save changes to %1?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return TSaveChangesAnswer::Save;
    if (answer == QMessageBox::Discard)
        return TSaveChangesAnswer::Discard;
    // Whatever is neither Save nor Discard ends here, so changes are given up only on an explicit
    // answer.
    return TSaveChangesAnswer::Cancel;
}

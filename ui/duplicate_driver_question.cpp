/*
 * Builds the three-button question box, runs it modally and turns the clicked button into a
 * TDuplicateDriver, with Cancel as the answer for whatever is neither Replace nor Keep both.
 */
#include "ui/duplicate_driver_question.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

TDuplicateDriver ReplaceOrKeepBoth(
    QWidget *parent, const QString &driverName, const QString &fileName)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Import"),
        QStringLiteral("%1 is already in the library as %2.\nReplace it or keep both?")
            .arg(driverName, QFileInfo(fileName).fileName()),
        QMessageBox::NoButton, parent);
    const QPushButton *replace =
        box.addButton(QStringLiteral("&Replace"), QMessageBox::DestructiveRole);
    QPushButton *keepBoth = box.addButton(QStringLiteral("&Keep both"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(keepBoth);
    // The return value of exec() is opaque for buttons with texts of their own, so the clicked
    // button itself is compared below.
    box.exec();
    if (box.clickedButton() == replace)
        return TDuplicateDriver::Replace;
    if (box.clickedButton() == keepBoth)
        return TDuplicateDriver::KeepBoth;
    return TDuplicateDriver::Cancel;
}

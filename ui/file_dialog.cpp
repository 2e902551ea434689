/*
 * Runs a file dialog from a sensible folder and size, and adjusts the columns of Qt's own view
 * once it is shown.
 */
#include "ui/file_dialog.h"

#include "ui/screen_fit.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTreeView>

TFileDialog::TFileDialog(QWidget *parent, const QString &filter)
    : QFileDialog(parent, QString(), QString(), filter)
{
}

std::optional<QString> TFileDialog::Choose(const QString &startName)
{
    // The folder is set before the file is selected, because a bare name is resolved against the
    // dialog's folder.
    if (startName.isEmpty() || QFileInfo(startName).isRelative())
        setDirectory(DocumentsFolder());
    if (!startName.isEmpty())
        selectFile(startName);
    const QFontMetrics metrics = fontMetrics();
    resize(QSize(metrics.averageCharWidth() * 120, metrics.lineSpacing() * 32)
               .boundedTo(AvailableClientSize(*this)));
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return std::nullopt;
    return selectedFiles().constFirst();
}

void TFileDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    auto *details = findChild<QTreeView *>(QStringLiteral("treeView"));
    // Spontaneous events come from the window system, such as on restoring; the view may also be
    // absent.
    if (event->spontaneous() || !details)
        return;
    QHeaderView *header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all sections, which would otherwise reset column 0.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

#include "app/desktop_dialogs.h"

#include "ui/error_display.h"
#include "ui/screen_fit.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTreeView>

namespace {

QString DesignFilter()
{
    return QStringLiteral("Ventora files (*.txt);;All files (*)");
}

// The desktop's own dialog where it has one (a portal, GTK, KDE). Where Qt's dialog stands in,
// its name column takes the room the others leave, so that neither a name nor a date is cut.
class TFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        auto *details = findChild<QTreeView *>(QStringLiteral("treeView"));
        if (event->spontaneous() || !details)
            return;
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
};

// Where the dialogs start until a file has been chosen, rather than the folder the program was
// started from.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The files chosen, none when cancelled. A start name with a folder is a file chosen before; a
// bare one, such as Save As's first proposal, goes into the documents folder. Qt's dialog opens
// wide enough for its columns.
QStringList ChosenFiles(QFileDialog &dialog, const QString &startName)
{
    if (startName.isEmpty() || QFileInfo(startName).isRelative())
        dialog.setDirectory(DocumentsFolder());
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    const QFontMetrics metrics = dialog.fontMetrics();
    dialog.resize(QSize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 32)
                      .boundedTo(AvailableClientSize(dialog)));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> RunFileDialog(QFileDialog &dialog, const QString &startName)
{
    const QStringList chosen = ChosenFiles(dialog, startName);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

std::optional<QString> ChooseOpenFile(QWidget *parent, const QString &startName)
{
    TFileDialog dialog(parent, QString(), QString(), DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, startName);
}

std::optional<QString> ChooseSaveFile(QWidget *parent, const QString &proposal)
{
    TFileDialog dialog(parent, QString(), QString(), DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Save As asks itself, once the dialog has added the suffix, which a desktop's own dialog
    // does after its question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return RunFileDialog(dialog, proposal);
}

std::optional<QString> ChooseImageFile(QWidget *parent, const QString &proposal)
{
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    TFileDialog dialog(parent, QString(), QString(), png + QStringLiteral(";;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (proposal.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        dialog.selectNameFilter(svg);
        dialog.setDefaultSuffix(QStringLiteral("svg"));
    }
    return RunFileDialog(dialog, proposal);
}

QString DriverFilter()
{
    return QStringLiteral("Driver files (*.wdr);;All files (*)");
}

QStringList ChooseDriverFiles(QWidget *parent)
{
    TFileDialog dialog(parent, QString(), QString(), DriverFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return ChosenFiles(dialog, QString());
}

std::optional<QString> ChooseDriverExportFile(QWidget *parent, const QString &proposal)
{
    TFileDialog dialog(parent, QString(), QString(), DriverFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("wdr"));
    return RunFileDialog(dialog, proposal);
}

std::optional<QString> ChooseDataFile(QWidget *parent, const QString &proposal)
{
    QFileDialog dialog(
        parent, QString(), QString(), QStringLiteral("Tab-separated data (*.tsv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("tsv"));
    return RunFileDialog(dialog, proposal);
}

// The question and the safe default of Qt's own save dialog: Enter keeps the file.
bool ConfirmReplace(QWidget *parent, const QString &fileName)
{
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(fileName).fileName());
    return QMessageBox::warning(parent, QStringLiteral("Save As"), question,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

TDialogs MakeDesktopDialogs()
{
    TDialogs dialogs;
    dialogs.ShowError = ShowErrorBox;
    dialogs.ShowMathReport = ShowMathReportBox;
    dialogs.ChooseOpenFile = ChooseOpenFile;
    dialogs.ChooseSaveFile = ChooseSaveFile;
    dialogs.ChooseImageFile = ChooseImageFile;
    dialogs.ChooseDriverFiles = ChooseDriverFiles;
    dialogs.ChooseDriverExportFile = ChooseDriverExportFile;
    dialogs.ChooseDataFile = ChooseDataFile;
    dialogs.ConfirmReplace = ConfirmReplace;
    dialogs.RunModal = [](QDialog &dialog) { dialog.exec(); };
    return dialogs;
}

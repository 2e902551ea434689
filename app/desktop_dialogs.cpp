#include "app/desktop_dialogs.h"

#include "ui/error_display.h"

#include <QDialog>
#include <QFileDialog>

namespace {

QString DesignFilter()
{
    return QStringLiteral("Ventora files (*.txt);;All files (*)");
}

// Qt's own dialog, so that a name which does not exist yet is accepted for Open and an existing
// file is replaced on Save without a question, as the file commands expect.
std::optional<QString> RunFileDialog(QFileDialog &dialog, const QString &startName)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> ChooseOpenFile(QWidget *parent, const QString &startName)
{
    QFileDialog dialog(parent, QString(), QString(), DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, startName);
}

std::optional<QString> ChooseSaveFile(QWidget *parent, const QString &proposal)
{
    QFileDialog dialog(parent, QString(), QString(), DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return RunFileDialog(dialog, proposal);
}

std::optional<QString> ChooseImageFile(QWidget *parent, const QString &proposal)
{
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    QFileDialog dialog(parent, QString(), QString(), png + QStringLiteral(";;") + svg);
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
    QFileDialog dialog(parent, QString(), QString(), DriverFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<QString> ChooseDriverExportFile(QWidget *parent, const QString &proposal)
{
    QFileDialog dialog(parent, QString(), QString(), DriverFilter());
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
    dialogs.RunModal = [](QDialog &dialog) { dialog.exec(); };
    return dialogs;
}

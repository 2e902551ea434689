/*
 * Fills a TDialogs with functions that show real Qt boxes, so that code holding the table need not
 * know which dialogs answer it. The file choosers share one path: build a TFileDialog on the
 * stack, set its filter, modes and suffix, then call Choose last and pass its answer on. No state
 * outlives a call, so each dialog starts from the settings given here. The error box, the math
 * report and the questions come from the ui headers and are only assigned to their members.
 */
#include "app/desktop_dialogs.h"

#include "ui/duplicate_driver_question.h"
#include "ui/error_display.h"
#include "ui/file_dialog.h"
#include "ui/replace_question.h"
#include "ui/save_changes_question.h"

#include <QDialog>
#include <QMessageBox>

namespace {

QString DesignFilter()
{
    return QStringLiteral("Ventora files (*.txt);;All files (*)");
}

std::optional<QString> ChooseOpenFile(QWidget *parent, const QString &startName)
{
    TFileDialog dialog(parent, DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also lets a name through that no file has yet, so the caller must be ready for the
    // opening to fail.
    dialog.setFileMode(QFileDialog::AnyFile);
    return dialog.Choose(startName);
}

std::optional<QString> ChooseSaveFile(QWidget *parent, const QString &proposal)
{
    TFileDialog dialog(parent, DesignFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this only to a name without a suffix: "box" becomes "box.txt", while "box.dat" stays
    // as typed.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Save As asks itself, about the name with the suffix added: a desktop's own dialog asks
    // about the name as typed, before Qt adds the suffix.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.Choose(proposal);
}

std::optional<QString> ChooseImageFile(QWidget *parent, const QString &proposal)
{
    // Each filter's whole text has a name because the dialog reports and selects a filter by that
    // text; the comparison below needs the very same string.
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    TFileDialog dialog(parent, png + QStringLiteral(";;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the suffix in step with the filter the user picks, so "plot" is saved as "plot.svg"
    // after a change to SVG. The captured references are to locals that live until Choose has
    // returned.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    // "plot.SVG" opens on the SVG filter; a proposal with another ending or none stays on the
    // first one, PNG.
    if (proposal.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        dialog.selectNameFilter(svg);
        // filterSelected tells of the user's choices, so a filter selected from code needs its
        // suffix set here.
        dialog.setDefaultSuffix(QStringLiteral("svg"));
    }
    return dialog.Choose(proposal);
}

QString DriverFilter()
{
    return QStringLiteral("Driver files (*.wdr);;All files (*)");
}

// What the library imports, by ending: its own files, CSVs of drivers, parameter texts.
QString ImportFilter()
{
    return QStringLiteral("Drivers (*.wdr *.csv *.txt);;Driver files (*.wdr);;"
                          "Driver tables (*.csv);;Thiele/Small parameter texts (*.txt);;"
                          "All files (*)");
}

QStringList ChooseDriverFiles(QWidget *parent)
{
    TFileDialog dialog(parent, ImportFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Choose is only asked whether the user accepted; the full list of names is read from the
    // dialog afterwards, while it still exists. Cancelling gives an empty list.
    if (!dialog.Choose(QString()))
        return {};
    return dialog.selectedFiles();
}

// A file to write of one kind, which the dialog itself asks about replacing.
std::optional<QString> ChooseFileToWrite(
    QWidget *parent, const QString &filter, const QString &suffix, const QString &proposal)
{
    TFileDialog dialog(parent, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    return dialog.Choose(proposal);
}

std::optional<QString> ChooseDriverExportFile(QWidget *parent, const QString &proposal)
{
    return ChooseFileToWrite(parent, DriverFilter(), QStringLiteral("wdr"), proposal);
}

std::optional<QString> ChooseMeasurementFile(
    QWidget *parent, const QString &title, const QString &startName)
{
    TFileDialog dialog(
        parent, QStringLiteral("Measurements (*.txt *.frd *.csv *.dat);;All files (*)"));
    dialog.setWindowTitle(title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unlike ChooseOpenFile, this takes only a file that is there.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Choose(startName);
}

std::optional<QString> ChooseDataFile(QWidget *parent, const QString &proposal)
{
    return ChooseFileToWrite(parent, QStringLiteral("Tab-separated data (*.tsv);;All files (*)"),
        QStringLiteral("tsv"), proposal);
}

std::optional<QString> ChoosePdfFile(QWidget *parent, const QString &proposal)
{
    return ChooseFileToWrite(
        parent, QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf"), proposal);
}

// A long report shows its first line, the count, and keeps the rest in the box's details, which
// scroll: a box taller than the screen would hide its button.
void ShowReport(QWidget *parent, const QString &title, const QString &text)
{
    // Twelve lines are shown whole; thirteen become the first line and twelve in the details. A
    // line break at the end of the text counts as one more, empty line.
    constexpr qsizetype MostLinesShown = 12;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > MostLinesShown) {
        box.setText(lines.constFirst());
        box.setDetailedText(lines.mid(1).join(QLatin1Char('\n')));
    }
    box.exec();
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
    dialogs.ChooseMeasurementFile = ChooseMeasurementFile;
    dialogs.ChooseDataFile = ChooseDataFile;
    dialogs.ChoosePdfFile = ChoosePdfFile;
    dialogs.ConfirmReplace = AskToReplace;
    dialogs.AskToSaveChanges = AskToSaveChanges;
    dialogs.ReplaceOrKeepBoth = ReplaceOrKeepBoth;
    dialogs.ShowReport = ShowReport;
    // The result code of exec is dropped, so a caller that wants the answer has to read it from
    // the dialog itself.
    dialogs.RunModal = [](QDialog &dialog) { dialog.exec(); };
    return dialogs;
}

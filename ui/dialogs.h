#pragma once

#include "drivers/duplicate_driver.h"
#include "ui/error_sink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QDialog;
class QWidget;

enum class TSaveChangesAnswer { Save, Discard, Cancel };

// Every modal box and dialog of the program goes through here, so that tests never block:
// only main() fills it with the real boxes, and a window given an empty hook refuses to start.
struct TDialogs {
    // The one error display: message as the error carries it, without the closing full stop.
    TErrorSink ShowError;
    // The maths library's report ("pow: DOMAIN error"); the calculation goes on afterwards.
    TErrorSink ShowMathReport;
    // File dialogs answer the chosen name, or nothing when the user cancels.
    std::function<std::optional<QString>(QWidget *parent, const QString &startName)> ChooseOpenFile;
    std::function<std::optional<QString>(QWidget *parent, const QString &proposal)> ChooseSaveFile;
    std::function<std::optional<QString>(QWidget *parent, const QString &proposal)> ChooseImageFile;
    // Files to import (driver files, driver tables, parameter texts): several, none when the
    // user cancels; one driver file (*.wdr) to export to.
    std::function<QStringList(QWidget *parent)> ChooseDriverFiles;
    std::function<std::optional<QString>(QWidget *parent, const QString &proposal)>
        ChooseDriverExportFile;
    // A measurement to read (text, .frd), the dialog's title saying which one.
    std::function<std::optional<QString>(
        QWidget *parent, const QString &title, const QString &startName)>
        ChooseMeasurementFile;
    // A tab-separated data file (.tsv).
    std::function<std::optional<QString>(QWidget *parent, const QString &proposal)> ChooseDataFile;
    std::function<std::optional<QString>(QWidget *parent, const QString &proposal)> ChoosePdfFile;
    // Save As asks before it replaces a file that exists: true replaces it, false cancels.
    std::function<bool(QWidget *parent, const QString &fileName)> ConfirmReplace;
    // New, Open and closing the main window ask before they discard a design changed since it
    // was last opened, saved or made new; name is the file's name part that Save would use.
    std::function<TSaveChangesAnswer(QWidget *parent, const QString &name)> AskToSaveChanges;
    // Import asks about a driver the library has already ("Acme W12", in the library's file
    // fileName): replace that file, keep both, or leave this one out.
    std::function<TDuplicateDriver(
        QWidget *parent, const QString &driverName, const QString &fileName)>
        ReplaceOrKeepBoth;
    // What an import took and refused, in one box: title over text, lines apart by "\n".
    std::function<void(QWidget *parent, const QString &title, const QString &text)> ShowReport;
    std::function<void(QDialog &dialog)> RunModal;
};

// Throws std::invalid_argument naming the first hook left empty.
void RequireAllDialogs(const TDialogs &dialogs);

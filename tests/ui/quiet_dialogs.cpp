/*
 * Builds a TDialogs whose hooks answer at once, so that a window under test gets through its
 * commands with nobody at the screen. The overload without arguments passes the other one an error
 * sink that fails the running test. Both give the same harmless answers, and a caller may
 * overwrite hooks in the TDialogs it gets back.
 */
#include "tests/ui/quiet_dialogs.h"

#include <QTest>

#include <optional>
#include <utility>

namespace {

// Fails the running test with what the window would have shown.
TErrorSink Failing(const char *what)
{
    // Captures the pointer, not the text, so what has to outlive the sink; the string literals
    // passed in here do.
    return [what](const std::string &message) {
        // qFail only records the failure and returns, so the code that reported the message goes
        // on running after it.
        QTest::qFail((std::string(what) + ": " + message).c_str(), __FILE__, __LINE__);
    };
}

} // namespace

TDialogs QuietDialogs()
{
    return QuietDialogs(Failing("no error expected"));
}

TDialogs QuietDialogs(TErrorSink showError)
{
    const auto nothingChosen = [](QWidget *, const QString &) { return std::optional<QString>(); };
    TDialogs dialogs;
    dialogs.ShowError = std::move(showError);
    dialogs.ShowMathReport = Failing("no maths report expected");
    dialogs.ChooseOpenFile = nothingChosen;
    dialogs.ChooseSaveFile = nothingChosen;
    dialogs.ChooseImageFile = nothingChosen;
    dialogs.ChooseDriverFiles = [](QWidget *) { return QStringList(); };
    dialogs.ChooseDriverExportFile = nothingChosen;
    dialogs.ChooseMeasurementFile = [](QWidget *, const QString &, const QString &) {
        return std::optional<QString>();
    };
    dialogs.ChooseDataFile = nothingChosen;
    dialogs.ChoosePdfFile = nothingChosen;
    dialogs.ConfirmReplace = [](QWidget *, const QString &) { return false; };
    dialogs.AskToSaveChanges = [](QWidget *, const QString &) {
        return TSaveChangesAnswer::Discard;
    };
    dialogs.ReplaceOrKeepBoth = [](QWidget *, const QString &, const QString &) {
        return TDuplicateDriver::Cancel;
    };
    dialogs.ShowReport = [](QWidget *, const QString &, const QString &) {};
    dialogs.RunModal = [](QDialog &) {};
    return dialogs;
}

/*
 * Ties key sequences to commands that run under RunGuarded, through shortcuts that the window owns
 * and that go with it.
 */
#include "ui/secondary_window_keys.h"

#include "ui/guard.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>

namespace {

void AddKey(QWidget &window, const QKeySequence &key, const TErrorSink &showError,
    const std::function<void()> &command)
{
    auto *shortcut = new QShortcut(key, &window);
    // Copies showError and command, because the references end with this call while the shortcut
    // lives on.
    QObject::connect(shortcut, &QShortcut::activated, &window,
        [showError, command] { RunGuarded(showError, command); });
}

} // namespace

void AddSecondaryWindowKeys(QWidget &window, const TErrorSink &showError,
    const std::function<void()> &save, const std::function<void()> &showHelp)
{
    AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_S), showError, save);
    // A platform may bind several keys to help; each gets a shortcut of its own.
    for (const QKeySequence &help : QKeySequence::keyBindings(QKeySequence::HelpContents))
        AddKey(window, help, showError, showHelp);
    AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_W), showError, [&window] { window.close(); });
}

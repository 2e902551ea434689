#pragma once

#include "ui/error_sink.h"

#include <functional>

class QWidget;

// The keys a secondary window shares with the main window, anywhere in it: Ctrl+S saves the
// design, F1 shows the help at the window's own section, Ctrl+W closes the window. save and
// showHelp run under the guard, their errors shown by showError.
void AddSecondaryWindowKeys(QWidget &window, const TErrorSink &showError,
    const std::function<void()> &save, const std::function<void()> &showHelp);

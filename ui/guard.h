#pragma once

#include "ui/error_sink.h"

#include <exception>
#include <utility>

// Qt is built without exception support, so no exception may unwind through a Qt frame:
// every entry point from Qt into our code runs its body here, and nothing else catches.
template<typename Handler> void RunGuarded(const TErrorSink &showError, Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &error) {
        showError(error.what());
    }
}

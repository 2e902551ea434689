#pragma once

#include "response/response_model.h"
#include "ui/response_window/curve_plot.h"

#include <QThreadPool>

#include <cstdint>
#include <future>
#include <optional>

class TDesign;

// A response worked out on a thread of its own, from a copy of the design taken when it was
// started, so that it is ready by the time the window draws it: after a change of the sheet the
// main window repaints its fields in the meantime, which takes longer. The thread then paints the
// chart in view ahead of the window, from its idle time.
class TResponseInBackground {
public:
    TResponseInBackground();
    // Waits for the one that is running, whose code is the window's.
    ~TResponseInBackground();

    // For the design as it is now, revision its count of changes; curvesAhead, if any, runs on
    // the same thread once the response is ready.
    void Start(const TDesign &design, std::uint64_t revision, TCurvesAhead curvesAhead = {});
    // The response started for revision, once it is ready; nothing when none was started for
    // it. Throws what working it out threw.
    std::optional<TResponse> Take(std::uint64_t revision);
    // After Take, what the curves ahead of it paint, for revision: none when none were started
    // for it. Its value is nothing when they painted nothing; it throws what they threw.
    std::future<std::optional<TPaintedCurves>> TakePainted(std::uint64_t revision);

private:
    QThreadPool FPool; // one thread, kept
    std::future<TResponse> FPending;
    std::future<std::optional<TPaintedCurves>> FPendingPainted;
    std::uint64_t FPendingRevision = 0;
};

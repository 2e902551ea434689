/*
 * Computes a response on a worker thread and hands it over through futures. Start queues a task
 * that fulfils the response's promise before it works on the painted curves, so Take does not wait
 * for those. Results go out only for the revision they were started with, and a new Start replaces
 * the futures of the one before.
 */
#include "ui/response_window/response_in_background.h"

#include "design/design.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"

#include <exception>
#include <memory>
#include <utility>

namespace {

// What the response reads of a sheet: its texts, lists and decimal separator.
std::shared_ptr<const TDesignSheet> CopyOf(const TDesignSheet &sheet)
{
    auto copy = std::make_shared<TDesignSheet>();
    copy->SetDecimalSeparator(sheet.DecimalSeparator());
    for (const TFieldInfo &field : SheetFields()) {
        if (field.Kind == TFieldKind::List)
            copy->SelectIndex(field.Field, sheet.SelectedIndex(field.Field));
        else if (field.Kind != TFieldKind::Button)
            copy->SetText(field.Field, sheet.Text(field.Field));
    }
    return copy;
}

} // namespace

TResponseInBackground::TResponseInBackground()
{
    // One thread, so tasks never overlap; it is kept alive between them.
    FPool.setMaxThreadCount(1);
    FPool.setExpiryTimeout(-1);
}

TResponseInBackground::~TResponseInBackground()
{
    FPool.waitForDone();
}

void TResponseInBackground::Start(
    const TDesign &design, std::uint64_t revision, TCurvesAhead curvesAhead)
{
    auto promise = std::make_shared<std::promise<TResponse>>();
    auto painted = std::make_shared<std::promise<std::optional<TPaintedCurves>>>();
    FPending = promise->get_future();
    FPendingPainted = painted->get_future();
    FPendingRevision = revision;
    try {
        // The sheet and settings are copied here, on the caller's thread, so the task never reads
        // the design itself.
        FPool.start([copy = CopyOf(design.Sheet()), settings = ReadResponseSettings(design),
                        promise, painted, curvesAhead = std::move(curvesAhead)] {
            std::optional<TResponse> response;
            try {
                response = ComputeResponse(*copy, settings);
                promise->set_value(*response);
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
            try {
                painted->set_value(response && curvesAhead ? curvesAhead(*response) : std::nullopt);
            } catch (...) {
                painted->set_exception(std::current_exception());
            }
        });
    } catch (...) {
        // A failure to copy or queue is kept for Take to rethrow.
        promise->set_exception(std::current_exception());
        painted->set_value(std::nullopt);
    }
}

std::optional<TResponse> TResponseInBackground::Take(std::uint64_t revision)
{
    if (!FPending.valid() || FPendingRevision != revision) {
        FPending = {};
        FPendingPainted = {};
        return std::nullopt;
    }
    // Blocks until the response is computed, and rethrows what the computation threw. This spends
    // the future: a second Take returns nothing and drops the painted curves too.
    return FPending.get();
}

std::future<std::optional<TPaintedCurves>> TResponseInBackground::TakePainted(
    std::uint64_t revision)
{
    if (FPendingRevision != revision)
        FPendingPainted = {};
    // May be a future without a state, so check valid() before get().
    return std::move(FPendingPainted);
}

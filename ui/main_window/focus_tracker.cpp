/*
 * Listens to the application's focus changes and turns them into leave and enter calls for tracked
 * controls. FCurrent changes only when a different tracked control gains the focus, so going from
 * A through a menu to B still runs leave for A, then enter for B.
 */
#include "ui/main_window/focus_tracker.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

TFocusTracker::TFocusTracker(TErrorSink showError, TFieldEvent enter, TFieldEvent leave)
    : FShowError(std::move(showError)), FEnter(std::move(enter)), FLeave(std::move(leave))
{
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { FocusChanged(now); });
}

void TFocusTracker::Track(QWidget *control, TField field)
{
    FControls.emplace_back(control, field);
}

QWidget *TFocusTracker::CurrentControl() const
{
    return FCurrent;
}

std::optional<TField> TFocusTracker::FieldOf(const QWidget *control) const
{
    const auto found = std::find_if(FControls.begin(), FControls.end(),
        [control](const auto &entry) { return entry.first == control; });
    if (found == FControls.end())
        return std::nullopt;
    return found->second;
}

void TFocusTracker::FocusChanged(QWidget *now)
{
    const std::optional<TField> entered = FieldOf(now);
    // An untracked widget, or null when no widget has the focus, leaves FCurrent as it was.
    if (!entered || now == FCurrent)
        return;
    const std::optional<TField> left = FieldOf(FCurrent);
    // Set first: an error box shown by leave takes the focus and gives it back to `now`.
    FCurrent = now;
    if (left)
        RunGuarded(FShowError, [&] { FLeave(*left); });
    // Guarded apart from leave, so enter still runs when leave throws.
    RunGuarded(FShowError, [&] { FEnter(*entered); });
}

#pragma once

#include "sheet/field.h"
#include "ui/guard.h"

#include <QObject>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

// Turns real focus moves into field events. It remembers the tracked control that last had the
// focus; only when another tracked control gains it does it run leave for the old one, then
// enter for the new one. Focus that visits the menu bar, a drop-down, a box or another window
// and comes back to the same control runs nothing, and the very first tracked focus runs enter
// alone.
class TFocusTracker : public QObject {
    Q_OBJECT

public:
    using TFieldEvent = std::function<void(TField field)>;

    TFocusTracker(TErrorSink showError, TFieldEvent enter, TFieldEvent leave);

    void Track(QWidget *control, TField field);

    // The control that holds the window's focus for the field events, if any yet.
    QWidget *CurrentControl() const;

private:
    void FocusChanged(QWidget *now);
    std::optional<TField> FieldOf(const QWidget *control) const;

    TErrorSink FShowError;
    TFieldEvent FEnter;
    TFieldEvent FLeave;
    std::vector<std::pair<QWidget *, TField>> FControls;
    QWidget *FCurrent = nullptr;
};

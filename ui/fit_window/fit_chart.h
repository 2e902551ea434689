#pragma once

#include "fit/fit_search.h"

#include <QWidget>

#include <optional>
#include <vector>

// The trade-off in one small chart, drawn here rather than with Qt Charts: the lowest in-car F3
// the limits allow against the net volume, ported and sealed, the chosen boxes marked.
class TFitChart : public QWidget {
public:
    TFitChart();

    struct TSeries {
        std::vector<TTradeOffPoint> Points;
        std::optional<TTradeOffPoint> Chosen;
    };
    void Show(TSeries ported, TSeries sealed);

    // The axes' ends, on round ticks, holding every point and the chosen boxes shown.
    struct TAxis {
        double Low = 0;
        double High = 1;
    };
    TAxis VolumeAxis() const; // litres
    TAxis F3Axis() const; // Hz

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TSeries FPorted;
    TSeries FSealed;
};

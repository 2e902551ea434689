#pragma once

#include <QChartView>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;
struct TResponse;

// The free-space and in-car curves over a log frequency axis, with vertical markers at the
// sheet's F-3dB target and at Fc.
class TResponseChart : public QChartView {
public:
    TResponseChart();

    void ShowResponse(const TResponse &response);

private:
    void ShowMarker(
        QLineSeries &marker, const std::optional<double> &frequency, double lowDb, double highDb);

    QLogValueAxis *FFrequencyAxis;
    QValueAxis *FLevelAxis;
    QLineSeries *FFreeSpace;
    QLineSeries *FInCar;
    QLineSeries *FTargetMarker;
    QLineSeries *FFcMarker;
};

#pragma once

#include <QChartView>

#include <optional>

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
    // Steps the level axis as finely as the plot's height lets every label show; run it when
    // the plot area changes size.
    void FitLevelAxis();

private:
    void ShowMarker(
        QLineSeries &marker, const std::optional<double> &frequency, double lowDb, double highDb);

    QLogValueAxis *FFrequencyAxis;
    QValueAxis *FLevelAxis;
    QLineSeries *FFreeSpace;
    QLineSeries *FInCar;
    QLineSeries *FTargetMarker;
    QLineSeries *FFcMarker;
    double FLowestDb = 0; // the level axis's range in its finest steps
    double FHighestDb = 0;
    std::optional<double> FTargetFrequency;
    std::optional<double> FFcFrequency;
};

/*
 * Subtracts the near-field level from the in-car level at the in-car points within the near-field
 * curve's range, then moves the result so that it is 0 dB at its highest frequency up to 200 Hz.
 */
#include "response/near_field_cabin.h"

#include "sheet/errors.h"

TMeasuredCurve NearFieldCabin(const TMeasuredCurve &inCar, const TMeasuredCurve &nearField,
    const std::string &inCarName, const std::string &nearFieldName)
{
    TMeasuredCurve difference;
    if (!nearField.Points.empty()) {
        const double low = nearField.Points.front().Frequency;
        const double high = nearField.Points.back().Frequency;
        for (const TMeasuredPoint &point : inCar.Points)
            if (point.Frequency >= low && point.Frequency <= high)
                difference.Points.push_back({ point.Frequency,
                    point.LevelDb - MeasuredGainAt(nearField, point.Frequency), std::nullopt });
    }
    // Also what makes front() below valid: an empty nearField leaves no points and ends here.
    if (!CoversTheBass(difference.Points))
        throw TFileError("Cannot read " + inCarName + " with " + nearFieldName +
            ": fewer than 2 points between 10 and 200 Hz that both cover");
    const TMeasuredPoint *top = &difference.Points.front();
    for (const TMeasuredPoint &point : difference.Points)
        if (point.Frequency <= 200)
            top = &point;
    // Copied, because the loop changes the point top refers to: differences of 12, 8 and 3 dB
    // become 9, 5 and 0.
    const double offset = top->LevelDb;
    for (TMeasuredPoint &point : difference.Points)
        point.LevelDb -= offset;
    return difference;
}

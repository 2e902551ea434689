#pragma once

#include "response/measured_curve.h"

#include <string>

// The cabin's gain from two measurements of one box at one drive: the in-car response at the
// listening seat, and the near-field one with the microphone at the cone, which the cabin hardly
// touches. Their difference in dB at the in-car file's frequencies that the near-field file
// covers, lowered to 0 dB at the highest of them up to 200 Hz: the microphone at the cone hears
// far more than the seat, and up there a cabin adds next to nothing.
// Throws TFileError "Cannot read <inCarName> with <nearFieldName>: fewer than 2 points between
// 10 and 200 Hz that both cover".
TMeasuredCurve NearFieldCabin(const TMeasuredCurve &inCar, const TMeasuredCurve &nearField,
    const std::string &inCarName, const std::string &nearFieldName);

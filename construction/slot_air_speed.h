#pragma once

#include "construction/slot_port.h"
#include "response/power_figures.h"

#include <string>

// The slot's peak air speed at the amplifier's power, in plain words. For a given tuning the air
// the port moves does not depend on its shape, so the round port that peaks at exactly
// PortVelocityLimit (MinPortDiameter) gives the flow: v = 17 m/s · π·D²/4 / (W·H). Above the
// limit it names the slot height that keeps below it. Empty without MinPortDiameter (the power
// data are not there):
//   "The slot's air peaks at 12.4 m/s at the amplifier's power, below the 17 m/s where a port is
//    heard"
std::string SlotAirSpeedText(const TSlotPort &slot, const TPowerFigures &figures, char separator);

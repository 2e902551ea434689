#pragma once

#include "response/port_to_cut.h"
#include "response/unit_texts.h"
#include "sheet/extended.h"

#include <optional>
#include <string>

// A slot may be this many times as wide as high, or as high as wide, before its walls' friction
// matters more than the model allows.
inline constexpr TExtended MostSlotAspect = 8;
// Without the air speed, or where it would need a slot flatter than MostSlotAspect: 12 in² of
// slot per ft³ of net volume, in cm² per litre (6.4516 cm² an in², 28.316846592 l a ft³).
inline constexpr TExtended SlotAreaPerLitre = 12 * 6.4516L / 28.316846592L;

// The slot a design is built with, cm: the user's gap, and the user's width or, not set, the
// default: the width that keeps the slot's air at or below PortVelocityLimit at the amplifier's
// power (minPortDiameter, the round port that peaks at exactly that limit, gives the area), while
// that is no flatter than MostSlotAspect; else the width of SlotAreaPerLitre × netVolume. The
// default is rounded up to the millimetre: wider is slower. The response window and the build
// plan both size their slot here. height, netVolume and a set width > 0.
TPortShape SlotShapeFor(std::optional<TExtended> width, TExtended height, TExtended netVolume,
    std::optional<TExtended> minPortDiameter);

// The slot's peak air speed at the amplifier's power (m/s, the model's for its equivalent
// diameter) in plain words, and above the limit the slot height that keeps below it at its width,
// from the area minPortDiameter gives, rounded up to the millimetre it shows:
//   "The slot's air peaks at 12.4 m/s at the amplifier's power, below the 17 m/s where a port is
//    heard"
std::string SlotAirSpeedText(
    const TPortShape &slot, TExtended speed, TExtended minPortDiameter, char separator);
// The same as the build window gives it, the height in both systems in the units' order:
//   "...; a slot height of 2.0 cm (13/16") or more keeps it below"
std::string SlotAirSpeedText(
    const TPortShape &slot, TExtended speed, TExtended minPortDiameter, const TUnitChoice &units);

// The slot area that keeps its air at or below the limit, and the width that gives it at the
// slot's height, both rounded up:
//   "A slot of 140.0 cm² or more keeps its air below 17 m/s: 28.0 cm wide at 5.0 cm high"
std::string SlotQuietText(const TPortShape &slot, TExtended minPortDiameter, char separator);

// The slot's size and its length to cut for Fc in netVolume litres, as the response window and the
// printed sheet give it:
//   "Cut the slot, 24.6 × 5.0 cm (123.0 cm²), to 61.3 cm for 36.9 Hz"
//   "A slot of 24.6 × 5.0 cm cannot tune as high as 36.9 Hz in this box: choose a larger slot"
std::string SlotCutText(
    const TPortShape &slot, TExtended tuning, TExtended netVolume, char separator);

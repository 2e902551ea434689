/*
 * Reduces a round port or a slot to one equivalent diameter, so that the same two formulas,
 * PortLengthFor and PortTuning, serve both. PortToCut rounds the length first and works the tuning
 * back from it, so that its figures belong to the port as cut.
 */
#include "response/port_to_cut.h"

#include "response/port_tuning.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;
constexpr TExtended CutStepCm = 0.01L; // a tenth of a millimetre

} // namespace

TPortShape RoundPortShape(TExtended diameter)
{
    // Height only mirrors the diameter: the round branches below read Width alone.
    return { false, diameter, diameter };
}

TPortShape SlotPortShape(TExtended width, TExtended height)
{
    return { true, width, height };
}

TExtended PortArea(const TPortShape &shape)
{
    return shape.Slot ? shape.Width * shape.Height : Pi * shape.Width * shape.Width / 4;
}

TExtended EquivalentDiameter(const TPortShape &shape)
{
    return shape.Slot ? 2 * std::sqrt(shape.Width * shape.Height / Pi) : shape.Width;
}

TPortCut PortToCut(const TPortShape &shape, TExtended tuning, TExtended netVolume)
{
    const TExtended exact = PortLengthFor(tuning, EquivalentDiameter(shape), netVolume);
    TPortCut cut;
    cut.Tunes = exact > 0;
    if (!cut.Tunes)
        return cut;
    // An exact 45.123 cm becomes 45.13 cm.
    cut.Length = std::ceil(exact / CutStepCm) * CutStepCm;
    cut.Tuning = PortTuningAsCut(shape, cut.Length, netVolume);
    return cut;
}

TExtended PortTuningAsCut(const TPortShape &shape, TExtended length, TExtended netVolume)
{
    return PortTuning(EquivalentDiameter(shape), length, netVolume);
}

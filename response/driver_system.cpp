#include "response/driver_system.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using TComplex = std::complex<TExtended>;

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;
constexpr TExtended RhoC2 = AirDensity * SpeedOfSound * SpeedOfSound; // Pa: the air's stiffness
constexpr TExtended LitresToCubicMetres = 1e-3L;
constexpr TExtended SquareCmToSquareM = 1e-4L;
constexpr TExtended CmToM = 1e-2L;
constexpr TExtended MToMm = 1e3L;
constexpr TExtended SToMs = 1e3L;
constexpr TExtended ReferencePressure = 20e-6L; // Pa
constexpr TExtended Sqrt2 = std::numbers::sqrt2_v<TExtended>;

// The Butterworth high-pass as sections s²/(s² + (ωc/Q)·s + ωc²); 1/Q of each: √2 for order 2,
// 2·cos(π/8) and 2·cos(3π/8) for order 4. Returns how many there are.
int SectionDampings(int order, TExtended (&dampings)[2])
{
    if (order == 2) {
        dampings[0] = Sqrt2;
        return 1;
    }
    if (order == 4) {
        dampings[0] = 2 * std::cos(Pi / 8);
        dampings[1] = 2 * std::cos(3 * Pi / 8);
        return 2;
    }
    return 0;
}

} // namespace

// The circuit at one frequency: the filter's response, its logarithmic derivative, and Ud per
// unit source pressure with the box admittance and their derivatives in s.
struct TDriverSystemModel::TParts {
    TExtended Omega;
    TComplex S;
    TComplex Filter; // H
    TComplex FilterLogSlope; // H'/H
    TComplex BoxAdmittance; // Yb = s·CAB + 1/(s·MAP) + 1/RAL
    TComplex BoxAdmittanceSlope; // Yb'
    TComplex DriverImpedance; // ZAD = RAT + s·MAS + 1/(s·CAS)
    TComplex DriverImpedanceSlope; // ZAD'
    TComplex ConeFlowPerPascal; // Ud/Pg = Yb/(Yb·ZAD + N)
};

TDriverSystemModel::TDriverSystemModel(const TDriverSystem &system) : FSystem(system)
{
    const TExtended omegaS = 2 * Pi * system.Fs;
    const TExtended omegaB = 2 * Pi * system.Fb;
    FCas = system.Vas * LitresToCubicMetres / RhoC2;
    FMas = 1 / (omegaS * omegaS * FCas);
    FRat = omegaS * FMas / system.Qts;
    FRae = system.Qes ? omegaS * FMas / *system.Qes : 0;
    FCab = system.Vb * LitresToCubicMetres / RhoC2;
    FMap = 1 / (omegaB * omegaB * FCab);
    FRalInverse = omegaB * FCab / system.QL;
}

bool TDriverSystemModel::HasSpl() const
{
    return FSystem.Qes && FSystem.Power;
}

bool TDriverSystemModel::HasExcursion() const
{
    return HasSpl() && FSystem.Sd;
}

bool TDriverSystemModel::HasPortVelocity() const
{
    return HasSpl() && FSystem.PortDiameter;
}

bool TDriverSystemModel::HasImpedance() const
{
    return FSystem.Qes && FSystem.Re;
}

TDriverSystemModel::TParts TDriverSystemModel::Parts(TExtended frequency) const
{
    TParts parts;
    parts.Omega = 2 * Pi * frequency;
    parts.S = TComplex(0, parts.Omega);
    const TComplex s = parts.S;
    const TComplex s2 = s * s;

    parts.Filter = 1;
    parts.FilterLogSlope = 0;
    TExtended dampings[2];
    const int count = SectionDampings(FSystem.Subsonic.Order, dampings);
    const TExtended omegaC = 2 * Pi * FSystem.Subsonic.Frequency;
    for (int i = 0; i < count; ++i) {
        const TExtended a = omegaC * dampings[i];
        const TComplex denominator = s2 + a * s + omegaC * omegaC;
        parts.Filter *= s2 / denominator;
        parts.FilterLogSlope += TExtended(2) / s - (TExtended(2) * s + a) / denominator;
    }

    parts.BoxAdmittance = s * FCab + TExtended(1) / (s * FMap) + FRalInverse;
    parts.BoxAdmittanceSlope = FCab - TExtended(1) / (s2 * FMap);
    parts.DriverImpedance = FRat + s * FMas + TExtended(1) / (s * FCas);
    parts.DriverImpedanceSlope = FMas - TExtended(1) / (s2 * FCas);
    const TExtended n = FSystem.Drivers;
    parts.ConeFlowPerPascal =
        parts.BoxAdmittance / (parts.BoxAdmittance * parts.DriverImpedance + n);
    return parts;
}

TExtended TDriverSystemModel::FilterGain(TExtended frequency) const
{
    return std::abs(Parts(frequency).Filter);
}

TSystemPoint TDriverSystemModel::At(TExtended frequency) const
{
    const TParts parts = Parts(frequency);
    const TExtended n = FSystem.Drivers;
    const TComplex &yb = parts.BoxAdmittance;
    const TComplex &zad = parts.DriverImpedance;
    TSystemPoint point;

    // U0 ∝ s/(Yb·ZAD + N)·H: the group delay is -d(arg U0)/dω = -Re(d ln U0/ds).
    const TComplex logSlope = TExtended(1) / parts.S -
        (parts.BoxAdmittanceSlope * zad + yb * parts.DriverImpedanceSlope) / (yb * zad + n) +
        parts.FilterLogSlope;
    point.GroupDelayMs = -logSlope.real() * SToMs;

    if (HasImpedance()) {
        // Z = Re + Bl²/Zm' = Re·(1 + RAE/(ZAD - RAE + N/Yb)).
        const TComplex motional = FRae / (zad - FRae + n / yb);
        point.ImpedanceOhm = *FSystem.Re * std::abs(TExtended(1) + motional);
    }
    if (!HasSpl())
        return point;

    const TComplex source = parts.Filter * std::sqrt(*FSystem.Power * FRae / n); // Pa RMS
    const TComplex coneFlow = parts.ConeFlowPerPascal * source; // Ud, m³/s RMS
    const TComplex boxPressure = -n * coneFlow / yb;
    const TExtended radiated = std::abs(boxPressure * parts.S * FCab); // |U0|
    point.SplDb = 20 * std::log10(AirDensity * frequency * radiated / ReferencePressure);
    point.PortFlow = std::abs(boxPressure / (parts.S * FMap));
    if (HasExcursion()) {
        const TExtended sd = *FSystem.Sd * SquareCmToSquareM;
        point.ExcursionMm = Sqrt2 * std::abs(coneFlow) / (parts.Omega * sd) * MToMm;
    }
    if (HasPortVelocity()) {
        const TExtended radius = *FSystem.PortDiameter * CmToM / 2;
        point.PortVelocity = Sqrt2 * point.PortFlow / (Pi * radius * radius);
    }
    return point;
}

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

struct TFilterAt {
    TExtended Gain2; // |H|²
    TExtended Delay; // s
};

// Each section s²/(s² + a·s + ωc²) = -ω²/((ωc² - ω²) + j·a·ω): |section|² = ω⁴/|den|², and
// the delay of 1/den is a·(ωc² + ω²)/|den|²; the -ω² above adds none.
TFilterAt FilterAt(const TSubsonicFilter &filter, TExtended omega)
{
    TFilterAt at { 1, 0 };
    TExtended dampings[2];
    const int count = SectionDampings(filter.Order, dampings);
    const TExtended omegaC = 2 * Pi * filter.Frequency;
    const TExtended omega2 = omega * omega;
    for (int i = 0; i < count; ++i) {
        const TExtended a = omegaC * dampings[i];
        const TExtended real = omegaC * omegaC - omega2;
        const TExtended norm = real * real + a * a * omega2;
        at.Gain2 *= omega2 * omega2 / norm;
        at.Delay += a * (omegaC * omegaC + omega2) / norm;
    }
    return at;
}

} // namespace

// The circuit at one frequency, with s = jω written out so that no complex quotient is left:
// D = Yb·ZAD + N, with Yb = s·CAB + 1/(s·MAP) + 1/RAL and ZAD = RAT + s·MAS + 1/(s·CAS). Then
// Ud = Pg·Yb/D, the box pressure p = -N·Pg/D, U0 = -s·CAB·p, Up = p/(s·MAP): magnitudes each.
struct TDriverSystemModel::TParts {
    TExtended Omega;
    TExtended FilterGain2; // |H|²
    TExtended FilterDelay; // s: -d(arg H)/dω
    TComplex BoxAdmittance; // Yb
    TComplex Denominator; // D
    TExtended Delay = 0; // s: -d(arg U0)/dω without the filter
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
    FMapInverse = omegaB * omegaB * FCab;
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

TDriverSystemModel::TParts TDriverSystemModel::Parts(TExtended frequency, bool withDelay) const
{
    TParts parts;
    const TExtended omega = 2 * Pi * frequency;
    const TExtended omega2 = omega * omega;
    parts.Omega = omega;

    const TFilterAt filter = FilterAt(FSystem.Subsonic, omega);
    parts.FilterGain2 = filter.Gain2;
    parts.FilterDelay = filter.Delay;

    const TComplex yb(FRalInverse, omega * FCab - FMapInverse / omega);
    const TComplex zad(FRat, omega * FMas - 1 / (omega * FCas));
    const TExtended n = FSystem.Drivers;
    parts.BoxAdmittance = yb;
    parts.Denominator = yb * zad + n;
    if (!withDelay)
        return parts;
    // U0 ∝ s/D: its delay is -Re(d ln U0/ds) = Re(D'/D) with D' = Yb'·ZAD + Yb·ZAD', where
    // Yb' = CAB + 1/(ω²·MAP) and ZAD' = MAS + 1/(ω²·CAS) are real (1/s contributes nothing).
    const TComplex slope = (FCab + FMapInverse / omega2) * zad + yb * (FMas + 1 / (omega2 * FCas));
    parts.Delay = (slope * std::conj(parts.Denominator)).real() / std::norm(parts.Denominator);
    return parts;
}

TExtended SubsonicGain2(const TSubsonicFilter &filter, TExtended frequency)
{
    return FilterAt(filter, 2 * Pi * frequency).Gain2;
}

TExtended TDriverSystemModel::FilterGain(TExtended frequency) const
{
    return std::sqrt(SubsonicGain2(FSystem.Subsonic, frequency));
}

TExtended TDriverSystemModel::StaticExcursionMm() const
{
    if (!HasExcursion())
        return 0;
    const TExtended source = std::sqrt(*FSystem.Power * FRae / FSystem.Drivers); // |Pg|, H = 1
    // A sealed box's air is a spring beside the suspension: 1 + α = 1 + N·CAS/CAB.
    const TExtended stiffening = FMapInverse == 0 ? 1 + FSystem.Drivers * FCas / FCab : 1;
    return Sqrt2 * source * FCas / (*FSystem.Sd * SquareCmToSquareM) * MToMm / stiffening;
}

TSystemPoint TDriverSystemModel::At(TExtended frequency) const
{
    const TParts parts = Parts(frequency, true);
    const TExtended denominator = std::sqrt(std::norm(parts.Denominator)); // |D|
    TSystemPoint point;
    point.GroupDelayMs = (parts.Delay + parts.FilterDelay) * SToMs;

    if (HasImpedance()) {
        // Z = Re + Bl²/Zm' = Re·(1 + RAE/(ZAD - RAE + N/Yb)) = Re·D/(D - RAE·Yb).
        const TExtended electrical =
            std::sqrt(std::norm(parts.Denominator - FRae * parts.BoxAdmittance));
        point.ImpedanceOhm = *FSystem.Re * denominator / electrical;
    }
    if (!HasSpl())
        return point;

    const TExtended source = SourceOf(parts);
    point.SplDb = SplOf(frequency, parts, source, denominator);
    AddFlows(point, parts, source, denominator);
    return point;
}

TExtended TDriverSystemModel::SplAt(TExtended frequency) const
{
    if (!HasSpl())
        return 0;
    const TParts parts = Parts(frequency, false);
    return SplOf(frequency, parts, SourceOf(parts), std::sqrt(std::norm(parts.Denominator)));
}

TExtended TDriverSystemModel::SplOf(
    TExtended frequency, const TParts &parts, TExtended source, TExtended denominator) const
{
    const TExtended n = FSystem.Drivers;
    const TExtended pressure = n * source / denominator; // |p| in the box
    const TExtended radiated = pressure * parts.Omega * FCab; // |U0|
    return 20 * std::log10(AirDensity * frequency * radiated / ReferencePressure);
}

TSystemPoint TDriverSystemModel::FlowsAt(TExtended frequency) const
{
    TSystemPoint point;
    if (!HasSpl())
        return point;
    const TParts parts = Parts(frequency, false);
    AddFlows(point, parts, SourceOf(parts), std::sqrt(std::norm(parts.Denominator)));
    return point;
}

TExtended TDriverSystemModel::SourceOf(const TParts &parts) const
{
    return std::sqrt(parts.FilterGain2 * *FSystem.Power * FRae / FSystem.Drivers); // |Pg|, Pa RMS
}

void TDriverSystemModel::AddFlows(
    TSystemPoint &point, const TParts &parts, TExtended source, TExtended denominator) const
{
    const TExtended n = FSystem.Drivers;
    const TExtended pressure = n * source / denominator; // |p| in the box
    point.PortFlow = pressure * FMapInverse / parts.Omega;
    if (HasExcursion()) {
        const TExtended coneFlow =
            source * std::sqrt(std::norm(parts.BoxAdmittance)) / denominator; // |Ud|
        const TExtended sd = *FSystem.Sd * SquareCmToSquareM;
        point.ExcursionMm = Sqrt2 * coneFlow / (parts.Omega * sd) * MToMm;
    }
    if (HasPortVelocity()) {
        const TExtended radius = *FSystem.PortDiameter * CmToM / 2;
        point.PortVelocity = Sqrt2 * point.PortFlow / (Pi * radius * radius);
    }
}

std::vector<TSystemPoint> TDriverSystemModel::Along(const std::vector<TExtended> &frequencies) const
{
    std::vector<TSystemPoint> points;
    points.reserve(frequencies.size());
    for (const TExtended f : frequencies)
        points.push_back(At(f));
    return points;
}

TPowerScale::TPowerScale(TExtended power)
    : FScale(std::sqrt(power)), FGainDb(10 * std::log10(power))
{
}

TSystemPoint TPowerScale::operator()(const TSystemPoint &atOneWatt) const
{
    TSystemPoint point = atOneWatt;
    point.SplDb += FGainDb;
    point.ExcursionMm *= FScale;
    point.PortFlow *= FScale;
    point.PortVelocity *= FScale;
    return point;
}

#include "drivers/driver_checks.h"

#include "drivers/driver_keys.h"
#include "sheet/number_format.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Air as the response model has it: c = 344.14 m/s and ρ = 1.20 kg/m³.
constexpr double SpeedOfSound = 344.14; // m/s
constexpr double AirDensity = 1.20; // kg/m³
constexpr double Tolerance = 0.10; // relative
constexpr double MostOneWayXmax = 0.050; // m: few drivers move more than 50 mm one way
constexpr double LitresPerCubicMetre = 1000;
constexpr double MillimetresPerMetre = 1000;

class TChecker {
public:
    TChecker(const TDriverRecord &record, char separator) : FRecord(record), FSeparator(separator)
    {
    }

    // The value when it is there and above zero; a note when it is there and is not.
    std::optional<double> Positive(std::string_view key)
    {
        // Text that is no number throws here, and nothing in this code catches it, so the caller
        // gets the exception instead of notes.
        const std::optional<double> value = FRecord.Number(key);
        // The negated test also catches a NaN, which a plain <= 0 would let through.
        if (value && !(*value > 0)) {
            FNotes.push_back(std::string(key) + " is not above zero");
            return std::nullopt;
        }
        return value;
    }

    void Compare(std::string_view key, double given, double expected, std::string_view from,
        double scale, std::string_view unit)
    {
        // Tiny or huge values in the others can give what no number holds: said, not "INF".
        if (!std::isfinite(expected * scale)) {
            FNotes.push_back(std::string(key) + " cannot be checked: " + std::string(from) +
                " give a value out of range");
            return;
        }
        if (std::abs(given - expected) <= Tolerance * expected)
            return;
        FNotes.push_back(std::string(key) + " " + Format(given * scale) + std::string(unit) +
            " does not match " + std::string(from) + ", which give " + Format(expected * scale) +
            std::string(unit));
    }

    std::string Format(double value) const { return FormatResultNumber(value, FSeparator); }

    std::vector<std::string> FNotes;

private:
    const TDriverRecord &FRecord;
    char FSeparator;
};

} // namespace

std::vector<std::string> DriverConsistencyNotes(const TDriverRecord &record, char decimalSeparator)
{
    using namespace DriverKey;
    TChecker check(record, decimalSeparator);
    const std::optional<double> fs = check.Positive(Fs), qts = check.Positive(Qts),
                                qes = check.Positive(Qes), qms = check.Positive(Qms),
                                vas = check.Positive(Vas), sd = check.Positive(Sd),
                                cms = check.Positive(Cms), mms = check.Positive(Mms),
                                xmax = check.Positive(Xmax);

    if (qts && qes && qms)
        check.Compare(Qts, *qts, 1 / (1 / *qes + 1 / *qms), "Qes and Qms", 1, "");
    // Cms 0.001 m/N and Sd 0.02 m² give about 0.0568 m³, shown as litres through the scale of
    // 1000.
    if (vas && cms && sd)
        check.Compare(Vas, *vas, AirDensity * SpeedOfSound * SpeedOfSound * *cms * *sd * *sd,
            "Cms and Sd", LitresPerCubicMetre, " l");
    // Mms 0.025 kg and Cms 0.001 m/N have a root of 0.005, which gives about 31.8 Hz.
    if (fs && mms && cms)
        check.Compare(
            Fs, *fs, 1 / (2 * std::numbers::pi * std::sqrt(*mms * *cms)), "Mms and Cms", 1, " Hz");
    if (xmax && *xmax > MostOneWayXmax)
        check.FNotes.push_back("Xmax " + check.Format(*xmax * MillimetresPerMetre) +
            " mm is probably peak-to-peak; it should be one-way");
    // A member is not moved out on return by itself; without std::move the vector would be copied.
    return std::move(check.FNotes);
}

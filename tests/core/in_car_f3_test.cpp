#include "response/cabin.h"
#include "response/driver_system.h"
#include "response/f3_search.h"
#include "response/in_car_f3.h"
#include "response/sealed_box.h"
#include "response/vented_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace {

using TComplex = std::complex<long double>;

// A box, its cabin and its filter, in the textbook's terms. Fb 0: sealed.
struct TInCarCase {
    const char *Name;
    long double Fs, Qts, VasEff, Vb, Fb, QL;
    long double CabinCorner, CabinLimit; // Hz, dB
    int FilterOrder; // 0: none
    long double FilterHz;
};

// The vented box's G(s) with the textbook's coefficients as printed, the sealed box's
// s²/(s² + s/Qtc + 1), both at s = j·f over their centre.
long double BoxDb(const TInCarCase &c, long double f)
{
    const long double alpha = c.VasEff / c.Vb;
    if (c.Fb == 0) {
        const long double q = c.Qts * std::sqrt(1 + alpha);
        const TComplex s(0, f / (c.Fs * std::sqrt(1 + alpha)));
        return 20 * std::log10(std::abs(s * s / (s * s + s / q + 1.0L)));
    }
    const long double h = c.Fb / c.Fs;
    const long double ql = c.QL;
    const long double q = c.Qts;
    const long double a1 =
        std::isinf(ql) ? 1 / (std::sqrt(h) * q) : (ql + h * q) / (std::sqrt(h) * ql * q);
    const long double a2 = std::isinf(ql) ? (alpha + 1 + h * h) / h
                                          : (h + (alpha + 1 + h * h) * ql * q) / (h * ql * q);
    const long double a3 =
        std::isinf(ql) ? std::sqrt(h) / q : (h * ql + q) / (std::sqrt(h) * ql * q);
    const TComplex s(0, f / std::sqrt(c.Fs * c.Fb));
    const TComplex s2 = s * s;
    return 20 * std::log10(std::abs(s2 * s2 / (s2 * s2 + a1 * s2 * s + a2 * s2 + a3 * s + 1.0L)));
}

long double InCarDb(const TInCarCase &c, long double f)
{
    long double db = BoxDb(c, f) +
        std::min(10 * std::log10(1 + std::pow(c.CabinCorner / f, 4.0L)), c.CabinLimit);
    if (c.FilterOrder != 0)
        db -= 10 * std::log10(1 + std::pow(c.FilterHz / f, 2.0L * c.FilterOrder));
    return db;
}

// The highest frequency in 10..200 Hz where the level is -3 dB: the first fall below it on a
// grid of 1/1000 octave from the top, then halved.
long double BisectedF3(const TInCarCase &c)
{
    long double up = 200;
    while (up > 10) {
        const long double down = up * std::exp2(-1.0L / 1000);
        if (InCarDb(c, down) < -3) {
            long double high = up;
            long double low = down;
            for (int i = 0; i < 100; ++i) {
                const long double middle = std::sqrt(high * low);
                (InCarDb(c, middle) < -3 ? low : high) = middle;
            }
            return std::sqrt(high * low);
        }
        up = down;
    }
    return 0;
}

TF3 SharedF3(const TInCarCase &c)
{
    const TCabin cabin(c.CabinCorner, c.CabinLimit);
    const TSubsonicFilter filter { c.FilterOrder, c.FilterHz };
    if (c.Fb == 0) {
        const TSealedBoxResponse box({ c.Fs, c.Qts, c.VasEff, c.Vb });
        return InCarF3([&box](TExtended f) { return box.PowerRatio(f); }, cabin, filter);
    }
    const TVentedBoxResponse box({ c.Fs, c.Qts, c.VasEff, c.Vb, c.Fb, c.QL });
    return InCarF3([&box](TExtended f) { return box.PowerRatio(f); }, cabin, filter);
}

constexpr long double Lossless = std::numeric_limits<long double>::infinity();

// The worked example's driver (Fs 30, Qts 0.38, Vas 50) in a few boxes and cars, each without a
// filter and with one that moves the F3 up: a filter's corner near the F3 costs most.
const TInCarCase Cases[] = {
    { "vented, small car", 30, 0.38L, 50, 62.3L, 31.5L, 7, 87, 20, 0, 0 },
    { "vented, small car, 4th-order filter", 30, 0.38L, 50, 62.3L, 31.5L, 7, 87, 20, 4, 23.4L },
    { "vented, 2nd-order filter", 30, 0.38L, 50, 62.3L, 31.5L, 7, 87, 20, 2, 28 },
    { "vented lossless, low limit", 30, 0.38L, 50, 40, 36, Lossless, 59, 6, 0, 0 },
    { "vented lossless, filter above the tuning", 30, 0.38L, 50, 40, 36, Lossless, 59, 6, 4, 40 },
    { "sealed", 30, 0.38L, 50, 30, 0, 7, 74, 20, 0, 0 },
    { "sealed, 4th-order filter", 30, 0.38L, 50, 30, 0, 7, 74, 20, 4, 30 },
};

TEST(InCarF3Test, AgreesWithTheClosedFormsBisected)
{
    for (const TInCarCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const long double expected = BisectedF3(c);
        ASSERT_GT(expected, 10);
        const TF3 f3 = SharedF3(c);
        ASSERT_EQ(f3.Kind, TF3Kind::Found);
        EXPECT_NEAR(static_cast<double>(f3.Frequency / expected), 1, 1e-12);
    }
}

// The filter only takes level away: the F3 with it is never below the one without, and a
// corner far below the F3 leaves it all but where it was (a 2nd-order one at 1 Hz takes
// 6e-5 dB at 16 Hz).
TEST(InCarF3Test, AFilterRaisesTheF3)
{
    for (const TInCarCase &c : Cases) {
        if (c.FilterOrder == 0)
            continue;
        SCOPED_TRACE(c.Name);
        TInCarCase unfiltered = c;
        unfiltered.FilterOrder = 0;
        EXPECT_GT(SharedF3(c).Frequency, SharedF3(unfiltered).Frequency);
        TInCarCase farBelow = c;
        farBelow.FilterHz = 1;
        EXPECT_NEAR(static_cast<double>(SharedF3(farBelow).Frequency),
            static_cast<double>(SharedF3(unfiltered).Frequency), 1e-4);
    }
}

} // namespace

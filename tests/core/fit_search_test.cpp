/*
 * Tests the search for the box with the lowest F3 in the car that fits a given space and keeps to
 * the limits. Each case is typed into a design as text and paired with a request; the search's
 * answer is then held against TCircuitFigures, which scans the circuit over a fine grid, and
 * against TBruteForce, which tries a plain grid of volumes and tunings. Further tests cover the
 * stepwise answer, the naming of the binding limit, missing or wrong input and the sentences shown
 * to the user.
 */
#include "construction/build_plan.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "fit/box_fit_check.h"
#include "fit/fit_answer.h"
#include "fit/fit_inputs.h"
#include "fit/fit_search.h"
#include "response/cabin_gain.h"
#include "response/driver_system.h"
#include "response/f3_search.h"
#include "response/port_to_cut.h"
#include "response/power_figures.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

// One driver and its space, as a user types them.
struct TFitCase {
    // Driver values are kept as text because Fill enters them through the same setters that take
    // typed input.
    const char *Name;
    const char *Vas;
    const char *Fs;
    const char *Qts;
    int SizeIndex; // 0 8″, 1 10″, 2 12″
    int Drivers;
    const char *Sd;
    const char *Xmax;
    const char *Qes;
    const char *Power;
    TFitSpace Space; // outer, mm
    // 0 allows no filter, so a box whose cone would pass Xmax has to be turned down.
    int SubsonicOrder;
    TFitPort Port;
};

// The help's worked example's driver (Vas 50, Fs 30, Qts 0.38, one 10″ in a small car) with
// its extras, and two others unlike it.
const TFitCase Cases[] = {
    { "worked example, filter allowed", "50", "30", "0.38", 1, 1, "480", "12", "0.45", "200",
        { 900, 400, 400 }, 4, TFitPort::Round },
    { "worked example, no filter", "50", "30", "0.38", 1, 1, "480", "12", "0.45", "30",
        { 900, 400, 400 }, 0, TFitPort::Round },
    { "two stiff 12-inch with a slot", "59.47", "44", "0.414", 2, 2, "480", "14", "0.45", "400",
        { 1000, 450, 550 }, 2, TFitPort::Slot },
};

// Named by its name alone, not its bytes, in the test's name.
void PrintTo(const TFitCase &c, std::ostream *out)
{
    *out << c.Name;
}

// Must stay equal to the "2.2" that Fill types, or the brute force would work out its inner volume
// for another wall.
constexpr double Thickness = 22; // mm, the sheet's 2.2 cm

// Sheet fields and extras are separate stores, and the search reads both. Thickness and Re are the
// same for all cases and so are written here.
void Fill(TDesign &design, const TFitCase &c)
{
    TDesignSheet &sheet = design.Sheet();
    // The texts are written with a point, so the sheet is told so before they are entered.
    sheet.SetDecimalSeparator('.');
    for (const auto &[field, text] : { std::pair { EditVas, c.Vas }, { EditFs, c.Fs },
             { EditQts, c.Qts }, { EditThickness, "2.2" } })
        sheet.SetText(field, text);
    sheet.SelectIndex(ComboBoxSize, c.SizeIndex);
    // The list counts from one driver, so two drivers are index 1.
    sheet.SelectIndex(ComboBoxElements, c.Drivers - 1);
    for (const auto &[key, text] : { std::pair { Key::Sd, c.Sd }, { Key::Xmax, c.Xmax },
             { Key::Re, "3.6" }, { Key::Qes, c.Qes }, { Key::AmplifierPower, c.Power } })
        design.Extras().SetText(key, text);
}

// The limits for peak and port air speed, and the slot height, keep the request's defaults.
TFitRequest RequestOf(const TFitCase &c)
{
    TFitRequest request;
    request.Space = c.Space;
    request.SubsonicOrder = c.SubsonicOrder;
    request.Port = c.Port;
    return request;
}

// Values in equal ratios with both ends included: 10 to 1000 in 3 gives 10, 100 and 1000. Needs a
// count of at least 2, since it divides by count - 1.
std::vector<TExtended> LogGrid(TExtended low, TExtended high, int count)
{
    std::vector<TExtended> values;
    for (int i = 0; i < count; ++i)
        values.push_back(low * std::pow(high / low, TExtended(i) / (count - 1)));
    return values;
}

// The circuit's own figures, each over a fine grid and nothing bracketed: the level relative
// to far above the box's resonances, with the filter; the highest excursion from 2 Hz up, the
// static one below; the highest port air speed.
class TCircuitFigures {
public:
    // The reference level comes from the system with its filter taken off, at 100 kHz, so a filter
    // shows up in LevelDb as a loss and doesn't shift the reference.
    TCircuitFigures(const TDriverSystem &system, const TResponseSettings &settings)
        : FModel(system), FPassband(TDriverSystemModel(WithoutFilter(system)).SplAt(1e5L)),
          FCorner(settings.CabinCorner), FLimit(settings.CabinGainLimit)
    {
    }

    TExtended LevelDb(TExtended f) const { return FModel.SplAt(f) - FPassband; }

    TF3 F3InCar() const
    {
        // The cabin's gain is added to the box's level before the search, so the corner found is
        // the one heard in the car, not the box's own.
        return FindF3([this](TExtended f) { return LevelDb(f) + CabinGainDb(FCorner, f, FLimit); },
            ResponseLowHz, ResponseHighHz);
    }

    // The member pointer lets one scan serve both excursion and port air speed. A value the model
    // can't work out stays 0, so the caller must set what it needs, such as PortDiameter.
    TExtended Highest(TExtended TSystemPoint::*value, TExtended low) const
    {
        TExtended highest = 0;
        for (TExtended f = low; f <= ResponseHighHz; f *= FineStep)
            highest = std::max(highest, FModel.At(f).*value);
        return highest;
    }

    TExtended HighestLevelDb(TExtended low) const
    {
        // Starts far below any real level, because the highest level can itself be negative;
        // starting from 0 would hide that.
        TExtended highest = -1000;
        for (TExtended f = low; f <= ResponseHighHz; f *= FineStep)
            highest = std::max(highest, LevelDb(f));
        return highest;
    }

    TExtended HighestExcursion() const
    {
        // Below the scan the excursion is taken as static. The high-pass cuts more the lower the
        // frequency, so its gain at the scan's lower end is the largest it has in that region, and
        // the product covers everything beneath.
        return std::max(Highest(&TSystemPoint::ExcursionMm, LimitSearchLowHz),
            FModel.StaticExcursionMm() * FModel.FilterGain(LimitSearchLowHz));
    }

private:
    // Takes the system by value, so the caller's copy keeps its filter.
    static TDriverSystem WithoutFilter(TDriverSystem system)
    {
        system.Subsonic = {};
        return system;
    }

    static constexpr TExtended FineStep = 1.0072464122237039L; // 1/96 octave
    TDriverSystemModel FModel;
    TExtended FPassband;
    TExtended FCorner;
    TExtended FLimit;
};

// The best box of a plain grid over volume and tuning, each box checked with the full model:
// the power report for the quiet port and the filter, the circuit for the rest, the build's
// plan for the fit. Only the F3 without the filter, which the filter can only raise, spares the
// rest of the work for a box that could not beat the best so far.
class TBruteForce {
public:
    // Design and request are kept by reference and must outlive this object.
    TBruteForce(const TDesign &design, const TFitRequest &request)
        : FDesign(design), FRequest(request), FInputs(ReadFitInputs(design)),
          FSettings(ReadResponseSettings(design)), FCheck(design, request)
    {
    }

    // Gives nothing if no box on the grid passes. The best so far is shared by all the grid
    // points, so the order of checks matters for speed: the cheap F3 bound first, then the peak,
    // then the full check.
    std::optional<TExtended> BestF3(int volumes, int tunings)
    {
        const TDriverSystem &driver = FInputs.System;
        const TExtended vasEff = driver.Drivers * driver.Vas;
        const TFitSpace &space = FRequest.Space;
        // The space less a wall on either side, from mm³ to litres. For 900 × 400 × 400 that is
        // 856 · 356 · 356 / 1e6 = 108.5 l. All three sides must be given.
        const TExtended inside = (*space.Width - 2 * Thickness) * (*space.Height - 2 * Thickness) *
            (*space.Depth - 2 * Thickness) / 1e6L;
        std::optional<TExtended> best;
        // Volumes run from a twentieth of the drivers' joint Vas to four times it, or to what the
        // walls enclose if that is less. With Vas 50 and 108.5 l inside, that is 2.5 to 108.5 l.
        for (const TExtended vb : LogGrid(vasEff / 20, std::min(inside, 4 * vasEff), volumes))
            for (const TExtended fb : LogGrid(ResponseLowHz, 3 * driver.Fs, tunings)) {
                TDriverSystem system = driver;
                system.Vb = vb;
                system.Fb = fb;
                const TCircuitFigures unfiltered(system, FSettings);
                const TExtended bound = unfiltered.F3InCar().Frequency;
                if (best && bound >= *best)
                    continue;
                // The peak is judged without the filter, just as the main test judges the search's
                // own box.
                if (unfiltered.HighestLevelDb(ResponseLowHz) > FRequest.Limits.PeakDb)
                    continue;
                const std::optional<TExtended> f3 = F3IfItFits(system);
                if (f3 && (!best || *f3 < *best))
                    best = f3;
            }
        return best;
    }

private:
    // Takes a copy, since the filter the box turns out to need is written into it. Returns the F3
    // in the car with that filter, or nothing if any check fails.
    std::optional<TExtended> F3IfItFits(TDriverSystem system) const
    {
        // The report is given the curves for 1 W beside the system at its real power.
        TDriverSystem perWatt = system;
        perWatt.Power = 1;
        // An order of 0 is replaced by 4 only so that the report has a filter to work with; the
        // request's own order is what decides below.
        const TPowerReport report = ComputePowerReport(
            { system, FInputs.Xmax, std::nullopt,
                FRequest.SubsonicOrder ? FRequest.SubsonicOrder : 4, CabinOf(FSettings) },
            ResponseGrid(), TDriverSystemModel(perWatt).Along(ResponseGrid()),
            std::vector<TExtended>(ResponseGrid().size(), 0), '.');
        const TPowerFigures &figures = report.Figures;
        // Rounded up to a tenth, 7.23 to 7.3, because a narrower port would push the air speed
        // over the limit.
        const TExtended diameter = std::ceil(*figures.MinPortDiameter * 10) / 10;
        TPortShape port = RoundPortShape(diameter);
        if (FRequest.Port == TFitPort::Slot) {
            const TExtended area = PortArea(port);
            // No flatter than 8 to 1: the gap grows to √(area/8) where the request's is less.
            const TExtended gap =
                std::max(FRequest.SlotHeight, std::ceil(std::sqrt(area / 8) * 10) / 10);
            // The width is rounded up too, so the slot has no less area than the round port. For
            // an area of 100 and a small requested gap, √12.5 = 3.54 gives a gap of 3.6 and a
            // width of 27.8, a ratio of 7.7.
            port = SlotPortShape(std::ceil(area / gap * 10) / 10, gap);
        }
        // Some ports can't be cut to any length that gives this tuning in this volume.
        if (!PortToCut(port, system.Fb, system.Vb).Tunes)
            return std::nullopt;
        // No bands over Xmax means the cone is within its travel unaided, and the box goes on
        // without a filter, even where one is allowed.
        if (!figures.XmaxBands.empty()) {
            // The cone needs help here: the box is lost if no filter is allowed or if no finite
            // corner is enough.
            if (FRequest.SubsonicOrder == 0 || !std::isfinite(*figures.SubsonicForXmaxHz))
                return std::nullopt;
            // The corner is rounded up, 18.51 to 18.6 Hz, since a higher corner takes more off the
            // excursion.
            system.Subsonic = { FRequest.SubsonicOrder,
                std::ceil(*figures.SubsonicForXmaxHz * 10) / 10 };
        }
        if (!FCheck.Ported(system.Vb, system.Fb, port))
            return std::nullopt;
        return TCircuitFigures(system, FSettings).F3InCar().Frequency;
    }

    const TDesign &FDesign;
    const TFitRequest &FRequest;
    TFitInputs FInputs;
    TResponseSettings FSettings;
    TBoxFitCheck FCheck;
};

// GoogleTest builds a new fixture for each test and each case, so a test may change Design or
// Request without touching another.
class FitSearchTest : public testing::TestWithParam<TFitCase> {
protected:
    FitSearchTest()
    {
        Fill(Design, GetParam());
        Request = RequestOf(GetParam());
    }

    TDesign Design;
    TFitRequest Request;
};

// The chosen box meets every limit by the circuit's own figures over a fine grid, and no box
// of a fine plain grid is more than 0.5 Hz lower.
TEST_P(FitSearchTest, AgreesWithABruteForceSearchAndMeetsEveryLimit)
{
    const TFitInputs inputs = ReadFitInputs(Design);
    ASSERT_EQ(inputs.Problem, "");
    const TFitSearch search = SearchPorted(Design, inputs, Request);
    ASSERT_TRUE(search.Best);
    // Guards against a search that hits on a good box after looking at only a few.
    EXPECT_GE(search.Candidates, 10000);
    const TFitBox &box = *search.Best;

    TDriverSystem system = inputs.System;
    system.Vb = box.NetVolume;
    system.Fb = box.Tuning;
    // The circuit takes a diameter, so a slot is entered as the round port it equals.
    system.PortDiameter = EquivalentDiameter(box.Port);
    const TResponseSettings settings = ReadResponseSettings(Design);
    const TCircuitFigures unfiltered(system, settings);
    EXPECT_LE(unfiltered.HighestLevelDb(ResponseLowHz), Request.Limits.PeakDb + 1e-9);
    // Peak and air speed are checked before the filter is set below. The filter only lowers the
    // drive, so this is the harsher test of the two.
    EXPECT_LE(unfiltered.Highest(&TSystemPoint::PortVelocity, 1), Request.Limits.PortVelocity);
    system.Subsonic = box.Subsonic;
    if (Request.SubsonicOrder == 0) {
        EXPECT_EQ(box.Subsonic.Order, 0);
    }
    const TCircuitFigures filtered(system, settings);
    // Xmax is read straight from the case's text, apart from the search's own reading of it.
    EXPECT_LE(filtered.HighestExcursion(), std::stod(GetParam().Xmax));
    EXPECT_NEAR(static_cast<double>(box.F3InCar.Frequency),
        static_cast<double>(filtered.F3InCar().Frequency), 0.05);

    EXPECT_EQ(box.Plan.Problem, "");
    for (const TCheck &check : box.Plan.Checks)
        EXPECT_TRUE(check.Passed) << check.Text;
    // The 1e-6 allows for rounding in the plan's sums, not for a box that is too large.
    EXPECT_LE(box.Plan.Outer.Width, *Request.Space.Width + 1e-6);
    EXPECT_LE(box.Plan.Outer.Height, *Request.Space.Height + 1e-6);
    EXPECT_LE(box.Plan.Outer.Depth, *Request.Space.Depth + 1e-6);
    // The cut length may be longer than the one the tuning asks for, but not shorter.
    EXPECT_GE(box.Cut.Length, PortToCut(box.Port, box.Tuning, box.NetVolume).Length);

    const std::optional<TExtended> brute = TBruteForce(Design, Request).BestF3(60, 120);
    ASSERT_TRUE(brute);
    // 60 volumes by 120 tunings make 7200 boxes. The tolerance works both ways: a search that
    // misses a better box fails, and so does one that claims an F3 the plain grid can't come near.
    EXPECT_NEAR(static_cast<double>(box.F3InCar.Frequency), static_cast<double>(*brute), 0.5);
}

// Loosening any limit never raises the best F3 (within the tie and the grid's step), and
// loosening the one named as binding lowers it.
TEST_P(FitSearchTest, ALooserLimitMovesTheAnswerDown)
{
    const TFitInputs inputs = ReadFitInputs(Design);
    const TFitSearch base = SearchPorted(Design, inputs, Request);
    ASSERT_TRUE(base.Best);
    for (const TFitLimit limit : PortedLimits()) {
        SCOPED_TRACE(FitLimitName(limit));
        const std::optional<TFitRequest> looser = Loosened(Request, limit);
        ASSERT_TRUE(looser);
        const TFitSearch loosened = SearchPorted(Design, inputs, *looser);
        ASSERT_TRUE(loosened.Best);
        // The 0.1 Hz is the room left for ties and grid steps; a looser limit may land on a
        // slightly different box.
        EXPECT_LE(loosened.Best->F3InCar.Frequency, base.Best->F3InCar.Frequency + 0.1L);
    }
    const TFitAnswer answer = AnswerFit(Design, Request);
    // No binding limit is a valid outcome, and then there is nothing to loosen.
    if (answer.PortedBinding.Limit) {
        const TFitSearch loosened =
            SearchPorted(Design, inputs, *Loosened(Request, *answer.PortedBinding.Limit));
        EXPECT_LT(loosened.Best->F3InCar.Frequency, base.Best->F3InCar.Frequency);
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, FitSearchTest, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<TFitCase> &param) {
        // Test names may hold only letters, digits and underscores, so "worked example, no filter"
        // becomes "worked_example__no_filter". Case names must still differ after this.
        std::string name = param.param.Name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The window shows each part as it comes: the ported box first, the sealed one next, what binds
// last; all of it as the answer at once gives it.
TEST(FitAnswerTest, StepsGiveThePortedBoxFirstAndWhatBindsLast)
{
    TDesign design;
    Fill(design, Cases[0]);
    const TFitRequest request = RequestOf(Cases[0]);
    TFitAnswerSteps steps(design, request);
    // Constructing the steps does no search yet; the first Step brings the ported box.
    EXPECT_FALSE(steps.HasPorted());
    steps.Step();
    EXPECT_TRUE(steps.HasPorted());
    EXPECT_TRUE(steps.Answer().Ported.Best);
    EXPECT_FALSE(steps.HasSealed());
    steps.Step();
    EXPECT_TRUE(steps.HasSealed());
    EXPECT_FALSE(steps.KnowsPortedBinding());
    int left = 0;
    for (; !steps.Done(); ++left)
        steps.Step();
    // A coarse base and one loosened search per limit, then the verdict, for either kind.
    EXPECT_EQ(left, (1 + 4 + 1) + (1 + 3 + 1));
    EXPECT_TRUE(steps.KnowsPortedBinding());
    EXPECT_TRUE(steps.KnowsSealedBinding());
    const TFitAnswer whole = AnswerFit(design, request);
    // Exact equality, as both ways must run the same searches and not merely come close.
    EXPECT_EQ(steps.Answer().Ported.Best->NetVolume, whole.Ported.Best->NetVolume);
    EXPECT_EQ(steps.Answer().PortedBinding.Limit, whole.PortedBinding.Limit);
    EXPECT_EQ(steps.Answer().SealedBinding.GainHz, whole.SealedBinding.GainHz);
}

TEST(FitAnswerTest, ASpaceTooSmallForAnyBoxSaysSo)
{
    TDesign design;
    Fill(design, Cases[0]);
    TFitRequest request = RequestOf(Cases[0]);
    // With 22 mm walls a 250 mm cube leaves 206³ mm³, under 9 litres, for a 10-inch driver.
    request.Space = { 250, 250, 250 };
    const TFitAnswer answer = AnswerFit(design, request);
    // Finding no box is a result, not a problem with the input, so Problem stays empty.
    EXPECT_EQ(answer.Problem, "");
    EXPECT_FALSE(answer.Ported.Best);
    EXPECT_FALSE(answer.Sealed.Best);
    EXPECT_TRUE(answer.Ported.TradeOff.empty());
    EXPECT_EQ(FitBoxLine("Ported", answer.Ported.Best, '.'),
        "Ported: no box fits the space within the limits");
}

// Without a value the search needs, it says which, as the response window does.
TEST(FitAnswerTest, NamesTheValueItNeeds)
{
    struct TMissing {
        std::string_view Key;
        const char *Text;
        const char *Sentence;
    };
    // The last two rows hold text that is present but wrong. Qes must exceed Qts because 1/Qts =
    // 1/Qes + 1/Qms; 0.3 against 0.38 would need a negative Qms.
    const TMissing rows[] = {
        { Key::Sd, "", "Enter Sd to fit the space" },
        { Key::Xmax, "", "Enter Xmax to fit the space" },
        { Key::Qes, "", "Enter Qes to fit the space" },
        { Key::AmplifierPower, "", "Enter the amplifier power to fit the space" },
        { Key::Xmax, "12x",
            "Correct Xmax to check the cone against it: '12x' is not a valid floating point "
            "value" },
        { Key::Qes, "0.3", "Qes must be above Qts (0.38) to fit the space" },
    };
    for (const TMissing &row : rows) {
        SCOPED_TRACE(row.Sentence);
        // A new design per row, so only one value is wrong at a time.
        TDesign design;
        Fill(design, Cases[0]);
        design.Extras().SetText(row.Key, row.Text);
        EXPECT_EQ(ReadFitInputs(design).Problem, row.Sentence);
        // The answer must pass on the reader's sentence unchanged.
        EXPECT_EQ(AnswerFit(design, RequestOf(Cases[0])).Problem, row.Sentence);
    }
    TDesign design;
    Fill(design, Cases[0]);
    // Fs is a sheet field and not an extra, so it can't be a row of the table.
    design.Sheet().SetText(EditFs, "");
    EXPECT_EQ(ReadFitInputs(design).Problem, "Enter Fs to fit the space");
}

TEST(FitAnswerTest, SentencesNameTheBindingLimitAndTheBoxes)
{
    TFitRequest request;
    request.Space = { 900, 400, 400 };
    EXPECT_EQ(BindingSentence(request, { TFitLimit::Space, 2.14L }, '.'),
        "Bound by the space: a 10 % deeper space gives F3 2.1 Hz lower");
    // Loosening by a tenth: 18.7 is 1.1 times 17. The comma must reach both numbers in the
    // sentence.
    EXPECT_EQ(BindingSentence(request, { TFitLimit::PortAirSpeed, 0.5L }, ','),
        "Bound by port air speed: 18,7 m/s of port air gives F3 0,5 Hz lower");
    EXPECT_EQ(BindingSentence(request, { TFitLimit::Peak, 1 }, '.'),
        "Bound by the peak: a peak of up to 2.0 dB gives F3 1.0 Hz lower");
    EXPECT_EQ(BindingSentence(request, {}, '.'),
        "No limit binds: loosening any by a tenth gives no lower F3");
    // With no depth given, the width is the side that gets loosened.
    request.Space.Depth.reset();
    EXPECT_EQ(LooseningText(request, TFitLimit::Space, '.'), "a 10 % wider space");
    request.Space = {};
    // With no side given the space is not a limit, and there is nothing to loosen.
    EXPECT_FALSE(Loosened(request, TFitLimit::Space));

    // The binding limit is the one whose loosening gains most, if any gains a tie's worth.
    EXPECT_EQ(BindingOf(20, { { TFitLimit::Space, 19 }, { TFitLimit::Peak, 18.5L } }).Limit,
        TFitLimit::Peak);
    // A gain of 0.01 Hz is less than a tie, and a limit with no F3 counts for nothing, so none
    // binds.
    EXPECT_FALSE(BindingOf(20, { { TFitLimit::Space, 19.99L }, { TFitLimit::Peak, {} } }).Limit);

    // The figures have a second decimal so that the lines show rounding both ways: 62.34 to 62.3
    // and 31.46 to 31.5.
    TFitBox box;
    box.NetVolume = 62.34L;
    box.Tuning = 31.46L;
    box.F3InCar = { TF3Kind::Found, 24.06L };
    box.SplInCarAt30Hz = 128.43L;
    EXPECT_EQ(FitBoxLine("Ported", box, '.'),
        "Ported: 62.3 l net, tuned to 31.5 Hz, F3 in the car 24.1 Hz, 128.4 dB at 30 Hz in the "
        "car");
    box.Subsonic = { 4, 23.4L };
    EXPECT_EQ(FitBoxLine("Ported", box, '.'),
        "Ported: 62.3 l net, tuned to 31.5 Hz, F3 in the car 24.1 Hz with its subsonic filter at "
        "23.4 Hz, 128.4 dB at 30 Hz in the car");
    box.Subsonic = {};
    // With a tuning of 0 the line has no tuning part. An F3 below the range is worded as a bound
    // and not as a found value.
    box.Tuning = 0;
    box.F3InCar = { TF3Kind::BelowRange, 10 };
    EXPECT_EQ(FitBoxLine("Sealed", box, ','),
        "Sealed: 62,3 l net, F3 in the car below 10 Hz, 128,4 dB at 30 Hz in the car");
}

} // namespace

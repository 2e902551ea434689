/*
 * Runs the fit as a queue of small steps and words the outcome. The constructor queues the full
 * ported and sealed searches, then for each kind a coarse base search, one coarse search per
 * loosened limit and a comparison that names the binding limit. The steps of both kinds share
 * FCoarseF3 and FLoosened, so they give right results only in the order queued. The text functions
 * turn the boxes and bindings into sentences, repeating the same loosening factors the searches
 * used.
 */
#include "fit/fit_answer.h"

#include "response/response_texts.h"
#include "response/sealed_response.h"

#include <algorithm>

namespace {

constexpr double Loosening = 1.1;
// Added rather than multiplied, as decibels are already logarithmic.
constexpr TExtended PeakLooseningDb = 1;

std::string Fixed(TExtended value, int decimals, char separator)
{
    return FormatFixed(value, decimals, separator);
}

// Which side of the space the loosening lengthens; none with every side open.
std::optional<double> TFitSpace::*LoosenedSide(const TFitSpace &space)
{
    // A pointer to member lets Loosened change that side in its copy while LooseningText only
    // compares which side it is. Both must agree, so the order of preference lives here alone.
    if (space.Depth)
        return &TFitSpace::Depth;
    if (space.Width)
        return &TFitSpace::Width;
    if (space.Height)
        return &TFitSpace::Height;
    return nullptr;
}

} // namespace

std::string FitLimitName(TFitLimit limit)
{
    switch (limit) {
    case TFitLimit::Space:
        return "the space";
    case TFitLimit::PortAirSpeed:
        return "port air speed";
    case TFitLimit::ConeExcursion:
        return "cone excursion";
    case TFitLimit::Peak:
        return "the peak";
    }
    return {};
}

std::optional<TFitRequest> Loosened(const TFitRequest &request, TFitLimit limit)
{
    TFitRequest loosened = request;
    switch (limit) {
    case TFitLimit::Space: {
        const auto side = LoosenedSide(request.Space);
        // With no side to lengthen, AddBindingSteps queues no search for the space.
        if (!side)
            return std::nullopt;
        // LoosenedSide returns only a side that is set, so the dereference holds: 400 mm becomes
        // 440 mm.
        loosened.Space.*side = *(request.Space.*side) * Loosening;
        break;
    }
    case TFitLimit::PortAirSpeed:
        loosened.Limits.PortVelocity *= Loosening;
        break;
    case TFitLimit::ConeExcursion:
        loosened.Limits.XmaxScale *= Loosening;
        break;
    case TFitLimit::Peak:
        loosened.Limits.PeakDb += PeakLooseningDb;
        break;
    }
    return loosened;
}

std::string LooseningText(const TFitRequest &request, TFitLimit limit, char separator)
{
    switch (limit) {
    case TFitLimit::Space: {
        // Asked for the space only when a side is set, since otherwise the space had no loosened
        // search and cannot bind.
        const auto side = LoosenedSide(request.Space);
        if (side == &TFitSpace::Depth)
            return "a 10 % deeper space";
        return side == &TFitSpace::Width ? "a 10 % wider space" : "a 10 % taller space";
    }
    case TFitLimit::PortAirSpeed:
        // The request passed in is the original one, so the factor is applied again here: 17 m/s
        // reads as 18.7.
        return Fixed(request.Limits.PortVelocity * Loosening, 1, separator) + " m/s of port air";
    case TFitLimit::ConeExcursion:
        return "10 % more Xmax";
    case TFitLimit::Peak:
        return "a peak of up to " + Fixed(request.Limits.PeakDb + PeakLooseningDb, 1, separator) +
            " dB";
    }
    return {};
}

std::vector<TFitLimit> PortedLimits()
{
    using enum TFitLimit;
    return { Space, PortAirSpeed, ConeExcursion, Peak };
}

std::vector<TFitLimit> SealedLimits()
{
    using enum TFitLimit;
    // A sealed box has no port, so air speed is left out. The order counts in both lists: on equal
    // gains BindingOf keeps the earlier limit.
    return { Space, ConeExcursion, Peak };
}

TFitBinding BindingOf(std::optional<TExtended> baseF3, const std::vector<TLoosened> &loosened)
{
    TFitBinding binding;
    // Without a base F3 there is nothing to measure a gain against.
    if (!baseF3)
        return binding;
    for (const TLoosened &one : loosened) {
        if (!one.F3InCar)
            continue;
        // Positive when loosening lowers F3: from 30 Hz, results of 28 and 27.5 Hz gain 2 and 2.5
        // Hz, and the second binds if 2.5 reaches FitF3TieHz.
        const TExtended gain = *baseF3 - *one.F3InCar;
        if (gain >= FitF3TieHz && gain > binding.GainHz)
            binding = { one.Limit, gain };
    }
    return binding;
}

std::string BindingSentence(const TFitRequest &request, const TFitBinding &binding, char separator)
{
    if (!binding.Limit)
        return "No limit binds: loosening any by a tenth gives no lower F3";
    return "Bound by " + FitLimitName(*binding.Limit) + ": " +
        LooseningText(request, *binding.Limit, separator) + " gives F3 " +
        Fixed(binding.GainHz, 1, separator) + " Hz lower";
}

std::string FitBoxLine(const std::string &kind, const std::optional<TFitBox> &box, char separator)
{
    if (!box)
        return kind + ": no box fits the space within the limits";
    std::string line = kind + ": " + Fixed(box->NetVolume, 1, separator) + " l net";
    if (box->Tuning > 0)
        line += ", tuned to " + Fixed(box->Tuning, 1, separator) + " Hz";
    // F3Figure instead of Fixed, because an F3 beyond the range is worded rather than given as a
    // number.
    line += ", F3 in the car " + F3Figure(box->F3InCar, separator);
    if (box->Subsonic.Order != 0)
        line +=
            " with its subsonic filter at " + Fixed(box->Subsonic.Frequency, 1, separator) + " Hz";
    // The frequency shown comes from the constant at which the ported search works out this level,
    // so the two stay in step.
    return line + ", " + Fixed(box->SplInCarAt30Hz, 1, separator) + " dB at " +
        Fixed(SealedSplHz, 0, separator) + " Hz in the car";
}

// Reads the inputs once for all searches. A problem leaves the queue empty, so Done() is true at
// once. The queued steps capture this, so the object must stay where it was built; a copy's steps
// would still work on the original.
TFitAnswerSteps::TFitAnswerSteps(const TDesign &design, const TFitRequest &request)
    : FDesign(design), FRequest(request), FInputs(ReadFitInputs(design))
{
    FAnswer.Problem = FInputs.Problem;
    if (!FAnswer.Problem.empty())
        return;
    // HasPorted and HasSealed judge by FNext alone, so these two must stay first and in this
    // order.
    FSteps.push_back([this] { FAnswer.Ported = SearchPorted(FDesign, FInputs, FRequest); });
    FSteps.push_back([this] { FAnswer.Sealed = SearchSealed(FDesign, FInputs, FRequest); });
    AddBindingSteps(PortedLimits(), true);
    AddBindingSteps(SealedLimits(), false);
}

void TFitAnswerSteps::AddBindingSteps(const std::vector<TFitLimit> &limits, bool ported)
{
    // The base uses the coarse grid too: measured against the refined search, a gain could come
    // from the grid instead of the limit. The later steps copy this lambda, as it is gone by the
    // time they run.
    const auto f3Of = [this, ported](const TFitRequest &asked) -> std::optional<TExtended> {
        const TFitSearch found = ported ? SearchPorted(FDesign, FInputs, asked, CoarseFitGrid)
                                        : SearchSealed(FDesign, FInputs, asked, CoarseFitGrid);
        if (!found.Best)
            return std::nullopt;
        return found.Best->F3InCar.Frequency;
    };
    FSteps.push_back([this, f3Of] {
        FCoarseF3 = f3Of(FRequest);
        // Clears what the other kind of box left behind.
        FLoosened.clear();
    });
    // The requests are loosened while queuing, so the number of steps is fixed from the start: 13
    // with a side set, 11 with all open.
    for (const TFitLimit limit : limits)
        if (const std::optional<TFitRequest> looser = Loosened(FRequest, limit))
            FSteps.push_back([this, f3Of, limit, looser] {
                FLoosened.push_back({ limit, f3Of(*looser) });
            });
    FSteps.push_back([this, ported] {
        (ported ? FAnswer.PortedBinding : FAnswer.SealedBinding) = BindingOf(FCoarseF3, FLoosened);
        (ported ? FPortedBindingKnown : FSealedBindingKnown) = true;
    });
}

void TFitAnswerSteps::Step()
{
    // FNext moves on before the step runs, so a step that throws is not tried again.
    if (!Done())
        FSteps[FNext++]();
}

TFitAnswer AnswerFit(const TDesign &design, const TFitRequest &request)
{
    TFitAnswerSteps steps(design, request);
    while (!steps.Done())
        steps.Step();
    // Returns a copy, as the steps holding the answer end with this function.
    return steps.Answer();
}

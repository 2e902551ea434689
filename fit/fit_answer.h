#pragma once

#include "fit/fit_inputs.h"
#include "fit/fit_request.h"
#include "fit/fit_search.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TDesign;

// The limits a box can meet first, as the answer names them.
enum class TFitLimit { Space, PortAirSpeed, ConeExcursion, Peak };

// The name the answer gives a limit: "the space", "port air speed", "cone excursion", "the peak".
std::string FitLimitName(TFitLimit limit);

// The request with one limit loosened by about a tenth: the space 10 % deeper (or, with its
// depth open, wider, else taller), the air 10 % faster, Xmax 10 % larger, the peak 1 dB higher.
// None for the space when every side is open.
std::optional<TFitRequest> Loosened(const TFitRequest &request, TFitLimit limit);
// "a 10 % deeper space", "18.7 m/s of port air", "10 % more Xmax", "a peak of up to 2.0 dB".
std::string LooseningText(const TFitRequest &request, TFitLimit limit, char separator);

// The limits loosened to see which binds: the ported box's four, the sealed box's three.
std::vector<TFitLimit> PortedLimits();
std::vector<TFitLimit> SealedLimits();

// What loosening one limit gave: the best F3 of the coarse search with it loosened.
struct TLoosened {
    TFitLimit Limit;
    std::optional<TExtended> F3InCar; // Hz; none: still no box
};

// The limit that binds: the one whose loosening lowers the in-car F3 the most, against the
// coarse search without loosening (baseF3); none when none lowers it by FitF3TieHz or more.
struct TFitBinding {
    std::optional<TFitLimit> Limit;
    TExtended GainHz = 0;
};
TFitBinding BindingOf(std::optional<TExtended> baseF3, const std::vector<TLoosened> &loosened);

// "Bound by the space: a 10 % deeper space gives F3 2.1 Hz lower"; "No limit binds: loosening
// any by a tenth gives no lower F3".
std::string BindingSentence(const TFitRequest &request, const TFitBinding &binding, char separator);

// One line for a box: "Ported: 62.3 l net, tuned to 31.5 Hz, F3 in the car 24.1 Hz, 128.4 dB at
// 30 Hz in the car"; "..., F3 in the car 26.0 Hz with its subsonic filter at 23.4 Hz, ..." where
// the box needs one, the F3 then the filtered one, as the response window gives it after "Use
// this box"; "Sealed: ...", without the tuning; "F3 in the car below 10 Hz" when it lies beyond
// the range; "Ported: no box fits the space within the limits" without one.
std::string FitBoxLine(const std::string &kind, const std::optional<TFitBox> &box, char separator);

// Everything the answer gives: the boxes, then what binds each.
struct TFitAnswer {
    std::string Problem; // a value the search needs; nothing else is set then
    TFitSearch Ported;
    TFitSearch Sealed;
    TFitBinding PortedBinding;
    TFitBinding SealedBinding;
};

// The answer one search at a time, the ported box first and what binds last, so that a window
// can handle the events waiting between them. The design must outlive the steps and stay as it
// is meanwhile.
class TFitAnswerSteps {
public:
    TFitAnswerSteps(const TDesign &design, const TFitRequest &request);

    bool Done() const { return FNext >= FSteps.size(); }
    void Step(); // the next search; nothing once done
    const TFitAnswer &Answer() const { return FAnswer; }
    bool HasPorted() const { return FNext > 0; }
    bool HasSealed() const { return FNext > 1; }
    bool KnowsPortedBinding() const { return FPortedBindingKnown; }
    bool KnowsSealedBinding() const { return FSealedBindingKnown; }

private:
    // Steps that loosen each limit on the coarse grid and then tell which binds.
    void AddBindingSteps(const std::vector<TFitLimit> &limits, bool ported);

    const TDesign &FDesign;
    TFitRequest FRequest;
    TFitInputs FInputs;
    TFitAnswer FAnswer;
    std::vector<std::function<void()>> FSteps;
    std::size_t FNext = 0;
    std::optional<TExtended> FCoarseF3;
    std::vector<TLoosened> FLoosened;
    bool FPortedBindingKnown = false;
    bool FSealedBindingKnown = false;
};

// The whole answer at once, as the tests and the benchmark ask it.
TFitAnswer AnswerFit(const TDesign &design, const TFitRequest &request);

// The coarse grid the loosened searches and their base use.
inline constexpr TFitGrid CoarseFitGrid { FitVolumeSteps / 2, FitTuningSteps / 2, false };

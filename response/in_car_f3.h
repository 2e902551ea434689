#pragma once

#include "response/cabin.h"
#include "response/driver_system.h"
#include "response/f3_search.h"
#include "response/response_model.h"
#include "sheet/extended.h"

#include <cmath>

// Whether a level is below -3 dB, told by its power ratio, and by levelDb() only near the edge:
// the logarithm in the extended type would be most of an F3 search's time. The ratio and the
// level come from the same numbers within a few units of the last of 64 bits (1e-18): a ratio
// off the edge by 1e-12 of itself is off in dB by 4e-12, on the same side, so the answer is the
// one the level in dB, as the curves show it, gives.
template<typename TLevelDb> bool IsDownByRatio(TExtended powerRatio, const TLevelDb &levelDb)
{
    constexpr TExtended Edge = 0.501187233627272285115L; // 10^-0.3
    constexpr TExtended Margin = 1e-12L;
    constexpr TExtended ClearlyUp = Edge * (1 + Margin);
    constexpr TExtended ClearlyDown = Edge * (1 - Margin);
    if (powerRatio > ClearlyUp)
        return false;
    if (powerRatio < ClearlyDown)
        return true;
    return IsThreeDbDown(levelDb());
}

// The in-car F3 every window shows: of a box whose level is powerRatio(f) (|G|², relative to
// its passband; vented or sealed), the cabin's gain and the subsonic filter's (Order 0: none)
// added, over ResponseLowHz..ResponseHighHz. A template: it is asked many times a search.
template<typename TPowerRatio>
TF3 InCarF3(const TPowerRatio &powerRatio, const TCabin &cabin, const TSubsonicFilter &filter)
{
    const auto down = [&](TExtended f) {
        const TExtended level = powerRatio(f);
        const TExtended filterGain2 = filter.Order == 0 ? 1 : SubsonicGain2(filter, f);
        return IsDownByRatio(level * cabin.Ratio(f) * filterGain2, [&] {
            const TExtended db = 10 * std::log10(level) + cabin.Db(f);
            return filter.Order == 0 ? db : db + 10 * std::log10(filterGain2);
        });
    };
    return FindF3Where(down, ResponseLowHz, ResponseHighHz);
}

#pragma once

#include "fit/fit_request.h"
#include "fit/fit_search.h"

#include <string>
#include <vector>

class TDesign;

// The design as "Use this box" found it: every field's text, list selection and lock and every
// extra value, for "Back to my box".
struct TDesignSnapshot {
    std::vector<std::string> Texts; // by field, SheetFields' order
    std::vector<int> Selected; // the lists' selections, -1 for an edit
    std::vector<bool> Locked;
    std::vector<std::string> Extras; // by DesignExtraKeys' order

    bool operator==(const TDesignSnapshot &) const = default;
};

TDesignSnapshot TakeSnapshot(const TDesign &design);
// Puts every text, selection, lock and extra value back as they were.
void RestoreSnapshot(TDesign &design, const TDesignSnapshot &snapshot);

// Writes the box into the design: the net volume and the tuning, both locked, then the sheet's
// own cascade for the rest (Recalc), with a round port's diameter; the build window's port type,
// slot and the outer sides the box was planned with; the subsonic filter it needs, or none.
// The length to cut is the build window's own, for that tuning.
void UseFitBox(TDesign &design, const TFitBox &box, const TFitRequest &request);

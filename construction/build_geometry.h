#pragma once

#include "construction/box_size.h"
#include "construction/cut_list.h"
#include "construction/slot_port.h"
#include "response/unit_texts.h"

#include <optional>
#include <string>
#include <vector>

// What cannot be cut among the panels, in one sentence, or empty: a panel of no size or a
// negative one, or one that does not lie within the box's outside (its length beyond the longest
// outer side, or its width beyond the next):
//   "The slot wall would be 0.0 × 564.0 mm (0 × 22 3/16"): this box cannot be built as drawn"
std::string PanelProblem(
    const std::vector<TPanel> &panels, const TBoxSize &outer, const TUnitChoice &units);

// Why the slot does not fit the box, in one sentence naming the nearest slot that does: the
// widest narrower one at the same height (fittingWidth, mm), or, without one, a bigger box:
//   "A slot of 30.0 × 5.0 cm (11 13/16 × 1 15/16"), 96.3 cm (37 15/16") long, does not fit this
//    box even folded once up the back: a slot 21.4 cm (8 7/16") wide fits, or choose a bigger box"
std::string SlotMisfitSentence(const TSlotPort &slot, const TBoxSize &inner,
    std::optional<double> fittingWidth, const TUnitChoice &units);

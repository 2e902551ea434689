#pragma once

#include "construction/box_size.h"
#include "construction/cut_list.h"
#include "construction/slot_port.h"

#include <optional>
#include <string>
#include <vector>

// What cannot be cut among the panels, in one sentence, or empty: a panel of no size or a
// negative one, or one that does not lie within the box's outside (its length beyond the longest
// outer side, or its width beyond the next):
//   "The slot wall would be 0.0 × 564.0 mm: this box cannot be built as drawn"
std::string PanelProblem(const std::vector<TPanel> &panels, const TBoxSize &outer, char separator);

// Why the slot does not fit the box, in one sentence naming the nearest slot that does: the
// widest narrower one at the same height (fittingWidth, mm), or, without one, a bigger box:
//   "A slot of 30.0 × 5.0 cm, 96.3 cm long, does not fit this box even folded once up the back:
//    a slot 21.4 cm wide fits, or choose a bigger box"
std::string SlotMisfitSentence(const TSlotPort &slot, const TBoxSize &inner,
    std::optional<double> fittingWidth, char separator);

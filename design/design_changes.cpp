#include "design/design_changes.h"

#include "design/design.h"
#include "design/design_extra_keys.h"
#include "sheet/design_sheet.h"
#include "sheet/field.h"

#include <string_view>

namespace {

// The sixteen texts, the extra values in key order, then the unknown lines: the first two have
// a fixed count, so two designs give equal states only when each part is equal.
std::vector<std::string> StateOf(const TDesign &design)
{
    std::vector<std::string> state;
    for (const TFieldInfo &info : SheetFields())
        state.push_back(design.Sheet().Text(info.Field));
    for (std::string_view key : DesignExtraKeys())
        state.push_back(design.Extras().Text(key));
    const std::vector<std::string> &unknown = design.Extras().UnknownLines();
    state.insert(state.end(), unknown.begin(), unknown.end());
    return state;
}

} // namespace

TDesignChanges::TDesignChanges(const TDesign &design) : FDesign(design), FUnchanged(StateOf(design))
{
}

void TDesignChanges::MarkUnchanged()
{
    FUnchanged = StateOf(FDesign);
}

bool TDesignChanges::HasChanged() const
{
    return StateOf(FDesign) != FUnchanged;
}

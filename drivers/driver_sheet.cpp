/*
 * Copies driver texts into a TDesignSheet and back, with one table pairing edits and text members
 * for both directions. Going in, the size is chosen first, then the edits are written, and their
 * leave handlers run last. Coming back, the whole name edit becomes the model and Maker stays
 * empty.
 */
#include "drivers/driver_sheet.h"

#include "sheet/design_sheet.h"
#include "sheet/field_handlers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using enum TField;

// The sheet's edits a driver fills, with where their texts are.
struct TDriverEdit {
    TField Field;
    std::string TDriverTexts::*Text;
};

constexpr std::array<TDriverEdit, 4> DriverEdits { {
    { EditVas, &TDriverTexts::Vas },
    { EditFs, &TDriverTexts::Fs },
    { EditQts, &TDriverTexts::Qts },
    { EditSpeakerVolume, &TDriverTexts::Volume },
} };

} // namespace

void TakeDriverIntoSheet(const TDriverTexts &driver, TDesignSheet &sheet)
{
    const std::span<const std::string_view> sizes = ListItems(ComboBoxSize);
    // A size that is not exactly an item's text selects nothing and runs no handler.
    if (const auto size = std::ranges::find(sizes, driver.Size); size != sizes.end()) {
        sheet.SelectIndex(ComboBoxSize, static_cast<int>(size - sizes.begin()));
        // Runs before the edits are written, so that a volume the driver has replaces the typical
        // one this brings.
        RunChooseHandler(sheet, ComboBoxSize);
    }

    const std::string name = DriverName(driver.Maker, driver.Model);
    if (!name.empty() && !sheet.IsLocked(EditName))
        sheet.SetText(EditName, name);
    std::vector<TField> written;
    for (const TDriverEdit &edit : DriverEdits) {
        const std::string &text = driver.*edit.Text;
        if (text.empty() || sheet.IsLocked(edit.Field))
            continue;
        sheet.SetText(edit.Field, text);
        // An edit skipped above, empty or locked, gets no leave handler either.
        written.push_back(edit.Field);
    }
    // Left only once all are written, as the user leaves the last of them with all typed.
    for (TField field : written)
        RunLeaveHandler(sheet, field);
}

TDriverTexts DriverTextsOfSheet(const TDesignSheet &sheet)
{
    TDriverTexts driver;
    driver.Model = sheet.Text(EditName);
    for (const TDriverEdit &edit : DriverEdits)
        driver.*edit.Text = sheet.Text(edit.Field);
    driver.Size = sheet.Text(ComboBoxSize);
    return driver;
}

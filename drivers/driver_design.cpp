#include "drivers/driver_design.h"

#include "design/design.h"
#include "design/design_extra_keys.h"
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

// The row order is also the order in which the fields are written and their leave handlers run.
constexpr std::array<TDriverEdit, 4> DriverEdits { {
    { EditVas, &TDriverTexts::Vas },
    { EditFs, &TDriverTexts::Fs },
    { EditQts, &TDriverTexts::Qts },
    { EditSpeakerVolume, &TDriverTexts::Volume },
} };

// The driver panel's values, with the extras' keys they are kept under.
struct TDriverExtra {
    std::string_view Key;
    std::string TDriverTexts::*Text;
};

constexpr std::array<TDriverExtra, 5> DriverExtras { {
    { DesignExtraKey::Sd, &TDriverTexts::Sd },
    { DesignExtraKey::Xmax, &TDriverTexts::Xmax },
    { DesignExtraKey::Re, &TDriverTexts::Re },
    { DesignExtraKey::Qes, &TDriverTexts::Qes },
    { DesignExtraKey::Pe, &TDriverTexts::Pe },
} };

} // namespace

void TakeDriverIntoDesign(const TDriverTexts &driver, TDesign &design)
{
    TDesignSheet &sheet = design.Sheet();
    const std::span<const std::string_view> sizes = ListItems(ComboBoxSize);
    if (const auto size = std::ranges::find(sizes, driver.Size); size != sizes.end()) {
        sheet.SelectIndex(ComboBoxSize, static_cast<int>(size - sizes.begin()));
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
        written.push_back(edit.Field);
    }
    // Left only once all are written, as the user leaves the last of them with all typed.
    for (TField field : written)
        RunLeaveHandler(sheet, field);

    for (const TDriverExtra &extra : DriverExtras)
        if (const std::string &text = driver.*extra.Text; !text.empty())
            design.Extras().SetText(extra.Key, text);
    // The build's sizes are this driver's now: what the file lacks, and a cut-out or depth typed
    // for the driver before, must not stay with it.
    TDesignExtras &extras = design.Extras();
    extras.SetText(DesignExtraKey::LibraryFrame, driver.Frame);
    extras.SetText(DesignExtraKey::LibraryDepth, driver.Depth);
    extras.SetText(DesignExtraKey::CutoutDiameter, "");
    extras.SetText(DesignExtraKey::MountingDepth, "");
}

TDriverTexts DriverTextsOfDesign(const TDesign &design)
{
    const TDesignSheet &sheet = design.Sheet();
    TDriverTexts driver;
    driver.Model = sheet.Text(EditName);
    for (const TDriverEdit &edit : DriverEdits)
        driver.*edit.Text = sheet.Text(edit.Field);
    driver.Size = sheet.Text(ComboBoxSize);
    for (const TDriverExtra &extra : DriverExtras)
        driver.*extra.Text = design.Extras().Text(extra.Key);
    driver.Frame = design.Extras().Text(DesignExtraKey::LibraryFrame);
    driver.Depth = design.Extras().Text(DesignExtraKey::LibraryDepth);
    return driver;
}

/*
 * Puts a fitted box into a design and lets that be undone. TakeSnapshot copies the sheet's fields
 * and the extras into vectors, and RestoreSnapshot walks the same two lists in the same order to
 * put them back, so the snapshot has to be taken before UseFitBox overwrites the design. UseFitBox
 * fills in the sheet first, recalculates it, then writes the extras.
 */
#include "fit/fit_use.h"

#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/port_type.h"
#include "sheet/design_sheet.h"
#include "sheet/number_format.h"

namespace {

namespace Key = DesignExtraKey;

std::string Number(const TDesignSheet &sheet, TExtended value)
{
    return FormatGeneralNumber(value, sheet.DecimalSeparator());
}

std::string Side(const TDesignSheet &sheet, const std::optional<double> &side)
{
    return side ? Number(sheet, *side) : std::string();
}

} // namespace

TDesignSnapshot TakeSnapshot(const TDesign &design)
{
    const TDesignSheet &sheet = design.Sheet();
    TDesignSnapshot snapshot;
    for (const TFieldInfo &info : SheetFields()) {
        // An entry goes in for every field whatever its kind, an empty text or -1 where one does
        // not apply, so a single index serves all three vectors.
        const bool list = IsList(info.Field);
        snapshot.Texts.push_back(list ? std::string() : sheet.Text(info.Field));
        snapshot.Selected.push_back(list ? sheet.SelectedIndex(info.Field) : -1);
        snapshot.Locked.push_back(sheet.IsLocked(info.Field));
    }
    for (const std::string_view key : DesignExtraKeys())
        snapshot.Extras.push_back(design.Extras().Text(key));
    return snapshot;
}

void RestoreSnapshot(TDesign &design, const TDesignSnapshot &snapshot)
{
    TDesignSheet &sheet = design.Sheet();
    std::size_t i = 0;
    for (const TFieldInfo &info : SheetFields()) {
        if (IsList(info.Field)) {
            sheet.SelectIndex(info.Field, snapshot.Selected[i]);
        } else if (IsEdit(info.Field)) {
            sheet.SetText(info.Field, snapshot.Texts[i]);
            if (snapshot.Locked[i])
                sheet.LockEdit(info.Field);
            else
                sheet.UnlockEdit(info.Field);
        }
        // Moves on past fields that are neither list nor edit too, as they also took a place in
        // the snapshot.
        ++i;
    }
    i = 0;
    for (const std::string_view key : DesignExtraKeys())
        design.Extras().SetText(key, snapshot.Extras[i++]);
}

void UseFitBox(TDesign &design, const TFitBox &box, const TFitRequest &request)
{
    using enum TField;
    TDesignSheet &sheet = design.Sheet();
    TDesignExtras &extras = design.Extras();
    // Both are unlocked for the writing and locked again before Recalc, so the cascade keeps them
    // as given and works out the rest.
    for (const TField edit : { EditNetVolume, EditFc })
        sheet.UnlockEdit(edit);
    sheet.SetText(EditNetVolume, sheet.FormatResult(box.NetVolume));
    sheet.SetText(EditFc, sheet.FormatResult(box.Tuning));
    if (request.Port == TFitPort::Round)
        sheet.SetText(EditPortDiameter, Number(sheet, box.Port.Width));
    for (const TField edit : { EditNetVolume, EditFc })
        sheet.LockEdit(edit);
    sheet.ButtonRecalcClick(ButtonRecalc);

    // A round port empties both slot texts, so no slot stays behind from an earlier box.
    const bool slot = request.Port == TFitPort::Slot;
    extras.SetText(Key::PortType, std::string(slot ? SlotPortType : RoundPortType));
    extras.SetText(Key::SlotHeight, slot ? Number(sheet, box.Port.Height) : std::string());
    extras.SetText(Key::SlotWidth, slot ? Number(sheet, box.Port.Width) : std::string());
    extras.SetText(Key::OuterWidth, Side(sheet, box.FixedSides.Width));
    extras.SetText(Key::OuterHeight, Side(sheet, box.FixedSides.Height));
    extras.SetText(Key::OuterDepth, Side(sheet, box.FixedSides.Depth));
    // Order 0 empties both filter texts, which clears a filter the design had before.
    const bool filter = box.Subsonic.Order != 0;
    extras.SetText(
        Key::SubsonicFrequency, filter ? Number(sheet, box.Subsonic.Frequency) : std::string());
    extras.SetText(Key::SubsonicOrder, filter ? std::to_string(box.Subsonic.Order) : std::string());
}

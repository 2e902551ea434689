#pragma once

#include "sheet/design_sheet.h"

#include <utility>

// The 12-inch example typed into a sheet with "." for the decimals: Vas 59.47 l, Fs 44 Hz and
// Qts 0.414 in 64.77 l tuned to 42.84 Hz, its F-3dB 41.46 Hz.
inline void TypeTwelveInch(TDesignSheet &sheet)
{
    using enum TField;
    sheet.SetDecimalSeparator('.');
    for (const auto &[field, text] :
        { std::pair { EditVas, "59.47" }, { EditFs, "44" }, { EditQts, "0.414" },
            { EditNetVolume, "64.77" }, { EditFc, "42.84" }, { EditF3dB, "41.46" } })
        sheet.SetText(field, text);
}

/*
 * Settles which sealed volume to use. Empty text takes the default computed from the drivers;
 * other text is parsed by the sheet and then checked for range. Each path returns either litres
 * with an empty Problem or no litres with a sentence, so callers can test Litres alone.
 */
#include "response/sealed_volume.h"

#include "response/response_texts.h"
#include "response/sealed_box.h"
#include "sheet/design_sheet.h"
#include "sheet/errors.h"
#include "sheet/field_names.h"

#include <cmath>
#include <string_view>

std::optional<TExtended> DefaultSealedVolume(const TDriverSystem &system)
{
    return SealedVolumeFor(system.Qts, system.Drivers * system.Vas);
}

TSealedVolume ReadSealedVolume(
    const TDesignSheet &sheet, const TDriverSystem &system, const std::string &text)
{
    constexpr std::string_view Name = "the sealed volume";
    constexpr std::string_view Purpose = "to see the sealed box";
    // Tested before parsing, so that an empty field means the default and not an unreadable
    // number.
    if (TDesignSheet::FieldIsEmpty(text)) {
        if (const std::optional<TExtended> litres = DefaultSealedVolume(system))
            return { litres, "" };
        return { std::nullopt,
            "No sealed box gives Qtc " +
                FormatFixed(DefaultSealedQtc, 3, sheet.DecimalSeparator()) + " with Qts " +
                sheet.FormatGeneral(system.Qts) + ": type a sealed volume to see one" };
    }
    TExtended litres = 0;
    try {
        litres = sheet.ParseNumber(text);
    } catch (const TSheetError &error) {
        // Not swallowed: the sheet's message goes into the sentence beside the figures.
        return { std::nullopt, CorrectSentence(Name, Purpose, error.what()) };
    }
    // Negated so that NaN is refused with zero, negatives and infinity, all under the same
    // sentence.
    if (!(litres > 0 && std::isfinite(litres)))
        return { std::nullopt, AboveZeroSentence(Name, Purpose) };
    return { litres, "" };
}

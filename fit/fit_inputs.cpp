/*
 * Collects the driver and amplifier figures the box searches need, or a sentence on the first one
 * missing or wrong. Sheet values come first, then the response settings, then the check of Qes
 * against Qts. On a problem the remaining figures are left unfilled, so callers must test Problem
 * before using them.
 */
#include "fit/fit_inputs.h"

#include "design/design.h"
#include "response/response_settings_reader.h"
#include "response/response_texts.h"
#include "response/sheet_inputs.h"
#include "sheet/design_sheet.h"
#include "sheet/field_names.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view Purpose = "to fit the space";

} // namespace

TFitInputs ReadFitInputs(const TDesign &design)
{
    using enum TField;
    TFitInputs inputs;
    const TDesignSheet &sheet = design.Sheet();
    TDriverSystem &system = inputs.System;
    // The order here decides which fault is reported when several values are wrong.
    for (const auto &[edit, value] : { std::pair { EditVas, &system.Vas },
             std::pair { EditFs, &system.Fs }, std::pair { EditQts, &system.Qts } }) {
        const TSheetNumber number = ReadSheetNumber(sheet, edit);
        if (number.Fault != TInputFault::None) {
            inputs.Problem = ProblemSentence(number, Purpose);
            return inputs;
        }
        *value = number.Value;
    }
    const TResponseSettings settings = ReadResponseSettings(design);
    // The index counts from 0, so the first entry means one driver; a negative index also gives
    // one.
    system.Drivers = std::max(1, sheet.SelectedIndex(ComboBoxElements) + 1);
    system.QL = settings.QL;
    system.Qes = settings.Qes;
    system.Re = settings.Re;
    system.Sd = settings.Sd;
    system.Power = settings.Power;
    // The searches dereference Power without a test, so a missing value has to stop here.
    const std::pair<bool, std::string_view> needed[] = { { settings.Sd.has_value(), "Sd" },
        { settings.Xmax.has_value(), "Xmax" }, { settings.Qes.has_value(), "Qes" },
        { settings.Power.has_value(), "the amplifier power" } };
    for (const auto &[there, name] : needed) {
        if (there)
            continue;
        // Stands unless the reader reported this very value. The match is on wording, so it
        // depends on how the reader phrases its sentences; the space after the name keeps a longer
        // name from matching.
        inputs.Problem = EnterSentence(name, Purpose);
        // One that does not read, or is out of range: the reader's sentence says how.
        for (const std::string &problem : settings.Problems)
            if (problem.starts_with("Correct " + std::string(name) + " ") ||
                problem.starts_with(Capitalised(name) + " must"))
                inputs.Problem = problem;
        return inputs;
    }
    // 1/Qts is the sum of 1/Qes and 1/Qms, so Qts lies below Qes: 0.40 with a Qms of 7.6 gives
    // 0.38. The negated form also turns away NaN.
    if (!(*settings.Qes > system.Qts)) {
        inputs.Problem = "Qes must be above Qts (" + sheet.FormatGeneral(system.Qts) + ") " +
            std::string(Purpose);
        return inputs;
    }
    // Kept unscaled: the search applies XmaxScale, so loosened requests can reuse these inputs.
    inputs.Xmax = *settings.Xmax;
    return inputs;
}

TPowerInputs FitPowerInputs(
    const TDriverSystem &system, TExtended xmax, int order, const TResponseSettings &settings)
{
    return { system, xmax, std::nullopt, order, CabinOf(settings) };
}

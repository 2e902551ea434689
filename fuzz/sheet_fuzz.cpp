#include "sheet/design_sheet.h"
#include "sheet/field_handlers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Arbitrary bytes as a sheet the user could have typed: four bytes of settings (separator,
// list choices, the event and its field, the locks), then the twelve edit texts split at '\n'.
// Only the sheet's own errors may come out of the conversions, the handlers and the cascade.

namespace {

using enum TField;
constexpr std::array<TField, 12> Edits { EditName, EditVas, EditFs, EditQts, EditSpeakerVolume,
    EditF3dB, EditNetVolume, EditThickness, EditFc, EditPortDiameter, EditPortLength,
    EditTotalVolume };

constexpr std::array<TField, 5> Results { EditF3dB, EditNetVolume, EditFc, EditPortLength,
    EditTotalVolume };

// The events a control raises, run through the window's own field-to-handler table; only an
// edit is double-clicked and only a list chosen from.
enum class TEvent { Enter, Leave, Choose, DoubleClick };

void RunEvent(TDesignSheet &sheet, TEvent event, TField field)
{
    switch (event) {
    case TEvent::Enter:
        RunEnterHandler(sheet, field);
        break;
    case TEvent::Leave:
        RunLeaveHandler(sheet, field);
        break;
    case TEvent::Choose:
        if (IsList(field))
            RunChooseHandler(sheet, field);
        break;
    case TEvent::DoubleClick:
        if (IsEdit(field))
            sheet.EditDblClick(field);
        break;
    }
}

[[noreturn]] void Fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
    std::abort();
}

template<typename Action> void AllowSheetErrors(Action &&action)
{
    try {
        action();
    } catch (const TSheetError &) {
        // The documented errors: the window shows them and waits for the next event.
    }
}

// "0.##" below 10^18: at most two decimals and never a trailing zero after the separator.
void CheckResultText(const std::string &text, char separator)
{
    if (text == "NAN" || text == "INF" || text.find('E') != std::string::npos)
        return;
    const std::size_t point = text.find(separator);
    if (point != std::string::npos && (text.size() - point > 3 || text.back() == '0'))
        Fail("result with more than two decimals or a trailing zero", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto settings = [&](std::size_t i) { return static_cast<unsigned>(data[i]); };

    TDesignSheet sheet;
    sheet.SetMathErrorHandler([](const std::string &) {});
    const char separator = (settings(0) & 1) != 0 ? ',' : '.';
    sheet.SetDecimalSeparator(separator);
    sheet.SelectIndex(ComboBoxSize, static_cast<int>((settings(0) >> 1) % 3));
    sheet.SelectIndex(ComboBoxElements, static_cast<int>((settings(0) >> 3) & 3));
    sheet.SelectIndex(ComboBoxCartype, static_cast<int>(settings(1) & 3));
    sheet.SelectIndex(ComboBoxMusictype, static_cast<int>((settings(1) >> 2) % 3));
    const auto event = static_cast<TEvent>((settings(1) >> 4) & 3);
    const auto eventField = static_cast<TField>(
        ((settings(1) >> 6) | (settings(3) >> 4 << 2)) % (static_cast<unsigned>(ButtonRecalc) + 1));
    const unsigned locks = settings(2) | (settings(3) << 8);

    std::size_t start = 4;
    for (std::size_t i = 0; i < Edits.size() && start <= size; ++i) {
        const std::size_t end = std::min(bytes.find('\n', start), size);
        const std::string text(bytes.substr(start, end - start));
        AllowSheetErrors([&] { sheet.ParseNumber(text); });
        sheet.SetText(Edits[i], text);
        if ((locks >> i & 1) != 0)
            sheet.LockEdit(Edits[i]);
        start = end + 1;
    }

    AllowSheetErrors([&] { RunEvent(sheet, event, eventField); });
    // The handler may have normalised a result field; what the cascade writes is "0.##".
    std::array<std::string, Results.size()> before;
    for (std::size_t i = 0; i < Results.size(); ++i)
        before[i] = sheet.Text(Results[i]);
    AllowSheetErrors([&] { sheet.ButtonRecalcClick(ButtonRecalc); });
    for (std::size_t i = 0; i < Results.size(); ++i)
        if (sheet.Text(Results[i]) != before[i])
            CheckResultText(sheet.Text(Results[i]), separator);

    // Normalising twice gives what normalising once gave, unless the written text no longer
    // reads (the 15-digit rounding of a value next to DBL_MAX overflows).
    for (TField edit : Edits) {
        AllowSheetErrors([&] {
            sheet.NormalizeNumberField(edit);
            const std::string once = sheet.Text(edit);
            sheet.NormalizeNumberField(edit);
            if (sheet.Text(edit) != once)
                Fail("normalising again changed", once);
        });
    }
    return 0;
}

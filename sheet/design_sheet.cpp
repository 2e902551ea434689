/*
 * Keeps the sheet's state: a text for each edit, a selected index for each list, and lock flags.
 * Writes go through SetText, SelectIndex and SetLock, which return early when nothing changes and
 * otherwise store first and then tell the observers, so an observer that reads back sees the new
 * value. Number conversions pass on the sheet's own decimal separator. Misuse by the calling code,
 * such as an edit where a list is needed, throws std::invalid_argument.
 */
#include "sheet/design_sheet.h"

#include "sheet/number_format.h"
#include "sheet/number_parse.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <stdexcept>

namespace {

std::size_t IndexOf(TField field)
{
    const auto index = static_cast<std::size_t>(field);
    if (index >= SheetFieldCount)
        throw std::invalid_argument("not a field of the sheet");
    return index;
}

void RequireEdit(TField field)
{
    if (!IsEdit(field))
        throw std::invalid_argument("not an edit field");
}

void RequireList(TField field)
{
    if (!IsList(field))
        throw std::invalid_argument("not a list field");
}

// An observer may remove itself or another one while it is told (a window closing on a
// change): walk a copy and skip whoever has left in the meantime.
template<typename Tell> void TellEach(const std::vector<TSheetObserver *> &observers, Tell tell)
{
    // An observer added during the round is missing from this copy and first hears of the next
    // change. The search below uses the live list, where removals show at once.
    const std::vector<TSheetObserver *> snapshot = observers;
    for (TSheetObserver *observer : snapshot)
        if (std::find(observers.begin(), observers.end(), observer) != observers.end())
            tell(*observer);
}

char SeparatorOfCurrentLocale()
{
    const char *point = std::localeconv()->decimal_point;
    // The separator is kept as one char, so a decimal point of several bytes cannot be used.
    if (point != nullptr && std::strlen(point) == 1 && (*point == '.' || *point == ','))
        return *point;
    return '.';
}

} // namespace

TDesignSheet::TDesignSheet() : FDecimalSeparator(SeparatorOfCurrentLocale())
{
    // Runs after the members have their initial values; no observer can be registered yet, so
    // these changes are told to nobody.
    ResetDesign();
}

void TDesignSheet::SetDecimalSeparator(char separator)
{
    // Affects later conversions only: a stored "41,46" keeps its comma after a switch to '.'.
    FDecimalSeparator = separator;
}

char TDesignSheet::DecimalSeparator() const
{
    return FDecimalSeparator;
}

std::string TDesignSheet::Text(TField field) const
{
    const std::size_t index = IndexOf(field);
    // A list's text is looked up from its index; its slot in FTexts stays unused.
    if (IsList(field))
        return std::string(ListItems(field)[static_cast<std::size_t>(FSelected[index])]);
    return FTexts[index];
}

void TDesignSheet::SetText(TField field, const std::string &text)
{
    const std::size_t index = IndexOf(field);
    if (IsList(field)) {
        const auto items = ListItems(field);
        const auto match = std::find(items.begin(), items.end(), text);
        if (match != items.end())
            SelectIndex(field, static_cast<int>(match - items.begin()));
        return;
    }
    // Also stops an observer that writes the same text back from setting off notifications without
    // end. Locks are not consulted here, so a caller that must respect them checks IsLocked first.
    if (FTexts[index] == text)
        return;
    FTexts[index] = text;
    NotifyFieldChanged(field);
}

int TDesignSheet::SelectedIndex(TField list) const
{
    RequireList(list);
    return FSelected[IndexOf(list)];
}

void TDesignSheet::SelectIndex(TField list, int index)
{
    RequireList(list);
    if (index < 0 || static_cast<std::size_t>(index) >= ListItems(list).size())
        throw std::invalid_argument("no such list item");
    int &selected = FSelected[IndexOf(list)];
    if (selected == index)
        return;
    selected = index;
    NotifyFieldChanged(list);
}

bool TDesignSheet::IsLocked(TField field) const
{
    // IsEdit comes first, so a field that is no edit gives false without reaching IndexOf, which
    // may throw.
    return IsEdit(field) && FLocked[IndexOf(field)];
}

void TDesignSheet::LockEdit(TField edit)
{
    SetLock(edit, true);
}

void TDesignSheet::UnlockEdit(TField edit)
{
    SetLock(edit, false);
}

void TDesignSheet::UnlockAll()
{
    // Goes through SetLock for each edit, so observers hear only of those that were locked.
    for (const TFieldInfo &info : SheetFields())
        if (IsEdit(info.Field))
            UnlockEdit(info.Field);
}

void TDesignSheet::SetLock(TField edit, bool locked)
{
    RequireEdit(edit);
    bool &flag = FLocked[IndexOf(edit)];
    if (flag == locked)
        return;
    flag = locked;
    // Lock changes share the event for text changes, so an observer has to refresh both on it.
    NotifyFieldChanged(edit);
}

bool TDesignSheet::FieldIsEmpty(const std::string &text)
{
    return text.empty();
}

double TDesignSheet::ParseNumber(const std::string &text) const
{
    return ParseDecimalNumber(text, FDecimalSeparator);
}

int TDesignSheet::ParseInteger(const std::string &text) const
{
    return ParseIntegerNumber(text);
}

std::string TDesignSheet::FormatGeneral(long double value) const
{
    return FormatGeneralNumber(value, FDecimalSeparator);
}

std::string TDesignSheet::FormatResult(long double value) const
{
    return FormatResultNumber(value, FDecimalSeparator);
}

void TDesignSheet::NormalizeNumberField(TField edit)
{
    RequireEdit(edit);
    const std::string text = Text(edit);
    // An empty field stays empty instead of being parsed. SetText runs last, so if parsing throws,
    // the typed text is kept.
    if (!FieldIsEmpty(text))
        SetText(edit, FormatGeneral(ParseNumber(text)));
}

void TDesignSheet::ResetDesign()
{
    using enum TField;
    // Each step notifies on its own, so an observer may see a half-reset sheet. Status text,
    // decimal separator and observers are left as they are.
    UnlockAll();
    for (TField edit : { EditName, EditVas, EditFs, EditQts })
        SetText(edit, "");
    SelectIndex(ComboBoxSize, 1);
    SetText(EditSpeakerVolume, "");
    SelectIndex(ComboBoxElements, 0);
    SelectIndex(ComboBoxCartype, 1);
    SelectIndex(ComboBoxMusictype, 0);
    for (TField edit : { EditF3dB, EditNetVolume, EditThickness, EditFc, EditPortDiameter,
             EditPortLength, EditTotalVolume })
        SetText(edit, "");
}

std::string TDesignSheet::StatusText() const
{
    return FStatusText;
}

void TDesignSheet::SetMathErrorHandler(std::function<void(const std::string &)> handler)
{
    FMathErrorHandler = std::move(handler);
}

void TDesignSheet::ReportMathError(const std::string &report) const
{
    // With no handler set, the report is dropped; calling an empty std::function would throw.
    if (FMathErrorHandler)
        FMathErrorHandler(report);
}

void TDesignSheet::AddObserver(TSheetObserver *observer)
{
    // The sheet does not own the observer, which must be removed before it is destroyed. One added
    // twice is told twice.
    FObservers.push_back(observer);
}

void TDesignSheet::RemoveObserver(TSheetObserver *observer)
{
    // Erases every entry for this pointer, and does nothing if there is none.
    std::erase(FObservers, observer);
}

void TDesignSheet::NotifyFieldChanged(TField field)
{
    TellEach(FObservers, [field](TSheetObserver &observer) { observer.FieldChanged(field); });
}

void TDesignSheet::NotifyStatusChanged()
{
    TellEach(FObservers, [](TSheetObserver &observer) { observer.StatusChanged(); });
}

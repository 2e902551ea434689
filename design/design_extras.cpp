/*
 * Keeps one text per known key in a vector that runs parallel to DesignExtraKeys(), so each lookup
 * first turns its key into a position. A change to a text calls the registered observers before
 * the setter returns. Observers are held as plain pointers that are not owned, so one must be
 * removed before it is destroyed.
 */
#include "design/design_extras.h"

#include "design/design_extra_keys.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

TDesignExtras::TDesignExtras() : FTexts(DesignExtraKeys().size()) { }

std::string TDesignExtras::Text(std::string_view key) const
{
    return FTexts[IndexOf(key)];
}

void TDesignExtras::SetText(std::string_view key, const std::string &text)
{
    std::string &stored = FTexts[IndexOf(key)];
    // An observer that sets the same text again from ExtrasChanged stops here instead of starting
    // another round.
    if (stored == text)
        return;
    stored = text;
    NotifyChanged();
}

void TDesignExtras::Clear()
{
    // Dropped before the early return, so they go even when no text is set.
    FUnknownLines.clear();
    if (std::ranges::all_of(FTexts, &std::string::empty))
        return;
    for (std::string &text : FTexts)
        text.clear();
    // Told once, after all texts are empty, so no observer sees a half-cleared set.
    NotifyChanged();
}

void TDesignExtras::SetUnknownLines(std::vector<std::string> lines)
{
    FUnknownLines = std::move(lines);
}

void TDesignExtras::AddObserver(TDesignExtrasObserver *observer)
{
    FObservers.push_back(observer);
}

void TDesignExtras::RemoveObserver(TDesignExtrasObserver *observer)
{
    std::erase(FObservers, observer);
}

std::size_t TDesignExtras::IndexOf(std::string_view key) const
{
    const std::span<const std::string_view> keys = DesignExtraKeys();
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end())
        throw std::invalid_argument("No design value is kept under \"" + std::string(key) + "\"");
    return static_cast<std::size_t>(found - keys.begin());
}

void TDesignExtras::NotifyChanged()
{
    // An observer may remove itself or another one while it is told (a window closing on a
    // change): walk a copy and skip whoever has left in the meantime.
    const std::vector<TDesignExtrasObserver *> snapshot = FObservers;
    for (TDesignExtrasObserver *observer : snapshot)
        if (std::ranges::find(FObservers, observer) != FObservers.end())
            observer->ExtrasChanged();
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

class TDesignExtrasObserver {
public:
    virtual void ExtrasChanged() = 0;

protected:
    ~TDesignExtrasObserver() = default;
};

// The design's values beyond the sixteen fields: texts as the user typed them, under the keys
// the design file writes them with (DesignExtraKeys). An empty text is a value not set.
// A key that is none of DesignExtraKeys is a slip of the caller's: std::invalid_argument.
class TDesignExtras {
public:
    TDesignExtras();
    TDesignExtras(const TDesignExtras &) = delete;
    TDesignExtras &operator=(const TDesignExtras &) = delete;

    std::string Text(std::string_view key) const; // "" when not set
    // Notifies the observers when the text changes.
    void SetText(std::string_view key, const std::string &text);
    // Nothing set and no unknown lines, as for a new design; notifies when a value was set.
    void Clear();

    // The file's lines that are neither one of the sixteen nor an extra value (a key a later
    // version writes, a comment), as read, so that Save writes them back after the known ones.
    // Notifies no one: no window shows them.
    const std::vector<std::string> &UnknownLines() const { return FUnknownLines; }
    void SetUnknownLines(std::vector<std::string> lines);

    void AddObserver(TDesignExtrasObserver *observer);
    void RemoveObserver(TDesignExtrasObserver *observer);

private:
    std::size_t IndexOf(std::string_view key) const;
    void NotifyChanged();

    std::vector<std::string> FTexts; // one per key, in the order of DesignExtraKeys
    std::vector<std::string> FUnknownLines;
    std::vector<TDesignExtrasObserver *> FObservers;
};

#pragma once

#include <string>
#include <vector>

class TDesign;

// Whether a design differs from what it was when last opened, saved or made new: its sixteen
// texts (a list's as its selected item), its extra values and the unknown lines it keeps,
// compared with a copy of them taken then. So a value typed and typed back is no change, and
// neither is a lock, which no file keeps.
class TDesignChanges {
public:
    // The design as it is now counts as unchanged; it must outlive this.
    explicit TDesignChanges(const TDesign &design);

    // After Open, Save or New: the design as it is now counts as unchanged.
    void MarkUnchanged();
    bool HasChanged() const;

private:
    const TDesign &FDesign;
    std::vector<std::string> FUnchanged;
};

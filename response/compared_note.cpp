#include "response/compared_note.h"

std::string NotOnThisChartNote(const std::vector<std::string> &names)
{
    if (names.empty())
        return std::string();
    std::string listed = names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        listed += (i + 1 == names.size() ? " and " : ", ") + names[i];
    const bool one = names.size() == 1;
    return listed + (one ? " is" : " are") +
        " not on this chart: " + (one ? "it lacks" : "they lack") +
        " the driver or amplifier values it needs.";
}

/*
 * Builds one sentence whose verb and pronoun follow the number of names, so a single design reads
 * "is" and "it lacks".
 */
#include "response/compared_note.h"

#include "response/response_texts.h"

std::string NotOnThisChartNote(const std::vector<std::string> &names)
{
    if (names.empty())
        return std::string();
    const std::string listed = ListInWords(names);
    const bool one = names.size() == 1;
    return listed + (one ? " is" : " are") +
        " not on this chart: " + (one ? "it lacks" : "they lack") +
        " the driver or amplifier values it needs.";
}

/*
 * Turns the dB curve into a yes/no test for FindF3Where's search.
 */
#include "response/f3_search.h"

TF3 FindF3(const std::function<TExtended(TExtended)> &levelDb, TExtended low, TExtended high)
{
    return FindF3Where(
        [&levelDb](TExtended frequency) { return IsThreeDbDown(levelDb(frequency)); }, low, high);
}

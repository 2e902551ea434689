/*
 * Starts an imported driver's record as two lines, the comment at index 0 and the section header
 * at 1.
 */
#include "drivers/imported_driver.h"

#include <vector>

TDriverRecord RecordWithComment(const std::string &comment)
{
    std::string line = "; " + comment;
    // Without the cast, UTF-8 bytes would be negative where char is signed and become "_".
    for (char &c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    return TDriverRecord(std::vector<std::string> { line, "[Driver]" }, 1, 2);
}

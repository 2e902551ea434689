/*
 * Copies the speaker's name byte by byte, putting "_" for what a file name should not hold, and
 * appends the ending unchanged. The two-byte controls are looked for first, so that a pair gives
 * one "_".
 */
#include "design/file_name_proposal.h"

namespace {

// Unsigned, since as a negative char a byte of a UTF-8 letter would count as below 0x20.
bool IsReplacedInProposal(unsigned char byte)
{
    return byte == '/' || byte < 0x20 || byte == 0x7F;
}

// U+0080 to U+009F, the C1 controls, as the window's UTF-8 holds them.
bool StartsC1Control(const std::string &bytes, std::size_t i)
{
    return static_cast<unsigned char>(bytes[i]) == 0xC2 && i + 1 < bytes.size() &&
        static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
}

} // namespace

std::string FileNameProposal(const std::string &speakerName, std::string_view ending)
{
    std::string proposal;
    for (std::size_t i = 0; i < speakerName.size(); ++i) {
        if (StartsC1Control(speakerName, i)) {
            proposal += '_';
            // Steps over the pair's second byte.
            ++i;
        } else if (IsReplacedInProposal(static_cast<unsigned char>(speakerName[i]))) {
            proposal += '_';
        } else {
            proposal += speakerName[i];
        }
    }
    return proposal.append(ending);
}

/*
 * Makes a file name from a speaker's name: "A/B" gives "A_B.txt".
 */
#include "ui/file_name_proposal.h"

namespace {

bool IsReplacedInProposal(unsigned char byte)
{
    return byte == '/' || byte < 0x20 || byte == 0x7F;
}

} // namespace

std::string FileNameProposal(const std::string &speakerName)
{
    std::string proposal = speakerName;
    for (char &byte : proposal) {
        // Unsigned, or bytes from 0x80 up could count as below 0x20.
        if (IsReplacedInProposal(static_cast<unsigned char>(byte)))
            byte = '_';
    }
    return proposal + ".txt";
}

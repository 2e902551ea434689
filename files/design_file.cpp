#include "sheet/design_sheet.h"

// Placeholder until the design file reader and writer land.
void TDesignSheet::SaveDesign(const std::string &fileName) const
{
    throw TFileError("Cannot create file " + fileName);
}

void TDesignSheet::LoadDesign(const std::string &fileName)
{
    throw TFileError("Cannot open file " + fileName);
}

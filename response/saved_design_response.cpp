#include "response/saved_design_response.h"

#include "design/design_extras.h"
#include "design/design_file.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"

TResponse SavedDesignResponse(const std::string &fileName, char decimalSeparator)
{
    TDesignSheet sheet;
    TDesignExtras extras;
    sheet.SetDecimalSeparator(decimalSeparator);
    LoadDesignFile(sheet, extras, fileName);
    return ComputeResponse(sheet, ReadResponseSettings(sheet, extras));
}

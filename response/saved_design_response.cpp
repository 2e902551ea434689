/*
 * Loads a saved design into a local TDesign, its separator set first, then computes the response
 * from that design's sheet and settings.
 */
#include "response/saved_design_response.h"

#include "design/design.h"
#include "design/design_file.h"
#include "response/response_settings_reader.h"

TResponse SavedDesignResponse(const std::string &fileName, char decimalSeparator)
{
    TDesign design;
    design.Sheet().SetDecimalSeparator(decimalSeparator);
    LoadDesignFile(design, fileName);
    return ComputeResponse(design.Sheet(), ReadResponseSettings(design));
}

#pragma once

#include "response/response_model.h"

#include <string>

// The response of the design saved in fileName, as the response window would show it with that
// design open, worked out on a design of its own: nothing of the open design is read
// or changed. Read as LoadDesignFile reads, all or nothing, with its TFileError; the design's
// numbers are read with decimalSeparator, the open sheet's.
TResponse SavedDesignResponse(const std::string &fileName, char decimalSeparator);

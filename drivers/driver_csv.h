#pragma once

#include "drivers/imported_driver.h"

#include <string>
#include <string_view>
#include <vector>

// A CSV of drivers, one a row below a header row that names its columns among Maker, Model, Fs,
// Qts, Qes, Qms, Vas, Sd, Xmax, Re, Le, Bl, Pe, Mms, Cms, and Size or Outer, in any case and
// order. A column's unit may follow its name in brackets, "Vas (l)" or "Sd [cm^2]"
// (imported_value.h); without one its values are in SI, but Size's in inches ("12" or 12").
// An empty cell is a value not known. Separators and quotes as SplitCsvRows has them; a UTF-8
// byte order mark may begin the file. Every row is read before any is answered, so that one bad
// row refuses the whole file. Each driver's Source is "<name of the file>, line <n>", and its
// record has a comment naming fileName.
// Throws TFileError "<fileName>, line <n>: <why>" for the first header cell or row that does not
// read, "<fileName>: no header row" and "<fileName>: no drivers below the header row".
std::vector<TImportedDriver> ParseDriverCsv(std::string_view content, const std::string &fileName);

// ParseDriverCsv of the regular file fileName, of at most MaxDriverListBytes; reading never
// changes it. Throws TFileError as ReadRegularFile and ParseDriverCsv do.
std::vector<TImportedDriver> ReadDriverCsv(const std::string &fileName);

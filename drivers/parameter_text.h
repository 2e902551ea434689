#pragma once

#include "drivers/driver_record.h"

#include <string>
#include <string_view>

// A measuring program's text file of Thiele/Small parameters: lines of a name, a value and its
// unit, apart by spaces or tabs ("Fs 28.4 Hz", "Vas\t55.2\tl"), the name perhaps closed by ":"
// or "=". The parameters of ParameterKey are read (Fs, Qts, ... Xmax and Pe), values with "." or
// "," and in their units (imported_value.h); a unit is needed but for the Qs.
// Lines that name nothing of these (titles, other figures, "Rms 1.2 kg/s") and blank lines are
// passed over; a CR LF, LF or CR ends a line, and a UTF-8 byte order mark may begin the file.
// The record has the values in SI and no maker or model, after a comment naming fileName.
// Throws TFileError "<fileName>, line <n>: <why>" for a line of those names that does not read
// or names one a second time, and "<fileName>: no Thiele/Small parameters" when none is there.
TDriverRecord ParseParameterText(std::string_view content, const std::string &fileName);

// ParseParameterText of the regular file fileName, of at most MaxDriverFileBytes; reading
// never changes it. Throws TFileError as ReadRegularFile and ParseParameterText do.
TDriverRecord ReadParameterText(const std::string &fileName);

#pragma once

#include "drivers/driver_record.h"

#include <string>
#include <vector>

// What in the record contradicts itself, in plain words with the given decimal separator; empty
// when nothing does or the record lacks what a check needs. Nothing is corrected. Each check
// names its value when it is off by more than 10 % from what the others give:
// - Qts against Qes and Qms: 1/Qts = 1/Qes + 1/Qms;
// - Vas against Cms and Sd: Vas = ρc²·Cms·Sd²;
// - Fs against Mms and Cms: Fs = 1/(2π·√(Mms·Cms));
// and an Xmax above 50 mm is most likely peak-to-peak, where one-way is meant.
// A value that is not above zero is named instead of being checked, and so is a value the others
// give beyond what a number holds ("Fs cannot be checked: Mms and Cms give a value out of range").
// Example: Qts=0.5, Qes=0.4, Qms=4 gives "Qts 0.5 does not match Qes and Qms, which give 0.36".
std::vector<std::string> DriverConsistencyNotes(const TDriverRecord &record, char decimalSeparator);

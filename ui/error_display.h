#pragma once

#include <string>

// The message as the box shows it: a full stop is added when the last byte, compared unsigned,
// lies above the full stop's, so a message ending in "." or ")" is shown unchanged.
//   "Floating point division by zero" -> "Floating point division by zero."
std::string WithFullStop(const std::string &message);

// The one error display: a modal box titled "Ventora" with the error icon and one OK button.
void ShowErrorBox(const std::string &message);

// The maths library's report ("pow: DOMAIN error"), titled with the program's file name.
void ShowMathReportBox(const std::string &report);

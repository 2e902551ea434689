#pragma once

#include <string>
#include <vector>

// The note under a chart that names the compared designs it cannot draw, as they lack the
// driver or amplifier values it needs:
//   "Box B and Box C are not on this chart: they lack the driver or amplifier values it needs."
// Empty when names is.
std::string NotOnThisChartNote(const std::vector<std::string> &names);

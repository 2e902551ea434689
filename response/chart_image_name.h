#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file name "Save image..." proposes for a chart: the design's name (or "response" for an
// empty one) and the chart's, and for a chart drawn at the amplifier's power that power as the
// sheet formats it, cleaned as Save As cleans a name: "Trunk sub SPL 500 W.png".
std::string ChartImageName(
    const std::string &designName, std::string_view chart, const std::optional<std::string> &power);

#pragma once

#include <string_view>

// The texts the design keeps under DesignExtraKey::PortType: the response window reads them as
// the build window writes them, so both speak of the port the box is built with.
inline constexpr std::string_view RoundPortType = "Round";
inline constexpr std::string_view SlotPortType = "Slot";

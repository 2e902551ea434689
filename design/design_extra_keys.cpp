#include "design/design_extra_keys.h"

#include <array>

namespace {

constexpr std::array Keys {
    DesignExtraKey::Sd,
    DesignExtraKey::Xmax,
    DesignExtraKey::Re,
    DesignExtraKey::Qes,
    DesignExtraKey::Pe,
    DesignExtraKey::AmplifierPower,
    DesignExtraKey::SubsonicFrequency,
    DesignExtraKey::SubsonicOrder,
    DesignExtraKey::QL,
    DesignExtraKey::CabinCorner,
    DesignExtraKey::CabinGainLimit,
    DesignExtraKey::CutoutDiameter,
    DesignExtraKey::MountingDepth,
    DesignExtraKey::OuterWidth,
    DesignExtraKey::OuterHeight,
    DesignExtraKey::OuterDepth,
    DesignExtraKey::DoubleBaffle,
    DesignExtraKey::PortType,
    DesignExtraKey::SlotHeight,
    DesignExtraKey::SlotWidth,
    DesignExtraKey::Density,
    DesignExtraKey::Units,
    DesignExtraKey::LibraryFrame,
    DesignExtraKey::LibraryDepth,
};

} // namespace

std::span<const std::string_view> DesignExtraKeys()
{
    return Keys;
}

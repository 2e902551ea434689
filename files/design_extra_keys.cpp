/*
 * Offers the design's extra keys as one read-only list in a fixed order.
 */
#include "files/design_extra_keys.h"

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
};

} // namespace

std::span<const std::string_view> DesignExtraKeys()
{
    // The view stays valid after the return because Keys has static storage.
    return Keys;
}

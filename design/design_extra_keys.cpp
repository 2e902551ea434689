/*
 * Holds the one ordered list of extra keys that other code walks through, and the few captions
 * that differ from their keys.
 */
#include "design/design_extra_keys.h"

#include <array>

namespace {

// A new key must be added here as well as in the header: TDesignChanges compares only the extra
// values listed here, and the compiler does not notice a missing one.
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
    DesignExtraKey::CabinFile,
    DesignExtraKey::CabinNearFieldFile,
    DesignExtraKey::CabinPoints,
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

struct TCaption {
    std::string_view Key;
    std::string_view Shown;
};

// For display only, so a caption can change without touching the key.
constexpr std::array Captions {
    TCaption { DesignExtraKey::Sd, "Sd (cm²)" },
    TCaption { DesignExtraKey::Re, "Re (Ω)" },
    TCaption { DesignExtraKey::Density, "Density (kg/m³)" },
};

} // namespace

std::span<const std::string_view> DesignExtraKeys()
{
    return Keys;
}

std::string_view DesignExtraCaption(std::string_view key)
{
    for (const TCaption &caption : Captions)
        if (caption.Key == key)
            return caption.Shown;
    // Without a caption the result views the caller's own characters, so they must outlive it.
    return key;
}

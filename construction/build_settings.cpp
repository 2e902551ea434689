/*
 * Turns the texts kept with a design into the build window's choices. Lengths and density are
 * passed on unparsed, while the two-way choices are compared with fixed texts, and the order of
 * units can fall back on the desktop's.
 */
#include "construction/build_settings.h"

#include "design/design_extra_keys.h"
#include "design/design_extras.h"

TBuildTexts BuildTextsFromExtras(const TDesignExtras &extras)
{
    namespace Key = DesignExtraKey;
    // ImperialFirst stays false here, since settling it may need the desktop's setting;
    // ImperialComesFirst works it out.
    TBuildTexts texts;
    texts.CutoutDiameter = extras.Text(Key::CutoutDiameter);
    texts.MountingDepth = extras.Text(Key::MountingDepth);
    texts.LibraryFrame = extras.Text(Key::LibraryFrame);
    texts.LibraryDepth = extras.Text(Key::LibraryDepth);
    texts.OuterWidth = extras.Text(Key::OuterWidth);
    texts.OuterHeight = extras.Text(Key::OuterHeight);
    texts.OuterDepth = extras.Text(Key::OuterDepth);
    // The match is exact, case included: "On" leaves the baffle single.
    texts.DoubleBaffle = extras.Text(Key::DoubleBaffle) == DoubleBaffleOn;
    texts.Port = extras.Text(Key::PortType) == SlotPortType ? TPortKind::Slot : TPortKind::Round;
    texts.SlotHeight = extras.Text(Key::SlotHeight);
    texts.SlotWidth = extras.Text(Key::SlotWidth);
    texts.Density = extras.Text(Key::Density);
    return texts;
}

bool ImperialComesFirst(const TDesignExtras &extras, bool desktopIsImperial)
{
    const std::string units = extras.Text(DesignExtraKey::Units);
    if (units == ImperialFirstUnits)
        return true;
    if (units == MetricFirstUnits)
        return false;
    return desktopIsImperial;
}

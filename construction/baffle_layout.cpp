/*
 * Sets the driver cut-outs and an optional round port in one centred row, and reports the width
 * and height that row needs beside what the inside offers. Centres are first measured from the
 * row's own left end, then shifted to the front's outer corner. The circles are filled in even
 * when they do not fit, so a caller has to look at Fits.
 */
#include "construction/baffle_layout.h"

#include <algorithm>

TBaffleLayout LayOutBaffle(const TBoxSize &inner, double thickness, const TBaffleHoles &holes)
{
    const double m = BaffleMargin;
    const double d = holes.Cutout;
    const double pitch = std::max(holes.Frame, d) + m;
    const double slotPart = holes.SlotHeight > 0 ? holes.SlotHeight + thickness : 0;

    TBaffleLayout layout;
    layout.RoomWidth = inner.Width;
    layout.RoomHeight = inner.Height - slotPart;
    // Two 183 mm cut-outs with 203.2 mm frames have a pitch of 213.2, so the last centre is at 10
    // + 91.5 + 213.2 = 314.7 and the row needs 416.2 mm.
    const double lastCentre = m + d / 2 + (holes.Count - 1) * pitch;
    const double portCentre = lastCentre + std::max(holes.Frame, d) / 2 + m + holes.RoundPort / 2;
    layout.NeededWidth =
        holes.RoundPort > 0 ? portCentre + holes.RoundPort / 2 + m : lastCentre + d / 2 + m;
    // Below the row's centre a slot's wall needs the frame's half and the clearance.
    const double belowCentre = holes.SlotHeight > 0
        ? std::max(d / 2 + m, std::max(holes.Frame, d) / 2 + MagnetClearance)
        : d / 2 + m;
    layout.NeededHeight = std::max(belowCentre + d / 2 + m, std::max(d, holes.RoundPort) + 2 * m);
    layout.Fits =
        layout.NeededWidth <= layout.RoomWidth && layout.NeededHeight <= layout.RoomHeight;

    const double left = thickness + (layout.RoomWidth - layout.NeededWidth) / 2;
    const double roomBottom = thickness + slotPart;
    // The middle of the room wins when it is high enough; otherwise the row moves up to keep
    // belowCentre under it.
    const double middle = std::max(roomBottom + layout.RoomHeight / 2, roomBottom + belowCentre);
    for (int i = 0; i < holes.Count; ++i)
        layout.Cutouts.push_back({ left + m + d / 2 + i * pitch, middle, d });
    if (holes.RoundPort > 0)
        layout.RoundPort = TCircle { left + portCentre, middle, holes.RoundPort };
    return layout;
}

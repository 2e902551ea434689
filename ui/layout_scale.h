#pragma once

#include <QRect>

class QFont;
class QPaintDevice;

// How much the window's pixel layout, measured for the reference font, grows for the font in use,
// across and down, as dialog units measure it: across by the mean width of the 52 Latin letters,
// down by the line height. Never below one: with a smaller font the layout as measured has room
// to spare, and its fixed parts (frames, arrows, margins) do not shrink with the font.
struct TLayoutScale {
    double Across = 1;
    double Down = 1;

    // Grows the scale so that a control needing `needed` pixels where the layout gives it
    // `reference` gets them; a need within the reference changes nothing.
    void FitAcross(int needed, int reference);
    void FitDown(int needed, int reference);

    // Scales the edges and rounds each, so rectangles that meet or overlap by a pixel at the
    // reference font still meet. At a scale of one every rectangle comes back as it was.
    //   {112, 16, 65 x 21} at 2 x 2.25 -> {224, 36, 130 x 47}
    QRect Map(const QRect &reference) const;
    int MapX(int x) const;
    int MapY(int y) const;
};

TLayoutScale FontScale(const QFont &actual, const QFont &reference, const QPaintDevice *device);

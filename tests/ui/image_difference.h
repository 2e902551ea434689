/*
 * Reduces two images to one number that a test can hold against a tolerance: 0 when they match, at
 * most 255 when their sizes are equal.
 */
#pragma once

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstdlib>

// The largest difference of any channel, alpha too, of any pixel; 256 for images of other sizes.
inline int LargestDifference(const QImage &a, const QImage &b)
{
    // Both go to one format first, so images stored differently compare by the same four channels;
    // premultiplied, a fully transparent pixel has no colour left to differ in.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Checked before the loop, which reads both images at the left one's coordinates. No two
    // channels differ by 256, so a tolerance up to 255 cannot let this pass.
    if (left.size() != right.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest =
                std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

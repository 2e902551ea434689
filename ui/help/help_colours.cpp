/*
 * Recolours a document in place, run by run. The first pass takes a run's foreground as its own
 * colour and stores it in a private property of the run's format; later passes start from that
 * property, so palettes can change back and forth without losing the original. Runs with neither
 * are left alone.
 */
#include "ui/help/help_colours.h"

#include <QColor>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where a run keeps the document's own colour while the palette's is shown.
constexpr int DocumentColour = QTextFormat::UserProperty + 1;

// The contrast text needs to read well on its page.
constexpr double ReadableContrast = 4.5;

double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
        0.0722 * linear(rgb.blueF());
}

QColor PaletteColour(const QColor &own, const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Text);
    // The saturation runs from 0 to 1: mid-grey (128, 128, 128) has 0 and takes the text colour,
    // as black does, while pure blue (0, 0, 255) has 1 and goes on to the coloured roles.
    if (own.hslSaturationF() < 0.2)
        return text;
    const QColor page = palette.color(QPalette::Base);
    for (const QPalette::ColorRole role : { QPalette::Link, QPalette::Highlight })
        if (ContrastRatio(palette.color(role), page) >= ReadableContrast)
            return palette.color(role);
    return text;
}

struct TColouredRun {
    int Position;
    int Length;
    QColor Own;
};

} // namespace

double ContrastRatio(const QColor &one, const QColor &other)
{
    const double first = RelativeLuminance(one);
    const double second = RelativeLuminance(other);
    // The lighter colour goes on top, so the arguments' order does not matter and the result is at
    // least 1. Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool IsDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

void ShowDocumentColours(QTextDocument &document, const QPalette &palette)
{
    // Gathered first: recolouring a run merges fragments as it goes.
    std::vector<TColouredRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Asked before the foreground, which after a dark pass holds the palette's colour:
            // taking that as the run's own would lose the document's colour.
            if (format.hasProperty(DocumentColour))
                runs.push_back({ fragment.position(), fragment.length(),
                    format.colorProperty(DocumentColour) });
            else if (format.hasProperty(QTextFormat::ForegroundBrush))
                runs.push_back(
                    { fragment.position(), fragment.length(), format.foreground().color() });
        }
    const bool dark = IsDarkPalette(palette);
    QTextCursor cursor(&document);
    for (const TColouredRun &run : runs) {
        QTextCharFormat colour;
        colour.setProperty(DocumentColour, run.Own);
        colour.setForeground(dark ? PaletteColour(run.Own, palette) : run.Own);
        cursor.setPosition(run.Position);
        cursor.setPosition(run.Position + run.Length, QTextCursor::KeepAnchor);
        // Merging changes formats but no characters, so the positions gathered for later runs
        // still hold.
        cursor.mergeCharFormat(colour);
    }
}

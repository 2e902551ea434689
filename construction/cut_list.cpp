/*
 * Works out the panels of a butt-jointed box from its inside size, then totals their area and
 * weight and writes them as tab-separated tables. CutList comes first: the totals and CutListTable
 * take the panels it returns. Sizes stay in millimetres throughout and are converted only in the
 * totals. A slot adds inner walls and either shortens the front or marks an opening in it.
 */
#include "construction/cut_list.h"

#include "response/response_texts.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double SquareMillimetresPerSquareMetre = 1e6;
constexpr double CubicMillimetresPerCubicMetre = 1e9;

// The longer side becomes Length whichever way it is passed: sides 300 and 500 give Length 500,
// Width 300.
TPanel Panel(std::string name, int count, double side, double otherSide, double thickness)
{
    return { std::move(name), count, std::max(side, otherSide), std::min(side, otherSide),
        thickness };
}

std::string Cell(double value, char separator)
{
    // Appended, not "\t" + text: GCC 12 at -O3 takes the latter for an overlapping copy
    // (-Wrestrict), a false alarm that stops the optimised build.
    std::string cell(1, '\t');
    cell += FormatFixed(value, 1, separator);
    return cell;
}

// The opening is only noted on the panel; Length and Width stay those of the uncut piece.
void WithOpening(TPanel &panel, const TSlotPort &slot)
{
    panel.OpeningWidth = slot.Width;
    panel.OpeningHeight = slot.Height;
}

// A height or length of zero means the slot has no such wall, so no empty row reaches the list.
void AddSlotWalls(std::vector<TPanel> &panels, const TSlotPort &slot, double t)
{
    panels.push_back(Panel("Slot wall", 1, slot.WallWidth, slot.WallLength, t));
    if (slot.RisingWallHeight > 0)
        panels.push_back(Panel("Slot rising wall", 1, slot.WallWidth, slot.RisingWallHeight, t));
    if (slot.SideWallLength > 0)
        panels.push_back(Panel("Slot side wall", 1, slot.Height, slot.SideWallLength, t));
    if (slot.RisingSideWallHeight > 0)
        panels.push_back(
            Panel("Slot rising side wall", 1, slot.Height, slot.RisingSideWallHeight, t));
}

// An OpeningWidth of zero marks a panel without an opening, and then the prepared text is dropped.
std::string WithOpeningText(const TPanel &panel, const std::string &opening)
{
    return panel.OpeningWidth > 0 ? panel.Name + ", slot opening " + opening : panel.Name;
}

} // namespace

std::string PanelName(const TPanel &panel, char separator)
{
    return WithOpeningText(panel,
        FormatFixed(panel.OpeningWidth, 1, separator) + " × " +
            FormatFixed(panel.OpeningHeight, 1, separator) + " mm");
}

std::string PanelName(const TPanel &panel, const TUnitChoice &units)
{
    return WithOpeningText(panel, SizeText({ panel.OpeningWidth, panel.OpeningHeight }, units));
}

std::vector<TPanel> CutList(const TBoxSize &inner, const TWalls &walls, const TSlotPort *slot)
{
    const double t = walls.Thickness;
    const TBoxSize outer = OuterSize(inner, walls);
    // Top, bottom and sides cover the edges of both front and back, hence two thicknesses: 250 mm
    // inside with 18 mm walls gives 286 mm. A second baffle lies outside this depth.
    const double shellDepth = inner.Depth + 2 * t;
    // A slot across the whole width needs no cut-out: the front is shorter by the slot's height,
    // and the gap is the mouth. With 500 mm inside and a 40 mm slot the front is 460 mm high.
    const bool mouthUnder = slot && slot->WholeWidth;
    const double baffleHeight = mouthUnder ? inner.Height - slot->Height : inner.Height;
    TPanel front = Panel("Front baffle", 1, inner.Width, baffleHeight, t);
    // Must come before the list below, which copies front.
    if (slot && !mouthUnder)
        WithOpening(front, *slot);
    std::vector<TPanel> panels {
        front,
        Panel("Back", 1, inner.Width, inner.Height, t),
        Panel("Top", 1, outer.Width, shellDepth, t),
        Panel("Bottom", 1, outer.Width, shellDepth, t),
        Panel("Sides", 2, shellDepth, inner.Height, t),
    };
    if (slot)
        AddSlotWalls(panels, *slot, t);
    // The second baffle spans the full outside height, so it needs the opening cut even where the
    // front was merely shortened.
    if (walls.DoubleBaffle) {
        TPanel second = Panel("Second baffle", 1, outer.Width, outer.Height, t);
        if (slot)
            WithOpening(second, *slot);
        panels.push_back(second);
    }
    return panels;
}

// Counts one face of each piece, openings included. Two sides of 500 × 286 mm give 286,000 mm², or
// 0.286 m².
double PanelAreaSquareMetres(const std::vector<TPanel> &panels)
{
    double area = 0;
    for (const TPanel &panel : panels)
        area += panel.Count * panel.Length * panel.Width;
    return area / SquareMillimetresPerSquareMetre;
}

// Those two sides at 18 mm hold 0.005148 m³, which at 750 kg/m³ weighs about 3.86 kg.
double PanelWeightKilograms(const std::vector<TPanel> &panels, double density)
{
    double volume = 0;
    for (const TPanel &panel : panels)
        volume += panel.Count * panel.Length * panel.Width * panel.Thickness;
    return volume / CubicMillimetresPerCubicMetre * density;
}

std::vector<std::vector<std::string>> PortCutRows(const TRoundPortCut &port, char separator)
{
    return { { "Port", "Count", "Length to cut (mm)", "Inner diameter (mm)", "Tuning (Hz)" },
        { "Round port", "1", FormatFixed(port.Length, 1, separator),
            FormatFixed(port.Diameter, 1, separator), FormatFixed(port.Tuning, 1, separator) } };
}

// Blocks are separated by an empty line, each with its own heading row, and the port block is left
// out when there is no port.
std::string CutListTable(const TBoxSize &outer, const TBoxSize &inner,
    const std::vector<TPanel> &panels, char separator, const std::optional<TRoundPortCut> &port)
{
    std::string table = "Dimension\tWidth (mm)\tHeight (mm)\tDepth (mm)\n";
    for (const auto &[name, size] :
        { std::pair { "Outside", outer }, std::pair { "Inside", inner } })
        table += name + Cell(size.Width, separator) + Cell(size.Height, separator) +
            Cell(size.Depth, separator) + "\n";
    table += "\nPanel\tCount\tLength (mm)\tWidth (mm)\tThickness (mm)\n";
    for (const TPanel &panel : panels)
        table += PanelName(panel, separator) + "\t" + std::to_string(panel.Count) +
            Cell(panel.Length, separator) + Cell(panel.Width, separator) +
            Cell(panel.Thickness, separator) + "\n";
    if (!port)
        return table;
    table += "\n";
    for (const std::vector<std::string> &row : PortCutRows(*port, separator)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Tabs go between cells only, as a trailing one would add an empty column.
            if (i > 0)
                table += '\t';
            table += row[i];
        }
        table += '\n';
    }
    return table;
}

std::string CutoutTable(const std::vector<TBaffleHole> &holes, char separator)
{
    // Without holes there is no heading either, so a caller can append the result as it is.
    if (holes.empty())
        return std::string();
    std::string table =
        "Cut-out\tCount\tDiameter (mm)\tCentre from left (mm)\tCentre from bottom (mm)\n";
    // Each hole keeps its own row with a count of 1, even when diameters match, because its centre
    // is given too.
    for (const TBaffleHole &hole : holes)
        table += hole.Name + "\t1" + Cell(hole.Diameter, separator) +
            Cell(hole.FromLeft, separator) + Cell(hole.FromBottom, separator) + "\n";
    return table;
}

/*
 * Turns the figures of a response into lines of name, value and unit. FigureTableText hands each
 * figure in turn to a TFigureTable, which drops the absent ones, rounds the rest and appends them
 * to one string, so the order of the calls is the order of the lines. The header goes on only at
 * the end, when Text finds at least one line.
 */
#include "response/figure_table.h"

#include "response/response_model.h"
#include "response/response_texts.h"

#include <cmath>
#include <optional>

namespace {

class TFigureTable {
public:
    explicit TFigureTable(char separator) : FSeparator(separator) { }

    void Add(const char *figure, const std::string &value, const char *unit)
    {
        FText += std::string(figure) + '\t' + value + '\t' + unit + '\n';
    }

    // value rounded to decimals, after round (floor, ceil) at that step, when it is set.
    template<typename TRound>
    void Add(const char *figure, const std::optional<double> &value, int decimals, TRound round,
        const char *unit)
    {
        if (!value)
            return;
        // Scaling brings the last shown decimal to the units place, where round works: 7.32 with 1
        // decimal and Up goes 73.2, 74, 7.4.
        const double step = std::pow(10.0, decimals);
        Add(figure, FormatFixed(round(*value * step) / step, decimals, FSeparator), unit);
    }

    void Add(const char *figure, const std::optional<double> &value, int decimals, const char *unit)
    {
        Add(
            figure, value, decimals, [](double scaled) { return scaled; }, unit);
    }

    void AddF3(const char *figure, const TF3 &f3, const std::string &sentence)
    {
        // The sentence decides, not Kind: a default TF3 is BelowRange at 0 and would otherwise
        // read as "below 0".
        if (sentence.empty())
            return;
        switch (f3.Kind) {
        case TF3Kind::BelowRange:
            Add(figure, "below " + FormatFixed(f3.Frequency, 0, FSeparator), "Hz");
            return;
        case TF3Kind::AboveRange:
            Add(figure, "above " + FormatFixed(f3.Frequency, 0, FSeparator), "Hz");
            return;
        case TF3Kind::Found:
            Add(figure, static_cast<double>(f3.Frequency), 1, "Hz");
            return;
        }
    }

    std::string Text() const { return FText.empty() ? FText : "Figure\tValue\tUnit\n" + FText; }

private:
    char FSeparator;
    std::string FText;
};

// A plain function, since std::floor is overloaded and TRound could not be deduced from its name.
double Down(double value)
{
    return std::floor(value);
}

double Up(double value)
{
    return std::ceil(value);
}

} // namespace

std::string FigureTableText(const TResponse &response, char separator)
{
    const TPowerFigures &power = response.PowerFigures;
    TFigureTable table(separator);
    table.Add("Largest amplifier power", power.LargestPower, 0, Down, "W");
    if (power.FirstLimit)
        table.Add("First limit",
            *power.FirstLimit == TPowerLimit::ConeExcursion ? "cone excursion" : "thermal rating",
            "");
    if (power.SubsonicForXmaxHz) {
        const double corner = *power.SubsonicForXmaxHz;
        // 0 and infinity are markers, told apart before any rounding. A real corner goes up, 23.2
        // to 24, so that the one shown is not below the smallest that is enough.
        if (corner == 0)
            table.Add("Smallest subsonic filter", "none needed", "Hz");
        else if (std::isinf(corner))
            table.Add("Smallest subsonic filter", "none is enough", "Hz");
        else
            table.Add("Smallest subsonic filter", corner, 0, Up, "Hz");
    }
    if (power.SubsonicForXmaxOrder)
        table.Add("Subsonic filter order", std::to_string(*power.SubsonicForXmaxOrder), "");
    table.Add("Port air peak", power.PeakPortVelocity, 1, "m/s");
    table.Add("Port air peak at", power.PeakPortVelocityHz, 1, "Hz");
    table.Add("Smallest quiet port diameter", power.MinPortDiameter, 1, Up, "cm");
    table.Add("Length to cut", response.LengthToCut, 1, "cm");
    table.Add("Tuning as cut", response.TuningToCut, 1, "Hz");
    table.AddF3("F3 in free space", response.F3FreeSpace, response.F3FreeSpaceText);
    table.AddF3("F3 in the car", response.F3InCar, response.F3InCarText);
    // Needs the in-car sentence too: AddF3 leaves the line out when F3InCarText is empty.
    if (response.F3InCarFiltered)
        table.AddF3("F3 in the car with the subsonic filter", *response.F3InCarFiltered,
            response.F3InCarText);
    return table.Text();
}

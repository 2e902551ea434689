/*
 * Converts between a record's SI numbers and the texts shown in display units. The table
 * ScaledValues drives both directions: DriverTexts multiplies by a row's factor and
 * StoreDriverTexts divides by it. The frame diameter and mounting depth are handled apart, the
 * diameter giving both a Size item and a text in millimetres. StoreDriverTexts formats the record
 * anew to find which texts changed, so it needs the separator the texts were made with; another
 * one would make untouched numbers look edited.
 */
#include "drivers/driver_units.h"

#include "drivers/driver_keys.h"
#include "sheet/errors.h"
#include "sheet/field.h"
#include "sheet/number_format.h"
#include "sheet/number_parse.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double MetresPerInch = 0.0254;

// One number that the record holds in SI and the windows show in their own unit.
struct TScaledValue {
    std::string TDriverTexts::*Text;
    std::string_view Key;
    double Factor; // shown = SI × Factor
};

// A row here is enough for a value to be shown, stored and range-checked. The count must match the
// rows: a larger one would leave entries whose Text is a null member pointer, which the loops
// would then follow.
constexpr std::array<TScaledValue, 14> ScaledValues { {
    { &TDriverTexts::Vas, DriverKey::Vas, 1e3 }, // m³ → l
    { &TDriverTexts::Fs, DriverKey::Fs, 1 }, { &TDriverTexts::Qts, DriverKey::Qts, 1 },
    { &TDriverTexts::Volume, DriverKey::DVol, 1e3 }, // m³ → l
    { &TDriverTexts::Sd, DriverKey::Sd, 1e4 }, // m² → cm²
    { &TDriverTexts::Xmax, DriverKey::Xmax, 1e3 }, // m → mm
    { &TDriverTexts::Re, DriverKey::Re, 1 }, { &TDriverTexts::Qes, DriverKey::Qes, 1 },
    { &TDriverTexts::Pe, DriverKey::Pe, 1 }, { &TDriverTexts::Qms, DriverKey::Qms, 1 },
    { &TDriverTexts::Mms, DriverKey::Mms, 1e3 }, // kg → g
    { &TDriverTexts::Cms, DriverKey::Cms, 1e3 }, // m/N → mm/N
    { &TDriverTexts::Bl, DriverKey::Bl, 1 }, { &TDriverTexts::Le, DriverKey::Le, 1e3 }, // H → mH
} };

// The Size items' inches: "12\"" is 12.
long double ItemInches(std::string_view item)
{
    return ParseIntegerNumber(item.substr(0, item.find('"')));
}

std::string NearestSizeItem(double frameDiameter)
{
    const long double inches = frameDiameter / static_cast<long double>(MetresPerInch);
    std::string_view nearest;
    long double nearestDistance = 0;
    for (std::string_view item : ListItems(TField::ComboBoxSize)) {
        const long double distance = std::fabs(ItemInches(item) - inches);
        // The first item is taken whatever its distance, and the strict comparison keeps the
        // earlier item on a tie. A frame of 0.31 m is about 12.2 inches, so an item of 12 is 0.2
        // away.
        if (nearest.empty() || distance < nearestDistance) {
            nearest = item;
            nearestDistance = distance;
        }
    }
    return std::string(nearest);
}

std::string MetresInMillimetres(double metres, char decimalSeparator)
{
    return FormatGeneralNumber(static_cast<long double>(metres) * 1e3L, decimalSeparator);
}

double ShownFactor(std::string_view key)
{
    // These two have no row in ScaledValues and would otherwise get the factor 1. Keys are
    // compared exactly here, unlike in the record's own lookup, so pass the DriverKey constants.
    if (key == DriverKey::Outer || key == DriverKey::Depth)
        return 1e3; // m → mm
    for (const TScaledValue &scaled : ScaledValues)
        if (key == scaled.Key)
            return scaled.Factor;
    return 1;
}

} // namespace

bool FitsShownUnit(std::string_view key, double value)
{
    // The value can be finite while its shown form is not: an Sd of 1e305 m² would be 1e309 cm²,
    // past the largest double, about 1.8e308.
    return std::isfinite(static_cast<double>(static_cast<long double>(value) * ShownFactor(key)));
}

TDriverTexts DriverTexts(const TDriverRecord &record, char decimalSeparator)
{
    TDriverTexts texts;
    texts.Maker = record.Value(DriverKey::Brand);
    texts.Model = record.Value(DriverKey::Model);
    for (const TScaledValue &scaled : ScaledValues) {
        if (const std::optional<double> value = record.Number(scaled.Key))
            texts.*scaled.Text = FormatGeneralNumber(
                static_cast<long double>(*value) * scaled.Factor, decimalSeparator);
    }
    // Without a diameter both texts stay empty; NearestSizeItem would otherwise pick an item for a
    // size nobody gave.
    if (const std::optional<double> outer = record.Number(DriverKey::Outer)) {
        texts.Size = NearestSizeItem(*outer);
        texts.Frame = MetresInMillimetres(*outer, decimalSeparator);
    }
    if (const std::optional<double> depth = record.Number(DriverKey::Depth))
        texts.Depth = MetresInMillimetres(*depth, decimalSeparator);
    return texts;
}

void StoreDriverTexts(const TDriverTexts &texts, char decimalSeparator, TDriverRecord &record)
{
    // This throws when a number already in the record does not read, before anything is written.
    const TDriverTexts stored = DriverTexts(record, decimalSeparator);
    if (texts.Maker != stored.Maker)
        record.SetValue(DriverKey::Brand, texts.Maker);
    if (texts.Model != stored.Model)
        record.SetValue(DriverKey::Model, texts.Model);
    for (const TScaledValue &scaled : ScaledValues) {
        const std::string &text = texts.*scaled.Text;
        if (text == stored.*scaled.Text)
            continue;
        // An empty text cannot be parsed. The stored text was not empty, so the key has a line,
        // which stays with nothing after its "=" and reads as no value.
        if (text.empty()) {
            record.SetValue(scaled.Key, "");
            continue;
        }
        // The rounding to double is the file's: it writes doubles' 15 digits.
        const double value = static_cast<double>(
            static_cast<long double>(ParseStrictDecimalNumber(text, decimalSeparator)) /
            scaled.Factor);
        // A Vas text of "56.6" arrives here as 0.0566. The check takes it back to litres, so that
        // what is written can be shown again.
        if (!FitsShownUnit(scaled.Key, value))
            throw TConvertError("'" + text + "' is out of range");
        record.SetNumber(scaled.Key, value);
    }
    // Size items are compared, not diameters: a frame of 0.31 m is left alone while its 12" item
    // stays chosen, whereas choosing 15" writes 15 × 0.0254 = 0.381.
    if (texts.Size != stored.Size) {
        if (texts.Size.empty())
            record.SetValue(DriverKey::Outer, "");
        else
            record.SetNumber(
                DriverKey::Outer, static_cast<double>(ItemInches(texts.Size) * MetresPerInch));
    }
}

std::string DriverName(const std::string &maker, const std::string &model)
{
    // With either part empty, joining them gives the other without a stray blank, and "" when both
    // are.
    if (maker.empty() || model.empty())
        return maker + model;
    return maker + " " + model;
}

std::string DriverName(const TDriverRecord &record)
{
    return DriverName(record.Value(DriverKey::Brand), record.Value(DriverKey::Model));
}

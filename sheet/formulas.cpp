#include "sheet/design_sheet.h"

#include "sheet/elements_factor.h"
#include "sheet/extended_math.h"

#include <array>
#include <cstddef>
#include <initializer_list>

// Every formula is evaluated step by step, left to right as written, in extended precision;
// RoundToDouble marks the few points where the figures go through a double on purpose.

namespace {

using enum TField;

// All inputs present, then the target unlocked; otherwise a calculation has no effect at all.
bool CanCalculate(const TDesignSheet &sheet, std::initializer_list<TField> inputs, TField target)
{
    for (TField input : inputs)
        if (TDesignSheet::FieldIsEmpty(sheet.Text(input)))
            return false;
    return !sheet.IsLocked(target);
}

double Read(const TDesignSheet &sheet, TField field)
{
    return sheet.ParseNumber(sheet.Text(field));
}

int Pick(const TDesignSheet &sheet, TField list, const std::array<int, 4> &values)
{
    return values[static_cast<std::size_t>(sheet.SelectedIndex(list))];
}

int SizeInches(const TDesignSheet &sheet)
{
    return Pick(sheet, ComboBoxSize, { 8, 10, 12 });
}

// A larger cabin gains less from its own resonance, so it asks for a lower F-3dB.
int CabinConstant(const TDesignSheet &sheet)
{
    return Pick(sheet, ComboBoxCartype, { 1900, 2000, 2500, 3000 });
}

int MusicOffsetHz(const TDesignSheet &sheet)
{
    return Pick(sheet, ComboBoxMusictype, { 0, 4, -4 });
}

// Several drivers in one box act as one with a larger Vas (litres), kept as a double; for one
// driver the product is Vas itself.
double CheckedCombinedVas(const TDesignSheet &sheet, double vas)
{
    return RoundToDouble(CheckedMultiply(vas, ElementsFactor(sheet.Text(ComboBoxElements))));
}

} // namespace

long double TDesignSheet::Power(double base, double exponent) const
{
    const TLibraryResult result = LibraryPower(base, exponent);
    if (result.Report != nullptr)
        ReportMathError(result.Report);
    return result.Value;
}

long double TDesignSheet::SquareRoot(double value) const
{
    const TLibraryResult result = LibrarySquareRoot(value);
    if (result.Report != nullptr)
        ReportMathError(result.Report);
    return result.Value;
}

void TDesignSheet::CalcF3dBFromCar()
{
    if (!CanCalculate(*this, { EditVas, EditFs }, EditF3dB))
        return;
    const double vas = Read(*this, EditVas); // litres, without the elements factor
    const double fs = Read(*this, EditFs); // Hz

    // F3dB = (Vas / K)^0.32 × Fs × (5 − 0.05 × S) + M
    const TExtended cabinPower =
        Power(RoundToDouble(CheckedDivide(vas, CabinConstant(*this))), 0.32);
    const TExtended scaled = CheckedMultiply(cabinPower, fs);
    const TExtended sizeTerm = CheckedSubtract(5, CheckedMultiply(0.05L, SizeInches(*this)));
    const TExtended f3dB = CheckedAdd(CheckedMultiply(scaled, sizeTerm), MusicOffsetHz(*this));
    SetText(EditF3dB, FormatResult(f3dB));
}

void TDesignSheet::CalcF3dBFromVolume()
{
    if (!CanCalculate(*this, { EditFs, EditVas, EditNetVolume }, EditF3dB))
        return;
    const double fs = Read(*this, EditFs);
    const double vasEff = CheckedCombinedVas(*this, Read(*this, EditVas));
    const double vb = Read(*this, EditNetVolume);

    // F3dB = sqrt(VasEff / Vb) × Fs
    const TExtended root = SquareRoot(RoundToDouble(CheckedDivide(vasEff, vb)));
    SetText(EditF3dB, FormatResult(CheckedMultiply(root, fs)));
}

void TDesignSheet::CalcNetVolume()
{
    if (!CanCalculate(*this, { EditFs, EditF3dB, EditVas }, EditNetVolume))
        return;
    const double fs = Read(*this, EditFs);
    const double f3dB = Read(*this, EditF3dB);
    const double vasEff = CheckedCombinedVas(*this, Read(*this, EditVas));

    // Vb = (Fs / F3dB)^2 × VasEff
    const TExtended square = Power(RoundToDouble(CheckedDivide(fs, f3dB)), 2);
    SetText(EditNetVolume, FormatResult(CheckedMultiply(square, vasEff)));
}

void TDesignSheet::CalcFcFromVolume()
{
    if (!CanCalculate(*this, { EditVas, EditNetVolume, EditFs }, EditFc))
        return;
    const double vasEff = CheckedCombinedVas(*this, Read(*this, EditVas));
    const double vb = Read(*this, EditNetVolume);
    const double fs = Read(*this, EditFs);

    // Fc = (VasEff / Vb)^0.32 × Fs
    const TExtended power = Power(RoundToDouble(CheckedDivide(vasEff, vb)), 0.32);
    SetText(EditFc, FormatResult(CheckedMultiply(power, fs)));
}

void TDesignSheet::CalcFcFromPort()
{
    if (!CanCalculate(*this, { EditPortDiameter, EditPortLength, EditNetVolume }, EditFc))
        return;
    const double d = Read(*this, EditPortDiameter); // cm
    const double l = Read(*this, EditPortLength); // cm
    const double vb = Read(*this, EditNetVolume); // litres

    // Fc = sqrt((D^2 × 56250) / (L × Vb × 3.1415)); here the numerator stays extended.
    const TExtended numerator = CheckedMultiply(Power(d, 2), 56250);
    const TExtended denominator = CheckedMultiply(CheckedMultiply(l, vb), 3.1415);
    const TExtended fc = SquareRoot(RoundToDouble(CheckedDivide(numerator, denominator)));
    SetText(EditFc, FormatResult(fc));
}

void TDesignSheet::CalcPortLength()
{
    if (!CanCalculate(*this, { EditPortDiameter, EditFc, EditNetVolume }, EditPortLength))
        return;
    const double d = Read(*this, EditPortDiameter);
    const double fc = Read(*this, EditFc);
    const double vb = Read(*this, EditNetVolume);

    // L = (D^2 × 56250) / (Fc^2 × Vb × 3.1415)
    const double numerator = RoundToDouble(CheckedMultiply(Power(d, 2), 56250));
    const TExtended denominator = CheckedMultiply(CheckedMultiply(Power(fc, 2), vb), 3.1415);
    SetText(EditPortLength, FormatResult(CheckedDivide(numerator, denominator)));
}

void TDesignSheet::CalcTotalVolume()
{
    if (!CanCalculate(*this, { EditNetVolume, EditPortDiameter, EditPortLength }, EditTotalVolume))
        return;
    const double vb = Read(*this, EditNetVolume);
    // An empty speaker volume or thickness counts as nothing rather than blocking the total.
    double drivers = 0; // litres
    if (!FieldIsEmpty(Text(EditSpeakerVolume))) {
        const double vs = Read(*this, EditSpeakerVolume);
        const int n = ParseInteger(Text(ComboBoxElements));
        drivers = RoundToDouble(CheckedMultiply(vs, n));
    }
    const double d = Read(*this, EditPortDiameter);
    const double l = Read(*this, EditPortLength);
    const double t = FieldIsEmpty(Text(EditThickness)) ? 0 : Read(*this, EditThickness);

    // Total = (Vb + Vs × N) + D^2 × (L − t) × 3.1415 × 0.00025, the port term being a round
    // duct in cm³ (3.1415 × 0.00025 for π / 4 / 1000) through the wall once, in litres.
    const TExtended boxAndDrivers = CheckedAdd(vb, drivers);
    const TExtended diameterSquare = Power(d, 2);
    const TExtended duct = CheckedMultiply(diameterSquare, CheckedSubtract(l, t));
    const double port = RoundToDouble(CheckedMultiply(CheckedMultiply(duct, 3.1415), 0.00025L));
    SetText(EditTotalVolume, FormatResult(CheckedAdd(boxAndDrivers, port)));
}

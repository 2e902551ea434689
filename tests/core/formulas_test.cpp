/*
 * Drives the sheet's calculations from tables of typed text and checks the result, the error and
 * the maths reports they leave, once with a full stop and once with a comma as separator. A row is
 * typed into the sheet, the calculation is called through a member pointer, and the target field
 * is read back as text. Two tables cover results and errors; a third covers the order of work
 * inside a calculation, guard first and reading after. One sheet serves all rows of a test, so a
 * row starts from a reset sheet, and from an empty report list where reports are compared.
 */
#include "sheet/design_sheet.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum TField;
using TCalculation = void (TDesignSheet::*)();

struct TInput {
    TField Field;
    const char *Text; // with "." for the separator
};

struct TSelection {
    TField List;
    // Counts from zero: index 1 of ComboBoxElements means two elements.
    int Index;
};

// Expected texts are those of the walkthrough examples, "." standing for the separator.
struct TFormulaCase {
    const char *Name;
    TCalculation Calculation;
    std::vector<TInput> Inputs;
    TField Target;
    const char *Expected; // the target's text, or the error's message
    // Leaving this out asserts that nothing is reported, because the whole list is compared.
    std::vector<std::string> Reports = {};
    // A list not named here must be back at its default after the reset. The plain "net volume"
    // row follows one that picked two elements and still expects 26.18, the result for one.
    std::vector<TSelection> Lists = {};
};

// The parameter is the separator. GoogleTest builds a new fixture for each test and separator, but
// not for each row of a table.
class Formulas : public testing::TestWithParam<char> {
protected:
    Formulas()
    {
        // The sheet and Typed() must be given the same character. It is set only here, so
        // ResetDesign has to leave it alone: otherwise comma rows would be typed into a sheet that
        // expects something else.
        Sheet.SetDecimalSeparator(GetParam());
        // The handler records and returns, which lets the calculation carry on with the value it
        // was handed. The captured pointer stays valid because the sheet is a member of the same
        // object.
        Sheet.SetMathErrorHandler([this](const std::string &report) { Reports.push_back(report); });
    }

    // Touches only the fields the row names. "total volume without drivers" depends on this: it
    // leaves the speaker volume as the reset left it instead of typing a zero.
    void Fill(const TFormulaCase &test)
    {
        for (const TInput &input : test.Inputs)
            Sheet.SetText(input.Field, Typed(input.Text, GetParam()));
        for (const TSelection &selection : test.Lists)
            Sheet.SelectIndex(selection.List, selection.Index);
    }

    TDesignSheet Sheet;
    std::vector<std::string> Reports;
};

// The first rows feed each other with rounded texts: Vas 50 and Fs 30 give F-3dB 41.46, which
// gives volume 26.18, since 50 x (30 / 41.46)^2 = 26.179, and that volume leads back to 41.46. In
// the total, a speaker volume of 2 is added once per element (29.95, 31.95, 33.95). The thickness
// comes off the port length, so leaving out 2.2 raises 29.95 to 30.12.
const TFormulaCase Results[] = {
    { "F-3dB from the car", &TDesignSheet::CalcF3dBFromCar, { { EditVas, "50" }, { EditFs, "30" } },
        EditF3dB, "41.46" },
    { "F-3dB from a sedan, 12 inch, disco", &TDesignSheet::CalcF3dBFromCar,
        { { EditVas, "50" }, { EditFs, "30" } }, EditF3dB, "45.21", {},
        { { ComboBoxSize, 2 }, { ComboBoxCartype, 0 }, { ComboBoxMusictype, 1 } } },
    { "F-3dB from the car ignores the elements", &TDesignSheet::CalcF3dBFromCar,
        { { EditVas, "50" }, { EditFs, "30" } }, EditF3dB, "41.46", {},
        { { ComboBoxElements, 1 } } },
    { "net volume", &TDesignSheet::CalcNetVolume,
        { { EditFs, "30" }, { EditF3dB, "41.46" }, { EditVas, "50" } }, EditNetVolume, "26.18" },
    { "net volume of two elements", &TDesignSheet::CalcNetVolume,
        { { EditFs, "30" }, { EditF3dB, "41.46" }, { EditVas, "50" } }, EditNetVolume, "48.43", {},
        { { ComboBoxElements, 1 } } },
    { "Fc from the volume", &TDesignSheet::CalcFcFromVolume,
        { { EditVas, "50" }, { EditNetVolume, "26.18" }, { EditFs, "30" } }, EditFc, "36.9" },
    { "F-3dB from the volume", &TDesignSheet::CalcF3dBFromVolume,
        { { EditFs, "30" }, { EditVas, "50" }, { EditNetVolume, "26.18" } }, EditF3dB, "41.46" },
    { "port length", &TDesignSheet::CalcPortLength,
        { { EditPortDiameter, "10" }, { EditFc, "36.9" }, { EditNetVolume, "26.18" } },
        EditPortLength, "50.23" },
    { "Fc from the port", &TDesignSheet::CalcFcFromPort,
        { { EditPortDiameter, "10" }, { EditPortLength, "50.23" }, { EditNetVolume, "26.18" } },
        EditFc, "36.9" },
    { "total volume", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "10" }, { EditPortLength, "50.23" },
            { EditThickness, "2.2" }, { EditSpeakerVolume, "2" } },
        EditTotalVolume, "31.95" },
    { "total volume of two elements", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "10" }, { EditPortLength, "50.23" },
            { EditThickness, "2.2" }, { EditSpeakerVolume, "2" } },
        EditTotalVolume, "33.95", {}, { { ComboBoxElements, 1 } } },
    { "total volume without drivers", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "10" }, { EditPortLength, "50.23" },
            { EditThickness, "2.2" } },
        EditTotalVolume, "29.95" },
    { "total volume without drivers and wall", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "10" }, { EditPortLength, "50.23" } },
        EditTotalVolume, "30.12" },
    { "no Vas leaves the music offset", &TDesignSheet::CalcF3dBFromCar,
        { { EditVas, "0" }, { EditFs, "30" } }, EditF3dB, "0" },
    { "no Vas leaves +4 Hz", &TDesignSheet::CalcF3dBFromCar, { { EditVas, "0" }, { EditFs, "30" } },
        EditF3dB, "4", {}, { { ComboBoxMusictype, 1 } } },
    { "no Vas leaves -4 Hz", &TDesignSheet::CalcF3dBFromCar,
        { { EditVas, "-0" }, { EditFs, "30" } }, EditF3dB, "-4", {}, { { ComboBoxMusictype, 2 } } },
    { "no Vas gives no volume", &TDesignSheet::CalcNetVolume,
        { { EditFs, "30" }, { EditF3dB, "4" }, { EditVas, "0" } }, EditNetVolume, "0" },
    // The maths library reports and the calculation finishes with what it handed back.
    { "negative Vas under the power", &TDesignSheet::CalcF3dBFromCar,
        { { EditVas, "-50" }, { EditFs, "30" } }, EditF3dB, "NAN", { "pow: DOMAIN error" } },
    { "negative volume under the power", &TDesignSheet::CalcFcFromVolume,
        { { EditVas, "50" }, { EditNetVolume, "-26.18" }, { EditFs, "30" } }, EditFc, "NAN",
        { "pow: DOMAIN error" } },
    { "negative Vas under the root", &TDesignSheet::CalcF3dBFromVolume,
        { { EditFs, "30" }, { EditVas, "-50" }, { EditNetVolume, "26.18" } }, EditF3dB, "NAN",
        { "sqrt: DOMAIN error" } },
    { "negative length under the root", &TDesignSheet::CalcFcFromPort,
        { { EditPortDiameter, "10" }, { EditPortLength, "-50.23" }, { EditNetVolume, "26.18" } },
        EditFc, "NAN", { "sqrt: DOMAIN error" } },
    { "refused square of the diameter", &TDesignSheet::CalcPortLength,
        { { EditPortDiameter, "-2e154" }, { EditFc, "36.9" }, { EditNetVolume, "26.18" } },
        EditPortLength, "INF", { "pow: OVERFLOW error" } },
    { "refused square in the total", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "2e154" }, { EditPortLength, "50.23" } },
        EditTotalVolume, "INF", { "pow: OVERFLOW error" } },
    { "flushed square of Fs / F-3dB", &TDesignSheet::CalcNetVolume,
        { { EditFs, "1e-200" }, { EditF3dB, "1e-40" }, { EditVas, "50" } }, EditNetVolume, "0" },
    // A result beyond the double range is written as it stands, in general format.
    { "net volume beyond doubles", &TDesignSheet::CalcNetVolume,
        { { EditFs, "1e300" }, { EditF3dB, "1e150" }, { EditVas, "1e300" } }, EditNetVolume,
        "1E600" },
    // The numerator stays extended here; the same diameter overflows the port length.
    { "Fc from a huge port", &TDesignSheet::CalcFcFromPort,
        { { EditPortDiameter, "1e153" }, { EditPortLength, "100" }, { EditNetVolume, "1" } },
        EditFc, "1.33811281944211E154" },
};

TEST_P(Formulas, WriteTheFormattedResult)
{
    for (const TFormulaCase &test : Results) {
        SCOPED_TRACE(test.Name);
        Sheet.ResetDesign();
        // The list belongs to the fixture, so without this a row would also be charged with the
        // reports of the rows before it.
        Reports.clear();
        Fill(test);
        (Sheet.*test.Calculation)();
        // Expected goes through Typed() as the inputs do, so one table serves both separators.
        EXPECT_EQ(Sheet.Text(test.Target), Typed(test.Expected, GetParam()));
        // Compared even when the text is right: a NAN that arrives without its report, or with the
        // report of another function, is a failure too.
        EXPECT_EQ(Reports, test.Reports);
    }
}

// The message depends on the operands: 30 / 0 is a division by zero, while 0 / 0, INF / INF and
// INF x 0 are invalid operations. The last one arises when length and thickness are both 2.2 and
// the refused square meets a length of zero. For the overflow rows, 1e153 squared is 1e306 and
// still fits a double, but times 56250 it does not; 2e154 squared is 4e308, so there the square
// itself is refused.
const TFormulaCase Failures[] = {
    { "F-3dB from no volume", &TDesignSheet::CalcF3dBFromVolume,
        { { EditFs, "30" }, { EditVas, "50" }, { EditNetVolume, "0" } }, EditF3dB,
        "Floating point division by zero" },
    { "net volume from no F-3dB", &TDesignSheet::CalcNetVolume,
        { { EditFs, "30" }, { EditF3dB, "0" }, { EditVas, "50" } }, EditNetVolume,
        "Floating point division by zero" },
    { "Fc from no Vas and no volume", &TDesignSheet::CalcFcFromVolume,
        { { EditVas, "0" }, { EditNetVolume, "0" }, { EditFs, "30" } }, EditFc,
        "Invalid floating point operation" },
    { "port length for no Fc", &TDesignSheet::CalcPortLength,
        { { EditPortDiameter, "10" }, { EditFc, "0" }, { EditNetVolume, "26.18" } }, EditPortLength,
        "Floating point division by zero" },
    { "port length for nothing", &TDesignSheet::CalcPortLength,
        { { EditPortDiameter, "0" }, { EditFc, "0" }, { EditNetVolume, "26.18" } }, EditPortLength,
        "Invalid floating point operation" },
    { "Fc from no length", &TDesignSheet::CalcFcFromPort,
        { { EditPortDiameter, "10" }, { EditPortLength, "0" }, { EditNetVolume, "26.18" } }, EditFc,
        "Floating point division by zero" },
    { "two refused squares", &TDesignSheet::CalcPortLength,
        { { EditPortDiameter, "2e154" }, { EditFc, "2e154" }, { EditNetVolume, "26.18" } },
        EditPortLength, "Invalid floating point operation",
        { "pow: OVERFLOW error", "pow: OVERFLOW error" } },
    { "refused square over a port of no length", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "2e154" }, { EditPortLength, "2.2" },
            { EditThickness, "2.2" } },
        EditTotalVolume, "Invalid floating point operation", { "pow: OVERFLOW error" } },
    // Each rounding point to double overflows on its own.
    { "Fs / F-3dB", &TDesignSheet::CalcNetVolume,
        { { EditFs, "1e300" }, { EditF3dB, "1e-10" }, { EditVas, "50" } }, EditNetVolume,
        "Floating point overflow" },
    { "effective Vas", &TDesignSheet::CalcNetVolume,
        { { EditFs, "30" }, { EditF3dB, "41.46" }, { EditVas, "1e308" } }, EditNetVolume,
        "Floating point overflow", {}, { { ComboBoxElements, 1 } } },
    { "VasEff / Vb", &TDesignSheet::CalcF3dBFromVolume,
        { { EditFs, "30" }, { EditVas, "1e300" }, { EditNetVolume, "1e-10" } }, EditF3dB,
        "Floating point overflow" },
    { "the quotient under the root", &TDesignSheet::CalcFcFromPort,
        { { EditPortDiameter, "1e153" }, { EditPortLength, "1" }, { EditNetVolume, "1" } }, EditFc,
        "Floating point overflow" },
    { "D^2 x 56250", &TDesignSheet::CalcPortLength,
        { { EditPortDiameter, "1e153" }, { EditFc, "36.9" }, { EditNetVolume, "26.18" } },
        EditPortLength, "Floating point overflow" },
    { "Vs x N", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "10" }, { EditPortLength, "50.23" },
            { EditSpeakerVolume, "1e308" } },
        EditTotalVolume, "Floating point overflow", {}, { { ComboBoxElements, 1 } } },
    { "port term", &TDesignSheet::CalcTotalVolume,
        { { EditNetVolume, "26.18" }, { EditPortDiameter, "1e153" }, { EditPortLength, "1e10" } },
        EditTotalVolume, "Floating point overflow" },
    { "unreadable Vas", &TDesignSheet::CalcF3dBFromCar, { { EditVas, "abc" }, { EditFs, "30" } },
        EditF3dB, "'abc' is not a valid floating point value" },
};

TEST_P(Formulas, FailuresLeaveTheTargetAlone)
{
    for (const TFormulaCase &test : Failures) {
        SCOPED_TRACE(test.Name);
        Sheet.ResetDesign();
        Reports.clear();
        Fill(test);
        // A marker that shows whether the calculation wrote anything before it failed. No row has
        // its target among its inputs, so this does not disturb the case.
        Sheet.SetText(test.Target, "7");
        // Arithmetic and conversion errors are both expected as TSheetError. An exception of
        // another type would leave the test body and the remaining rows would not run.
        try {
            (Sheet.*test.Calculation)();
            // Records the failure without throwing, so the checks below and the later rows still
            // run.
            ADD_FAILURE() << "no error";
        } catch (const TSheetError &error) {
            // Here Expected is a message and is compared as it stands, without Typed().
            EXPECT_STREQ(error.what(), test.Expected);
        }
        EXPECT_EQ(Sheet.Text(test.Target), "7");
        // Reports made before the error must survive it: "two refused squares" expects both,
        // although the division after them throws.
        EXPECT_EQ(Reports, test.Reports);
    }
}

struct TFrameCase {
    const char *Name;
    TCalculation Calculation;
    TField Target;
    // Inputs that stop the calculation quietly when they are empty.
    std::vector<TField> Guarded;
    // Inputs in the order they are converted. It must contain all of Guarded, because the guard
    // test blanks a field while walking this list.
    std::vector<TField> ReadOrder;
};

// The last row is the one where the lists differ: speaker volume and thickness are read but may be
// empty, which the total volume rows without drivers and wall rely on.
const TFrameCase Frames[] = {
    { "CalcF3dBFromCar", &TDesignSheet::CalcF3dBFromCar, EditF3dB, { EditVas, EditFs },
        { EditVas, EditFs } },
    { "CalcF3dBFromVolume", &TDesignSheet::CalcF3dBFromVolume, EditF3dB,
        { EditFs, EditVas, EditNetVolume }, { EditFs, EditVas, EditNetVolume } },
    { "CalcNetVolume", &TDesignSheet::CalcNetVolume, EditNetVolume, { EditFs, EditF3dB, EditVas },
        { EditFs, EditF3dB, EditVas } },
    { "CalcFcFromVolume", &TDesignSheet::CalcFcFromVolume, EditFc,
        { EditVas, EditNetVolume, EditFs }, { EditVas, EditNetVolume, EditFs } },
    { "CalcFcFromPort", &TDesignSheet::CalcFcFromPort, EditFc,
        { EditPortDiameter, EditPortLength, EditNetVolume },
        { EditPortDiameter, EditPortLength, EditNetVolume } },
    { "CalcPortLength", &TDesignSheet::CalcPortLength, EditPortLength,
        { EditPortDiameter, EditFc, EditNetVolume }, { EditPortDiameter, EditFc, EditNetVolume } },
    { "CalcTotalVolume", &TDesignSheet::CalcTotalVolume, EditTotalVolume,
        { EditNetVolume, EditPortDiameter, EditPortLength },
        { EditNetVolume, EditSpeakerVolume, EditPortDiameter, EditPortLength, EditThickness } },
};

// Carries the control's name so that the error message, which quotes the text, tells which input
// was being read.
std::string Unreadable(TField field)
{
    return "bad " + std::string(FieldInfo(field).ControlName);
}

// Every input holds text that cannot be read, so a calculation that got past its guard would
// throw: an empty input or a locked target must stop it first.
TEST_P(Formulas, GuardStopsBeforeAnyReading)
{
    for (const TFrameCase &frame : Frames) {
        SCOPED_TRACE(frame.Name);
        // One input is blank per pass, so a guard that forgets a field shows up under that field's
        // name.
        for (TField missing : frame.Guarded) {
            SCOPED_TRACE(FieldInfo(missing).ControlName);
            Sheet.ResetDesign();
            for (TField input : frame.ReadOrder)
                Sheet.SetText(input, input == missing ? "" : Unreadable(input));
            // Typed after the inputs and still expected after the call: a quiet stop must neither
            // clear nor rewrite the target.
            Sheet.SetText(frame.Target, "7");
            EXPECT_NO_THROW((Sheet.*frame.Calculation)());
            EXPECT_EQ(Sheet.Text(frame.Target), "7");
        }
        // The last pass left one input empty. Filling it again leaves the lock as the only thing
        // that can stop the calculation.
        for (TField input : frame.ReadOrder)
            Sheet.SetText(input, Unreadable(input));
        // Comes after the passes with blanks, because a locked target would stop those as well and
        // hide a missing check for an empty input.
        Sheet.LockEdit(frame.Target);
        EXPECT_NO_THROW((Sheet.*frame.Calculation)());
        // The "7" is the one typed in the last pass above; there is no reset in between.
        EXPECT_EQ(Sheet.Text(frame.Target), "7");
    }
}

// Mending the inputs one by one shows the order in which they are read.
TEST_P(Formulas, ReadInputsInTheirOrder)
{
    for (const TFrameCase &frame : Frames) {
        SCOPED_TRACE(frame.Name);
        Sheet.ResetDesign();
        // No text is empty, so the guard lets the calculation through to its first conversion.
        for (TField input : frame.ReadOrder)
            Sheet.SetText(input, Unreadable(input));
        // For CalcF3dBFromVolume the first error must name EditFs; once that holds "1" the next
        // must name EditVas, then EditNetVolume. Two reads that change places fail on the first of
        // them.
        for (TField next : frame.ReadOrder) {
            try {
                (Sheet.*frame.Calculation)();
                ADD_FAILURE() << "no error for " << FieldInfo(next).ControlName;
            } catch (const TConvertError &error) {
                EXPECT_EQ(
                    error.what(), "'" + Unreadable(next) + "' is not a valid floating point value");
            }
            // One is readable with either separator and, not being zero, keeps the last run clear
            // of a division by zero.
            Sheet.SetText(next, "1");
        }
        // With all listed inputs mended the calculation must run to its end.
        EXPECT_NO_THROW((Sheet.*frame.Calculation)());
    }
}

// SeparatorName supplies the suffixes because GoogleTest allows only letters, digits and
// underscores in test names, not the separators themselves.
INSTANTIATE_TEST_SUITE_P(Separators, Formulas, testing::Values('.', ','), SeparatorName);

} // namespace

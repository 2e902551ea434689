/*
 * Checks how a driver's parameters are read from the plain text that measuring programs save.
 * ParseParameterText turns the text into a driver record whose numbers are in SI units, or throws
 * a file error that names the file and, where one line is to blame, that line. The tests cover a
 * whole file, then variations in layout, then texts that must be refused.
 */
#include "drivers/driver_keys.h"
#include "drivers/parameter_text.h"
#include "sheet/errors.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DriverKey;

// As a measuring program saves it: a title, tabs, figures Ventora does not read.
constexpr const char *W12Text = "Thiele-Small parameters\r\n"
                                "\r\n"
                                "Fs\t28.4\tHz\r\n"
                                "Re\t3.6\tohm\r\n"
                                "Le\t1.5\tmH\r\n"
                                "Qms\t5.2\r\n"
                                "Qes\t0.41\r\n"
                                "Qts\t0.38\r\n"
                                "Rms\t2.1\tkg/s\r\n"
                                "Mms\t120\tg\r\n"
                                "Cms\t0.26\tmm/N\r\n"
                                "Bl\t17.2\tT.m\r\n"
                                "Sd\t330\tcm^2\r\n"
                                "Vas\t2\tft^3\r\n"
                                "Xmax\t12.5\tmm\r\n"
                                "SPL\t88\tdB\r\n";

TEST(TParameterTextTest, ReadsEachParameterInSi)
{
    const TDriverRecord record = ParseParameterText(W12Text, "w12.txt");
    struct TCase {
        std::string_view Key;
        double Si;
    };
    // The file's units are scaled on the way in: 330 cm^2 becomes 0.033 m^2, and 2 ft^3 becomes 2
    // · 0.028316846592 = 0.056633693184 m^3.
    const TCase cases[] = { { Fs, 28.4 }, { Re, 3.6 }, { Le, 0.0015 }, { Qms, 5.2 }, { Qes, 0.41 },
        { Qts, 0.38 }, { Mms, 0.12 }, { Cms, 0.00026 }, { Bl, 17.2 }, { Sd, 0.033 },
        { Vas, 0.056633693184 }, { Xmax, 0.0125 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(std::string(row.Key));
        // Number gives an optional, so it must hold a value before the next line dereferences it.
        ASSERT_TRUE(record.Number(row.Key));
        // The tolerance is relative, because the values run from 0.00026 to 28.4 and a fixed one
        // would be slack for the smallest.
        EXPECT_NEAR(*record.Number(row.Key), row.Si, row.Si * 1e-12);
    }
    // The title names no maker, and none is made up from it.
    EXPECT_EQ(record.Value(Brand), "");
    EXPECT_EQ(record.Lines().front(), "; Imported from w12.txt");
}

TEST(TParameterTextTest, AcceptsWhatSuchFilesPlausiblyHold)
{
    struct TCase {
        const char *Name;
        std::string Text;
        double Fs;
    };
    // The LF and CR rows put Vas first, so Fs is found only if the line end is recognised. Names
    // and units are matched whatever their case, as "fs" and "HZ" show.
    const TCase cases[] = {
        { "spaces", "Fs 28.4 Hz\n", 28.4 },
        { "LF", "Vas 55 l\nFs 30 Hz\n", 30 },
        { "CR", "Vas 55 l\rFs 30 Hz\r", 30 },
        { "byte order mark",
            "\xEF\xBB\xBF"
            "Fs 31 Hz\r\n",
            31 },
        { "colon", "Fs: 32 Hz\n", 32 },
        { "apart colon", "fs = 33 hz\n", 33 },
        { "decimal comma", "FS\t28,5\tHZ\n", 28.5 },
        { "blanks around", "  \tFs   34   Hz  \n", 34 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        // The optional is compared whole: if Fs was not found, it differs from any number and the
        // row fails without a dereference.
        EXPECT_EQ(ParseParameterText(row.Text, "t.txt").Number(Fs), row.Fs);
    }
}

TEST(TParameterTextTest, RefusesALineThatDoesNotReadWithTheFileAndTheLine)
{
    struct TCase {
        std::string Text;
        const char *Error;
    };
    const TCase cases[] = {
        { "Title\nFs 28 Hz\nVas 55 gallons\n",
            "t.txt, line 3: Vas: 'gallons' is not a unit of Vas" },
        { "Fs twenty Hz\n", "t.txt, line 1: Fs: 'twenty' is not a valid floating point value" },
        { "Vas 55\n", "t.txt, line 1: Vas has no unit" },
        { "Fs\n", "t.txt, line 1: Fs has no value" },
        { "Fs 28 Hz\r\nFs 30 Hz\r\n", "t.txt, line 2: Fs is given a second time" },
        { "Qts -0.4\n", "t.txt, line 1: Qts: '-0.4' is not above zero" },
        { "", "t.txt: no Thiele/Small parameters" },
        { "Rms 2 kg/s\nSPL 88 dB\n", "t.txt: no Thiele/Small parameters" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Error);
        EXPECT_EQ(FileErrorOf([&] { ParseParameterText(row.Text, "t.txt"); }), row.Error);
    }
}

} // namespace

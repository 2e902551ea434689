/*
 * Checks how ImportedSiValue turns a driver key, a number as text and a unit name into a value in
 * SI units. One table pairs accepted spellings with the SI value expected, the other pairs input
 * that has to be refused with the exact text of the TConvertError. The rows don't depend on one
 * another, so a new unit or refusal is covered by adding a row.
 */
#include "drivers/driver_keys.h"
#include "drivers/imported_value.h"
#include "sheet/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace DriverKey;

// Each unit against the SI value worked by hand from its definition.
TEST(TImportedValueTest, TakesEachUnitToTheDriverFilesOwn)
{
    struct TCase {
        std::string_view Key;
        const char *Text;
        const char *Unit;
        double Si;
    };
    // An empty unit means the key's own SI unit, or none for a ratio such as Qts. Signs outside
    // ASCII are spelled as UTF-8 bytes; a hex escape runs on through hex digits, so "\xB5H" works
    // because H is not one.
    const TCase cases[] = {
        { Fs, "28.4", "Hz", 28.4 },
        { Fs, "28.4", "", 28.4 },
        { Qts, "0.38", "", 0.38 },
        { Vas, "55.2", "l", 0.0552 },
        { Vas, "55.2", "L", 0.0552 },
        { Vas, "55.2", "litres", 0.0552 },
        { Vas, "2", "ft^3", 0.056633693184 }, // 2 × 0.3048³
        { Vas, "2", "ft\xC2\xB3", 0.056633693184 },
        { Vas, "0.0552", "m^3", 0.0552 },
        { Sd, "330", "cm^2", 0.033 },
        { Sd, "330", "cm\xC2\xB2", 0.033 },
        { Sd, "0.033", "m^2", 0.033 },
        { Sd, "100", "in^2", 0.064516 }, // 100 × 0.0254²
        { Xmax, "12.5", "mm", 0.0125 },
        { Xmax, "0.0125", "m", 0.0125 },
        { Re, "3.6", "ohm", 3.6 },
        { Re, "3.6", "Ohms", 3.6 },
        { Re, "3.6", "\xCE\xA9", 3.6 },
        { Le, "1.5", "mH", 0.0015 },
        { Le, "0.0015", "H", 0.0015 },
        { Le, "1500", "\xC2\xB5H", 0.0015 },
        { Bl, "17.2", "T.m", 17.2 },
        { Bl, "17.2", "Tm", 17.2 },
        { Bl, "17.2", "N/A", 17.2 },
        { Mms, "120", "g", 0.12 },
        { Mms, "0.12", "kg", 0.12 },
        { Cms, "0.26", "mm/N", 0.00026 },
        { Cms, "0.00026", "m/N", 0.00026 },
        { Pe, "500", "W", 500 },
        { Outer, "12", "in", 0.3048 },
        { Outer, "310", "mm", 0.31 },
        { Fs, "28,4", "Hz", 28.4 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(std::string(row.Key) + " " + row.Text + " " + row.Unit);
        // The tolerance is relative, since the expected values run from 0.00026 to 500.
        EXPECT_NEAR(ImportedSiValue(row.Key, row.Text, row.Unit), row.Si, row.Si * 1e-12);
    }
}

TEST(TImportedValueTest, RefusesWhatIsNoValueOfTheKey)
{
    struct TCase {
        std::string_view Key;
        const char *Text;
        const char *Unit;
        const char *Error;
    };
    // The last row fits a double as typed, but 1e306 m² is 1e310 cm², above the limit of about
    // 1.8e308.
    const TCase cases[] = {
        { Vas, "55", "gallons", "Vas: 'gallons' is not a unit of Vas" },
        { Fs, "28", "mm", "Fs: 'mm' is not a unit of Fs" },
        { Qts, "0.4", "l", "Qts: 'l' is not a unit of Qts" },
        { Fs, "twenty", "Hz", "Fs: 'twenty' is not a valid floating point value" },
        { Fs, "0", "Hz", "Fs: '0' is not above zero" },
        { Mms, "-3", "g", "Mms: '-3' is not above zero" },
        { Fs, "1e400", "Hz", "Fs: '1e400' is out of range" },
        // Finite in m², beyond a double in the cm² the windows show.
        { Sd, "1e306", "", "Sd: '1e306' is out of range" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Error);
        try {
            ImportedSiValue(row.Key, row.Text, row.Unit);
            // Reached when nothing was thrown: without it an accepted value would pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const TConvertError &error) {
            EXPECT_STREQ(error.what(), row.Error);
        }
    }
}

} // namespace

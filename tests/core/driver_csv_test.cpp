/*
 * Checks the import of drivers from a spreadsheet's CSV in two layers: splitting text into rows of
 * fields, then turning each row below the header into a driver record in SI units. Line numbers
 * matter in both, since the errors and the notes on a driver's source quote them. An import
 * succeeds or fails as a whole, so a bad file is checked by its one error text.
 */
#include "drivers/csv_rows.h"
#include "drivers/driver_csv.h"
#include "drivers/driver_keys.h"
#include "sheet/errors.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DriverKey;

TEST(TCsvRowsTest, SplitsFieldsAsSpreadsheetsWriteThem)
{
    struct TCase {
        const char *Name;
        std::string Text;
        char Separator;
        std::vector<std::vector<std::string>> Rows;
        // The zero-based line on which each row begins, not the row's index. Blank lines and line
        // ends inside quotes count: "b" after "a" and two blank lines is on 3.
        std::vector<std::size_t> Lines;
    };
    const TCase cases[] = {
        { "CR LF", "a,b\r\nc,d\r\n", ',', { { "a", "b" }, { "c", "d" } }, { 0, 1 } },
        { "no last end", "a,b\nc,", ',', { { "a", "b" }, { "c", "" } }, { 0, 1 } },
        { "blank lines", "a\n\n\r\nb\n", ',', { { "a" }, { "b" } }, { 0, 3 } },
        { "quotes", "\"a,b\",\"say \"\"hi\"\"\"\n", ',', { { "a,b", "say \"hi\"" } }, { 0 } },
        { "line end quoted", "\"two\r\nlines\",x\ny\n", ',', { { "two\r\nlines", "x" }, { "y" } },
            { 0, 2 } },
        { "semicolons", "a;b\nc;0,5\n", ';', { { "a", "b" }, { "c", "0,5" } }, { 0, 1 } },
        { "tabs", "a\tb\n", '\t', { { "a", "b" } }, { 0 } },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(CsvSeparator(row.Text), row.Separator);
        const std::vector<TCsvRow> rows = SplitCsvRows(row.Text, row.Separator, "d.csv");
        // The loop below indexes the expected rows by the actual count, so the test has to stop
        // here when the two differ.
        ASSERT_EQ(rows.size(), row.Rows.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(rows[index].Fields, row.Rows[index]);
            EXPECT_EQ(rows[index].Line, row.Lines[index]);
        }
    }
}

TEST(TCsvRowsTest, RefusesBrokenQuotesWithTheirLine)
{
    struct TCase {
        const char *Text;
        const char *Error;
    };
    const TCase cases[] = {
        { "a\n\"open,b\n", "d.csv, line 2: a quoted field is not closed" },
        { "a\n\"x\"y,b\n", "d.csv, line 2: text follows a quoted field's closing quote" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Error);
        EXPECT_EQ(FileErrorOf([&] { SplitCsvRows(row.Text, ',', "d.csv"); }), row.Error);
    }
}

// A spreadsheet's export: a byte order mark, CR LF, units in the header, an unknown value left
// empty.
constexpr const char *DriversCsv =
    "\xEF\xBB\xBF"
    "maker,MODEL,Fs,Qts,Vas (ft^3),Sd [cm^2],Xmax (mm),Mms (g),Cms (mm/N),"
    "Le (mH),Size,Pe\r\n"
    "Acme,W12,28.5,0.38,2,330,12.5,120,0.26,1.5,12\",500\r\n"
    "Bolt,\"B10, mark 2\",35,0.5,,,,,,,10,\r\n";

TEST(TDriverCsvTest, ReadsEachRowInSi)
{
    const std::vector<TImportedDriver> drivers = ParseDriverCsv(DriversCsv, "/in/drivers.csv");
    ASSERT_EQ(drivers.size(), 2u);
    EXPECT_EQ(drivers[0].Source, "drivers.csv, line 2");
    EXPECT_EQ(drivers[1].Source, "drivers.csv, line 3");
    const TDriverRecord &w12 = drivers[0].Record;
    EXPECT_EQ(w12.Value(Brand), "Acme");
    EXPECT_EQ(w12.Value(Model), "W12");
    struct TCase {
        std::string_view Key;
        double Si;
    };
    // The header's units lead to these values: 2 ft³ × 0.028316846592 is 0.056633693184 m³, 330
    // cm² is 0.033 m², and 0.26 mm/N is 0.00026 m/N. Size fills Outer, with 12" × 0.0254 giving
    // 0.3048 m.
    const TCase cases[] = { { Fs, 28.5 }, { Qts, 0.38 }, { Vas, 0.056633693184 }, { Sd, 0.033 },
        { Xmax, 0.0125 }, { Mms, 0.12 }, { Cms, 0.00026 }, { Le, 0.0015 }, { Outer, 0.3048 },
        { Pe, 500 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(std::string(row.Key));
        // An absent number must end the test here, because the next line dereferences it.
        ASSERT_TRUE(w12.Number(row.Key));
        // The tolerance scales with the value, since the values run from 0.00026 to 500.
        EXPECT_NEAR(*w12.Number(row.Key), row.Si, row.Si * 1e-12);
    }
    // The record keeps the whole path, while Source above has the file name alone.
    EXPECT_EQ(w12.Lines().front(), "; Imported from /in/drivers.csv, line 2");
    const TDriverRecord &b10 = drivers[1].Record;
    EXPECT_EQ(b10.Value(Model), "B10, mark 2");
    // An empty cell leaves the value empty and does not turn into zero.
    EXPECT_EQ(b10.Value(Vas), "");
    // A bare 10 under Size is read in inches just as 12" is: 10 × 0.0254 = 0.254 m.
    EXPECT_NEAR(*b10.Number(Outer), 0.254, 1e-15);
}

TEST(TDriverCsvTest, ReadsSemicolonsWithDecimalCommasAndSiWithoutUnits)
{
    // With ";" between fields the comma is free to be the decimal sign. The header names no units,
    // so 0,0566 is taken as 0.0566 m³ without conversion.
    const std::vector<TImportedDriver> drivers =
        ParseDriverCsv("Model;Vas;Outer\nW12;0,0566;0,31\n", "d.csv");
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_DOUBLE_EQ(*drivers[0].Record.Number(Vas), 0.0566);
    EXPECT_DOUBLE_EQ(*drivers[0].Record.Number(Outer), 0.31);
}

// One bad row refuses the file: nothing of it is answered.
TEST(TDriverCsvTest, RefusesTheWholeFileForOneHeaderCellOrRow)
{
    struct TCase {
        std::string Text;
        const char *Error;
    };
    const TCase cases[] = {
        { "", "d.csv: no header row" },
        { "Maker,Model\r\n", "d.csv: no drivers below the header row" },
        { "Maker,Price\nAcme,3\n",
            "d.csv, line 1: 'Price' is not a column Ventora reads; those are Maker, Model, Fs, "
            "Qts, Qes, Qms, Vas, Sd, Xmax, Re, Le, Bl, Pe, Mms, Cms, Size or Outer" },
        { "Model,fs,FS\nW,1,2\n", "d.csv, line 1: 'FS' gives Fs a second time" },
        { "Model,Size,Outer\nW,12,0.3\n", "d.csv, line 1: 'Outer' gives Outer a second time" },
        { "Model,Vas (gal)\nW,1\n", "d.csv, line 1: 'Vas (gal)': 'gal' is not a unit of Vas" },
        { "Model,Qts (l)\nW,1\n", "d.csv, line 1: 'Qts (l)': Qts has no unit" },
        { "Fs,Qts\n30,0.4\n", "d.csv, line 1: no Maker or Model column" },
        { "Model,Fs\nA,30\nB,30,1\nC,x\n",
            "d.csv, line 3: 3 values where the header names 2 columns" },
        { "Model,Fs\nA,30\nB,thirty\n",
            "d.csv, line 3: Fs: 'thirty' is not a valid floating point value" },
        { "Model,Fs\nA,30\n,30\n", "d.csv, line 3: a driver needs a maker or a model" },
        { "Model,Fs (Hz)\nA,-30\n", "d.csv, line 2: Fs: '-30' is not above zero" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Error);
        EXPECT_EQ(FileErrorOf([&] { ParseDriverCsv(row.Text, "d.csv"); }), row.Error);
    }
}

} // namespace

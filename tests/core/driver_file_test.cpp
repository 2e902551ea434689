/*
 * Checks the text format of driver files: what ParseDriverFile accepts, which error it gives for
 * the rest, and what ComposeDriverFile writes after a record was changed. Most tests feed a string
 * to the parser and look at the record through Value, which gives text, or Number, which gives an
 * optional double. The writing tests change a record with SetNumber or SetValue and compare the
 * composed file byte by byte. Nothing here touches the disk; the file name passed in serves the
 * error texts.
 */
#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "sheet/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

struct TReadCase {
    const char *Name;
    std::string Content;
};

// The same driver, written as different tools write it.
const TReadCase ReadCases[] = {
    { "LF, keys in file order",
        "[Driver]\nBrand=Acme\nModel=W12\nFs=28.5\nQts=0.38\nVas=0.0566\n" },
    { "CR LF", "[Driver]\r\nBrand=Acme\r\nModel=W12\r\nFs=28.5\r\nQts=0.38\r\nVas=0.0566\r\n" },
    { "CR alone, no end on the last line",
        "[Driver]\rBrand=Acme\rModel=W12\rFs=28.5\rQts=0.38\rVas=0.0566" },
    { "keys in any case and order",
        "[DRIVER]\nvas=0.0566\nQTS=0.38\nmodel=W12\nfS=28.5\nBRAND=Acme\n" },
    { "decimal comma", "[Driver]\nBrand=Acme\nModel=W12\nFs=28,5\nQts=0,38\nVas=0,0566\n" },
    { "blanks, comments and other sections",
        "; written by hand\n[Info]\nFs=99\n\n  [Driver]  \n# the woofer\n Brand = Acme \n"
        "Model=W12\nFs = 28.5\t\nQts=0.38\nVas=5.66E-2\n[Other]\nQts=1\n" },
    { "a UTF-8 byte order mark",
        "\xEF\xBB\xBF[Driver]\r\nBrand=Acme\r\nModel=W12\r\nFs=28.5\r\nQts=0.38\r\nVas=0."
        "0566\r\n" },
    { "the first of a key twice wins",
        "[Driver]\nBrand=Acme\nModel=W12\nFs=28.5\nQts=0.38\nVas=0.0566\nFs=30\n" },
};

TEST(TDriverFileTest, ReadsTheSameDriverHoweverItIsWritten)
{
    for (const TReadCase &row : ReadCases) {
        SCOPED_TRACE(row.Name);
        // All rows share one set of expectations, and the doubles are compared exactly: 0,0566 and
        // 5.66E-2 must both give the very value of the literal 0.0566.
        const TDriverRecord record = ParseDriverFile(row.Content, "w12.wdr");
        EXPECT_EQ(record.Value(DriverKey::Brand), "Acme");
        EXPECT_EQ(record.Value(DriverKey::Model), "W12");
        EXPECT_EQ(record.Number(DriverKey::Fs), 28.5);
        EXPECT_EQ(record.Number(DriverKey::Qts), 0.38);
        EXPECT_EQ(record.Number(DriverKey::Vas), 0.0566);
        // A key the section does not have gives no number at all, which keeps it apart from a key
        // with the value 0.
        EXPECT_EQ(record.Number(DriverKey::Xmax), std::nullopt);
    }
}

TEST(TDriverFileTest, AnEmptyValueIsNoValue)
{
    // Pe holds a single blank, which counts as empty too. Neither key is an error, although a text
    // such as '28 Hz' is one.
    const TDriverRecord record = ParseDriverFile("[Driver]\nXmax=\nPe= \n", "d.wdr");
    EXPECT_EQ(record.Number(DriverKey::Xmax), std::nullopt);
    EXPECT_EQ(record.Number(DriverKey::Pe), std::nullopt);
}

struct TBrokenCase {
    const char *Name;
    // A std::string instead of a C string, because two rows hold a NUL byte, which would end a C
    // string early.
    std::string Content;
    const char *Message;
};

// Lines count from 1 at the start of the file, and a CR LF pair ends one line. The Sd row fails
// through its unit: 0.05067 in a file is 506.7 in the sheet, a factor of 10000, so 1e305 would
// become 1e309, above the largest double of about 1.8e308.
const TBrokenCase BrokenCases[] = {
    { "empty", "", "d.wdr: no [Driver] section" },
    { "another section only", "[Box]\nVb=0.05\n", "d.wdr: no [Driver] section" },
    { "a line that is no key=value", "[Driver]\nFs=28\r\nQts 0.38\r\n",
        "d.wdr, line 3: 'Qts 0.38' is no key=value line" },
    { "a number that does not read", "[Driver]\nBrand=Acme\nFs=28 Hz\n",
        "d.wdr, line 3: Fs: '28 Hz' is not a valid floating point value" },
    { "a number beyond double", "[Driver]\nVas=1e400\n",
        "d.wdr, line 2: Vas: '1e400' is out of range" },
    { "a number beyond the extended range", "[Driver]\nFs=-1e5000\n",
        "d.wdr, line 2: Fs: '-1e5000' is out of range" },
    { "a number beyond the sheet in its unit", "[Driver]\nSd=1e305\n",
        "d.wdr, line 2: Sd: '1e305' is out of range" },
    { "an exponent mark without digits", "[Driver]\nFs=1e\n",
        "d.wdr, line 2: Fs: '1e' is not a valid floating point value" },
    { "an exponent sign without digits", "[Driver]\nQts=0,5E-\n",
        "d.wdr, line 2: Qts: '0,5E-' is not a valid floating point value" },
    { "an exponent mark alone", "[Driver]\nRe=e5\n",
        "d.wdr, line 2: Re: 'e5' is not a valid floating point value" },
    { "both separators", "[Driver]\nSd=1,234.5\n",
        "d.wdr, line 2: Sd: '1,234.5' is not a valid floating point value" },
    { "a NUL", std::string("[Driver]\r\nFs=28\r\nQts=0", 20) + '\0' + "38\r\n",
        "d.wdr, line 3: holds a NUL byte, so the file is no text" },
    { "a NUL starting a line", std::string("[Driver]\n", 9) + '\0',
        "d.wdr, line 2: holds a NUL byte, so the file is no text" },
};

TEST(TDriverFileTest, AFileThatDoesNotReadIsNamedWithItsLine)
{
    for (const TBrokenCase &row : BrokenCases) {
        SCOPED_TRACE(row.Name);
        try {
            ParseDriverFile(row.Content, "d.wdr");
            // Without this a file that reads without an error would pass the test unnoticed.
            ADD_FAILURE() << "read";
        } catch (const TFileError &error) {
            EXPECT_STREQ(error.what(), row.Message);
        }
    }
}

TEST(TDriverFileTest, NumbersReadAsTheSheetReadsThem)
{
    // Sd is multiplied by 10000 for the sheet, so 1e304 still fits as 1e308 while 1e305 is refused
    // above. A number too small for a double, 1e-400, becomes 0 and is no error, and a separator
    // without digits reads as 0 too.
    const std::pair<const char *, double> numbers[] = { { " +1E+2 ", 100 }, { "5.", 5 },
        { ",5", 0.5 }, { ".", 0 }, { "1e-400", 0 }, { "1e300", 1e300 }, { "1e304", 1e304 } };
    for (const auto &[text, value] : numbers) {
        SCOPED_TRACE(text);
        const TDriverRecord record =
            ParseDriverFile(std::string("[Driver]\nSd=") + text + "\n", "d.wdr");
        EXPECT_EQ(record.Number(DriverKey::Sd), value);
    }
}

TEST(TDriverFileTest, JunkOutsideTheDriverSectionIsNoConcern)
{
    // Lines are held to the key=value form, and numbers checked, only within [Driver]. The same
    // 'not a key' or Fs=abc there would refuse the file.
    const TDriverRecord record =
        ParseDriverFile("free text\n[Notes]\nnot a key\nFs=abc\n[Driver]\nFs=30\n", "d.wdr");
    EXPECT_EQ(record.Number(DriverKey::Fs), 30);
}

TEST(TDriverFileTest, RewritingKeepsEveryOtherLineInItsPlace)
{
    TDriverRecord record = ParseDriverFile("\xEF\xBB\xBF; by hand\n[Driver]\nBrand=Acme\nSpl=88.5\n"
                                           "fs=28,5\nBL=17.2\n\n[Extra]\nFs=1\n",
        "d.wdr");
    // The changed line keeps its place and its key's spelling, fs, and the number follows the
    // comma of the old 28,5.
    record.SetNumber(DriverKey::Fs, 31.25);
    // SetValue stores the text as given, so this full stop stays although the file uses commas.
    // Xmax has no line yet and goes after the section's last key, before the blank line that parts
    // it from [Extra].
    record.SetValue(DriverKey::Xmax, "0.0125");
    EXPECT_EQ(ComposeDriverFile(record),
        "\xEF\xBB\xBF; by hand\r\n[Driver]\r\nBrand=Acme\r\nSpl=88.5\r\nfs=31,25\r\nBL=17.2\r\n"
        "Xmax=0.0125\r\n\r\n[Extra]\r\nFs=1\r\n");
}

// A number written back takes the separator the file's own numbers have, so that a file of
// decimal commas does not end up with both; keys Ventora does not read, names and other
// sections say nothing about it.
TEST(TDriverFileTest, NumbersAreWrittenWithTheFilesOwnSeparator)
{
    struct TCase {
        const char *Name;
        const char *File;
        char Separator;
    };
    // The first number that has a separator decides. In the third row Pe=500 has none and is
    // passed over, 5,66E-2 settles on the comma, and the later 28.5 no longer counts.
    const TCase cases[] = {
        { "full stops", "[Driver]\nFs=28.5\nQts=0.38\n", '.' },
        { "commas", "[Driver]\nFs=28,5\nQts=0,38\n", ',' },
        { "the first number with a separator", "[Driver]\nPe=500\nVas=5,66E-2\nFs=28.5\n", ',' },
        { "no separator at all", "[Driver]\nFs=30\nVas=5E-2\n", '.' },
        { "commas outside numbers",
            "[Info]\nFs=1,5\n[Driver]\nBrand=Acme, Inc.\nNote=big, loud\nFs=28.5\n", '.' },
        { "a comma in a name only", "[Driver]\nModel=W12, mark 2\nFs=30\n", '.' },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        TDriverRecord record = ParseDriverFile(row.File, "d.wdr");
        EXPECT_EQ(record.DecimalSeparator(), row.Separator);
        record.SetNumber(DriverKey::Qes, 0.41);
        EXPECT_EQ(record.Value(DriverKey::Qes), std::string("0") + row.Separator + "41");
        // ParseDriverValues must come to the same separator as ParseDriverFile for the same text.
        EXPECT_EQ(ParseDriverValues(row.File, "d.wdr").DecimalSeparator(), row.Separator);
    }
    EXPECT_EQ(TDriverRecord().DecimalSeparator(), '.');
}

TEST(TDriverFileTest, ANewRecordIsADriverSection)
{
    TDriverRecord record;
    record.SetValue(DriverKey::Brand, "Acme");
    record.SetNumber(DriverKey::Vas, 0.0566);
    // Text from the line break on is dropped; otherwise Fs=99 would become a line of its own and
    // be read back as a value. New keys are written in the order in which they were set.
    record.SetValue(DriverKey::Model, "W12\nFs=99");
    EXPECT_EQ(ComposeDriverFile(record), "[Driver]\r\nBrand=Acme\r\nVas=0.0566\r\nModel=W12\r\n");
}

} // namespace

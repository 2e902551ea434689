/*
 * Feeds short XML texts to ParseQspeakersDatabase and checks both ways it can answer. A document
 * that reads gives a list of drivers in SI units and a list of refused speakers, each labelled
 * with its line, so one bad speaker doesn't cost the others. A document that doesn't read as a
 * whole gives a single file error instead. The first test takes its line numbers from the shared
 * Database text, so a line added there shifts the expected labels.
 */
#include "drivers/driver_keys.h"
#include "drivers/qspeakers_database.h"
#include "sheet/errors.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace DriverKey;

// Written for the test in the database's shape: attributes in its units, 0 for what is not
// known, a unit in a value, an entity, an element of another kind.
constexpr const char *Database =
    "<!DOCTYPE QSpeakers>\n"
    "<!--drivers-->\r\n"
    "<speakers>\r\n"
    " <speaker vendor=\"Acme\" model=\"W12 &amp; co\" fs=\"28.5\" qts=\"0.38\" qes=\"0.41\" "
    "qms=\"5\" vas=\"56.6\" sd=\"0.033\" re=\"3.6\" le=\"1.5\" bl=\"17.2 N/A\" mms=\"120\" "
    "cms=\"0.26 mm/N\" xmax=\"12.5\" pe=\"500\" dia=\"0.3048\" z=\"4\" spl=\"88\"/>\r\n"
    " <speaker vendor=\"Bolt\" model=\"B10\" fs=\"35\" qts=\"0.5\" vas=\"30\" le=\"0\" "
    "qms=\"0\" sd=\"0\" dia=\"0\"></speaker>\r\n"
    " <speaker vendor=\"Bad\" model=\"F1\" fs=\"fast\"/>\r\n"
    " <speaker fs=\"30\"/>\r\n"
    " <note text=\"not a speaker\"/>\r\n"
    "</speakers>\r\n";

TEST(TQspeakersDatabaseTest, ReadsEachSpeakerInSiAndLeavesZerosOut)
{
    const TQspeakersDrivers read = ParseQspeakersDatabase(Database, "/usr/share/db.xml");
    // Stops the test here on a wrong count, since the lines below index both drivers.
    ASSERT_EQ(read.Drivers.size(), 2u);
    EXPECT_EQ(read.Drivers[0].Source, "Acme W12 & co, line 4");
    const TDriverRecord &w12 = read.Drivers[0].Record;
    EXPECT_EQ(w12.Value(Brand), "Acme");
    EXPECT_EQ(w12.Value(Model), "W12 & co");
    struct TCase {
        std::string_view Key;
        double Si;
    };
    // Litres, millihenries, grams and millimetres are divided by 1000: vas 56.6 becomes 0.0566 m³
    // and mms 120 becomes 0.12 kg. The sd and dia attributes are in SI already, and the units
    // written after bl and cms don't stop the number from being read.
    const TCase cases[] = { { Fs, 28.5 }, { Qts, 0.38 }, { Qes, 0.41 }, { Qms, 5 }, { Vas, 0.0566 },
        { Sd, 0.033 }, { Re, 3.6 }, { Le, 0.0015 }, { Bl, 17.2 }, { Mms, 0.12 }, { Cms, 0.00026 },
        { Xmax, 0.0125 }, { Pe, 500 }, { Outer, 0.3048 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(std::string(row.Key));
        ASSERT_TRUE(w12.Number(row.Key));
        // The tolerance scales with the value, because a conversion may differ from the literal in
        // its last bits.
        EXPECT_NEAR(*w12.Number(row.Key), row.Si, row.Si * 1e-12);
    }
    EXPECT_EQ(w12.Lines().front(),
        "; Imported from the qspeakers driver database (GPL-3.0-or-later), /usr/share/db.xml, "
        "line 4");
    const TDriverRecord &b10 = read.Drivers[1].Record;
    // A zero in the database means unknown, so it must come out as empty text, not as a value of
    // 0.
    for (std::string_view unknown : { Le, Qms, Sd, Outer })
        EXPECT_EQ(b10.Value(unknown), "") << unknown;
    EXPECT_DOUBLE_EQ(*b10.Number(Vas), 0.03);

    // Two drivers and two refusals account for the four speaker elements; the note element appears
    // in neither list.
    ASSERT_EQ(read.Refused.size(), 2u);
    EXPECT_EQ(read.Refused[0].Source, "Bad F1, line 6");
    EXPECT_EQ(read.Refused[0].Problem, "Fs: 'fast' is not a valid floating point value");
    EXPECT_EQ(read.Refused[1].Source, "A speaker, line 7");
    EXPECT_EQ(read.Refused[1].Problem, "a driver needs a vendor or a model");
}

TEST(TQspeakersDatabaseTest, RefusesADocumentThatDoesNotRead)
{
    struct TCase {
        std::string Text;
        const char *Error;
    };
    const TCase cases[] = {
        { "", "db.xml, line 1: no element found" },
        { "<speakers>\n<speaker model=\"x\"/>\n", "db.xml, line 3: no element found" },
        { "<speakers>\n<speaker model='x' model='y'/></speakers>",
            "db.xml, line 2: duplicate attribute" },
        { "<drivers/>", "db.xml: no <speakers> driver database" },
        { "\xEF\xBB\xBF<speakers>\n<speaker model=\"&bogus;\"/></speakers>",
            "db.xml, line 2: undefined entity" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Error);
        EXPECT_EQ(FileErrorOf([&] { ParseQspeakersDatabase(row.Text, "db.xml"); }), row.Error);
    }
}

} // namespace

/*
 * Checks the notes that report where a driver's values contradict one another. Each row of the
 * table holds lines of a driver file and the notes expected for them; the test parses the lines
 * and compares the whole list, so a missing, extra or misplaced note fails. It runs once for each
 * decimal separator, which bears on the notes but not on the file.
 */
#include "drivers/driver_checks.h"
#include "drivers/driver_file.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TCheckCase {
    const char *Name;
    const char *Section; // the [Driver] section's lines after its header
    // Empty when nothing may be reported: the values agree within 10 %, or a partner is absent, as
    // with Qes given without Qms.
    std::vector<std::string> Notes; // written with "."
};

// Expected values by hand, with c = 344.14 m/s and ρ = 1.20 kg/m³:
// Qes 0.4 and Qms 4 give Qts 1/(2.5 + 0.25) = 0.3636;
// Cms 2e-4 m/N and Sd 0.05 m² give Vas 1.2 × 344.14² × 2e-4 × 0.05² = 71.059 l;
// Mms 0.1 kg and Cms 2e-4 m/N give Fs 1/(2π·√(2e-5)) = 35.588 Hz.
const TCheckCase CheckCases[] = {
    { "Qts within 10 %", "Qts=0.39\nQes=0.4\nQms=4\n", {} },
    { "Qts contradicting Qes and Qms", "Qts=0.5\nQes=0.4\nQms=4\n",
        { "Qts 0.5 does not match Qes and Qms, which give 0.36" } },
    { "Qts just beyond 10 %", "Qts=0.41\nQes=0.4\nQms=4\n",
        { "Qts 0.41 does not match Qes and Qms, which give 0.36" } },
    { "Vas within 10 %", "Vas=0.075\nCms=2e-4\nSd=0.05\n", {} },
    { "Vas contradicting Cms and Sd", "Vas=0.080\nCms=2e-4\nSd=0.05\n",
        { "Vas 80 l does not match Cms and Sd, which give 71.06 l" } },
    { "Fs within 10 %", "Fs=38\nMms=0.1\nCms=2e-4\n", {} },
    { "Fs contradicting Mms and Cms", "Fs=40\nMms=0.1\nCms=2e-4\n",
        { "Fs 40 Hz does not match Mms and Cms, which give 35.59 Hz" } },
    { "Xmax of 50 mm", "Xmax=0.050\n", {} },
    { "Xmax above 50 mm", "Xmax=0.051\n",
        { "Xmax 51 mm is probably peak-to-peak; it should be one-way" } },
    { "a value not above zero", "Qts=0.4\nQes=0\nQms=4\n", { "Qes is not above zero" } },
    { "Vas from Cms and Sd beyond any number", "Vas=0.05\nCms=1e200\nSd=1e100\n",
        { "Vas cannot be checked: Cms and Sd give a value out of range" } },
    { "Fs from Mms and Cms beyond any number", "Fs=30\nMms=1e-200\nCms=1e-200\n",
        { "Fs cannot be checked: Mms and Cms give a value out of range" } },
    { "nothing to check against", "Qts=0.9\nVas=1\nFs=200\nQes=0.4\n", {} },
    { "two faults", "Qts=0.5\nQes=0.4\nQms=4\nFs=40\nMms=0.1\nCms=2e-4\n",
        { "Qts 0.5 does not match Qes and Qms, which give 0.36",
            "Fs 40 Hz does not match Mms and Cms, which give 35.59 Hz" } },
};

class TDriverChecksTest : public testing::TestWithParam<char> { };

// Against 0.3636, a Qts of 0.39 is 7.25 % too high and passes, while 0.41 is 12.75 % too high and
// is noted. The out-of-range rows leave what a double can hold: 1e200 × (1e100)² would be 1e400,
// and 1e-200 × 1e-200 becomes 0 under the root.
TEST_P(TDriverChecksTest, NamesEachValueTheOthersContradict)
{
    for (const TCheckCase &row : CheckCases) {
        SCOPED_TRACE(row.Name);
        const TDriverRecord record =
            ParseDriverFile(std::string("[Driver]\n") + row.Section, "d.wdr");
        std::vector<std::string> expected;
        // The parameter goes both to the expected text and to the call under test, so the two must
        // agree on the separator.
        for (const std::string &note : row.Notes)
            expected.push_back(Typed(note, GetParam()));
        EXPECT_EQ(DriverConsistencyNotes(record, GetParam()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, TDriverChecksTest, testing::Values('.', ','), SeparatorName);

} // namespace

/*
 * Checks the sentence that tells which compared designs a chart leaves out; an empty list gives no
 * sentence.
 */
#include "response/compared_note.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ComparedNote, NamesEachDesignTheChartCannotDraw)
{
    struct TCase {
        std::vector<std::string> Names;
        const char *Expected;
    };
    // One name takes "is" and "it lacks", more take "are" and "they lack". "and" joins the last
    // two names, with no comma before it.
    const TCase cases[] = {
        { {}, "" },
        { { "Box B" },
            "Box B is not on this chart: it lacks the driver or amplifier values it needs." },
        { { "Box B", "Box C" },
            "Box B and Box C are not on this chart: they lack the driver or amplifier values it "
            "needs." },
        { { "A", "B", "C" },
            "A, B and C are not on this chart: they lack the driver or amplifier values it "
            "needs." },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Expected);
        EXPECT_EQ(NotOnThisChartNote(row.Names), row.Expected);
    }
}

} // namespace

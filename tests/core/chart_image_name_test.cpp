/*
 * Checks the PNG name built for a chart from its design, chart title and optional power, with
 * "response" standing in for an empty design name.
 */
#include "response/chart_image_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ChartImageName, GivesTheDesignTheChartAndItsPower)
{
    struct TCase {
        const char *Design;
        const char *Chart;
        std::optional<std::string> Power;
        const char *Expected;
    };
    // The slash and the tab each become an underscore while the dots stay.
    const TCase cases[] = {
        { "Trunk sub", "SPL", "500", "Trunk sub SPL 500 W.png" },
        { "Trunk sub", "Level", std::nullopt, "Trunk sub Level.png" },
        { "", "Port air", "2,5", "response Port air 2,5 W.png" },
        { "../Trunk\tsub", "Excursion", "500", ".._Trunk_sub Excursion 500 W.png" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Expected);
        EXPECT_EQ(ChartImageName(row.Design, row.Chart, row.Power), row.Expected);
    }
}

} // namespace

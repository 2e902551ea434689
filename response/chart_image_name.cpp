/*
 * Joins the design's name, the chart's and any power with spaces, and leaves the cleaning and
 * extension to FileNameProposal.
 */
#include "response/chart_image_name.h"

#include "design/file_name_proposal.h"

std::string ChartImageName(
    const std::string &designName, std::string_view chart, const std::optional<std::string> &power)
{
    std::string name = (designName.empty() ? "response" : designName) + " " + std::string(chart);
    if (power)
        name += " " + *power + " W";
    return FileNameProposal(name, ".png");
}

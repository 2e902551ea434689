#pragma once

#include <functional>
#include <string>

// Where a message goes to be shown: an error as it carries it, or a maths library report.
using TErrorSink = std::function<void(const std::string &message)>;

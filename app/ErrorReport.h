#pragma once
#include <string>
#include <string_view>

namespace vosktel::app {

// The text of the default error report: the error's message with a "." appended, unless the
// message is empty or already ends in a character whose code is that of "." or lower.
std::wstring ErrorReportText(std::wstring_view message);

}  // namespace vosktel::app

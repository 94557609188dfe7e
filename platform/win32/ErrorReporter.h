#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace vosktel::win32 {

// Shows an error to the user: the program's default error report.
using ErrorReporter = std::function<void(std::wstring_view text)>;

// Where the errors caught at the edge of a window procedure go. The program installs its reporter
// once at start-up and takes it away (an empty one) before the reporter goes; errors caught while
// none is installed go unreported.
void InstallErrorReporter(ErrorReporter reporter);

// Reports the exception being handled with the installed reporter. For a catch block; never throws.
void ReportCurrentException() noexcept;

// The text an error report shows for an exception: the program's own message, or what() widened.
std::wstring ErrorText(const std::exception& error);

}  // namespace vosktel::win32

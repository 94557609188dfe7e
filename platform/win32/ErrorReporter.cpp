#include "platform/win32/ErrorReporter.h"

#include <utility>

#include "platform/Error.h"

namespace vosktel::win32 {
namespace {

ErrorReporter& Installed() {
    static ErrorReporter reporter;
    return reporter;
}

std::wstring Widen(const char* text) {
    std::wstring wide;
    for (; *text != '\0'; ++text) wide += static_cast<wchar_t>(static_cast<unsigned char>(*text));
    return wide;
}

}  // namespace

void InstallErrorReporter(ErrorReporter reporter) { Installed() = std::move(reporter); }

void ReportCurrentException() noexcept {
    // The report's box serves the thread's messages while it shows; an error those raise again is
    // not reported on top of it, so that a fault repeated on every message cannot stack boxes.
    static bool reporting = false;
    if (reporting || !Installed()) return;
    reporting = true;
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            Installed()(ErrorText(error));
        }
    } catch (...) {
        // Nothing is left to tell the user with: an exception of no known type carries no text, and
        // a report that fails cannot report itself.
    }
    reporting = false;
}

std::wstring ErrorText(const std::exception& error) {
    if (const auto* own = dynamic_cast<const platform::Error*>(&error)) return own->message();
    return Widen(error.what());
}

}  // namespace vosktel::win32

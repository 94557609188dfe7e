/*
 * Turns program paths set at build time into paths the test processes can open, mapping Unix-style
 * absolute paths onto Wine's Z: drive.
 */
#include "harness/Paths.h"

#include <algorithm>

#include "harness/Text.h"

namespace e2e {

std::wstring WinePath(std::string_view buildPath) {
    std::wstring path = Utf8ToWide(buildPath);
    if (path.empty() || path.front() != L'/') return path;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return L"Z:" + path;
}

std::wstring VosktelExePath() { return WinePath(VOSKTEL_EXE_PATH); }
std::wstring SimHostExePath() { return WinePath(SIMHOST_EXE_PATH); }

}  // namespace e2e

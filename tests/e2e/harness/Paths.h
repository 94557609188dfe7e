#pragma once
#include <string>
#include <string_view>

namespace e2e {

// A path of the build machine as Wine sees it: "/work/x" becomes "Z:\work\x"; Windows paths stay.
std::wstring WinePath(std::string_view buildPath);

// The programs under test, from the build's compile definitions.
std::wstring VosktelExePath();
std::wstring SimHostExePath();

}  // namespace e2e

#pragma once
#include <string>

namespace vosktel::win32 {

// The application title of the running executable, lowered by the platform's case mapping.
std::wstring OwnApplicationTitle();

}  // namespace vosktel::win32

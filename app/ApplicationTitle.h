#pragma once
#include <string>
#include <string_view>

#include "platform/TextCase.h"

namespace vosktel::app {

// The caption of the message box and of the error report: the executable's file name without
// its folder, cut at its first ".", every character after the first in lower case.
std::wstring ApplicationTitle(std::wstring_view executablePath, platform::TextCase& textCase);

}  // namespace vosktel::app

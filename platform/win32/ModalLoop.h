#pragma once
#include <windows.h>

#include <functional>

namespace vosktel::win32 {

// Serves every message of the thread (the tool window's timer ticks included) until done() is true.
// Each message goes first to preview, when given, which returns true when it has dealt with it. A
// quit request ends the loop and is posted again, so that the outer loop sees it too.
// Returns false when the quit request or a failure of the message queue ended the loop.
bool RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& preview = {});

}  // namespace vosktel::win32

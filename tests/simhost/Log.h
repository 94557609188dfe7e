#pragma once
#include <windows.h>

#include <string_view>

#include "platform/win32/Unique.h"

namespace simhost {

// The simulated host's log: one UTF-8 line per event, written through at once so that
// another process can read it while the host runs.
// QueryPerformanceCounter in milliseconds: one clock for every process of the machine, so the
// tests can set the host's log lines against their own observations.
long long MillisecondsNow();

class Log {
public:
    explicit Log(const wchar_t* path);
    void Line(std::wstring_view text);

private:
    vosktel::win32::UniqueFile file_;
};

}  // namespace simhost

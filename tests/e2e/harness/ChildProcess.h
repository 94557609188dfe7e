#pragma once
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Unique.h"

namespace e2e {

// A Windows program started inside a job object that kills it when the job's handle closes,
// so no process outlives its test.
class ChildProcess {
public:
    enum class Start { Running, Suspended };

    // A program started Suspended has its process but runs no code until Resume().
    ChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments, Start start = Start::Running);
    void Resume();

    DWORD Id() const noexcept { return id_; }
    HANDLE Handle() const noexcept { return process_.get(); }
    bool IsRunning() const;
    // The exit code, or nothing when the program still runs after the timeout.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;
    // Ends the program (and anything it started) at once.
    void Kill();

private:
    vosktel::win32::UniqueHandle job_;
    vosktel::win32::UniqueHandle process_;
    vosktel::win32::UniqueHandle suspendedThread_;
    DWORD id_ = 0;
};

// One argument quoted the way CommandLineToArgvW reads it back.
std::wstring QuoteArgument(const std::wstring& argument);

}  // namespace e2e

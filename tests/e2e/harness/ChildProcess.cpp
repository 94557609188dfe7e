/*
 * Starts a Windows program inside a new job object that kills every process in it when the job's
 * handle closes. The job is made first, in the member initializer. The process is then created
 * suspended from a command line built with QuoteArgument, and it joins the job before its first
 * thread may run. Exit is found by polling the process handle. Kill ends the whole job at once
 * rather than only the one process.
 */
#include "harness/ChildProcess.h"

#include "harness/Wait.h"
#include "platform/win32/Failure.h"

namespace e2e {

using vosktel::win32::ThrowLastError;
using vosktel::win32::UniqueHandle;

namespace {
UniqueHandle KillOnCloseJob() {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) ThrowLastError();
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    // With this flag, closing job_ ends every process still in the job, including any the program
    // started.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
        ThrowLastError();
    return job;
}
}  // namespace

std::wstring QuoteArgument(const std::wstring& argument) {
    // A non-empty argument with no space, tab or quote passes unchanged; an empty one becomes ""
    // so it still counts as an argument.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote, so a\"b gives
        // a\\\"b; before any other character they stay as they are.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

ChildProcess::ChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments, Start start)
    : job_(KillOnCloseJob()) {
    std::wstring commandLine = QuoteArgument(program);
    for (const auto& argument : arguments) commandLine += L" " + QuoteArgument(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Created suspended so it runs no code, and starts no children, before it is inside the job.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &info))
        ThrowLastError();
    process_.reset(info.hProcess);
    suspendedThread_.reset(info.hThread);
    id_ = info.dwProcessId;
    // On failure the suspended process would live outside the job, so it is ended; the error is
    // saved and restored because TerminateProcess may overwrite it.
    if (!AssignProcessToJobObject(job_.get(), process_.get())) {
        const DWORD error = GetLastError();
        TerminateProcess(process_.get(), 1);
        SetLastError(error);
        ThrowLastError();
    }
    if (start == Start::Running) Resume();
}

void ChildProcess::Resume() {
    // Resumes at most once; the thread handle is dropped afterwards, so later calls do nothing.
    if (!suspendedThread_) return;
    ResumeThread(suspendedThread_.get());
    suspendedThread_.reset();
}

bool ChildProcess::IsRunning() const { return !WaitForExit(std::chrono::milliseconds(0)).has_value(); }

// Serves this thread's messages meanwhile: a program that ends may still send to our windows.
std::optional<DWORD> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    const HANDLE process = process_.get();
    const bool ended = WaitUntil([&] { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }, timeout, 5ms);
    if (!ended) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

void ChildProcess::Kill() {
    TerminateJobObject(job_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
}

}  // namespace e2e

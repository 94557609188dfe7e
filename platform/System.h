#pragma once
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace vosktel::platform {

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Process, file, profile and shell services (kernel32, shell32, psapi).
class System {
public:
    virtual ~System() = default;
    virtual void Sleep(unsigned milliseconds) = 0;
    // The full path of the running executable (GetModuleFileNameW of the process's own module).
    virtual std::wstring OwnExecutablePath() = 0;
    // SM_CXSCREEN, SM_CYSCREEN.
    virtual Size PrimaryScreenSize() = 0;
};

class Files {
public:
    virtual ~Files() = default;
    // True when a file, not a folder, exists at path; links count only when they lead to a readable file.
    virtual bool FileExists(const std::wstring& path) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecuteW(owner, "open", path, nullptr, nullptr, SW_SHOWNORMAL); the result is not examined.
    virtual void Open(WindowHandle owner, const std::wstring& path) = 0;
};

// A process as the system numbers it; 0 for "no process".
using ProcessId = std::uint32_t;

class Processes {
public:
    virtual ~Processes() = default;
    // The process that made window (GetWindowThreadProcessId); 0 when there is no such window.
    virtual ProcessId WindowProcess(WindowHandle window) = 0;
    // True when the process runs with an elevated token (as administrator); false also when
    // that cannot be told.
    virtual bool IsElevated(ProcessId process) = 0;
    virtual bool OwnProcessIsElevated() = 0;
    // The file of the module that registered window's class, read from the process that owns it
    // (GetWindowThreadProcessId, OpenProcess, GetClassLongPtrW(GCLP_HMODULE), GetModuleFileNameExW);
    // empty when it cannot be read.
    virtual std::wstring WindowClassModulePath(WindowHandle window) = 0;
};

// The initialisation-file functions: one call per value, the file never held open.
class Profile {
public:
    virtual ~Profile() = default;
    // GetPrivateProfileStringW with a buffer of `capacity` characters.
    virtual std::wstring Read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                              const std::wstring& fallback, std::size_t capacity) = 0;
    // WritePrivateProfileStringW; false when the platform refused the write.
    virtual bool Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                       const std::wstring& value) = 0;
};

}  // namespace vosktel::platform

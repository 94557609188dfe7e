#pragma once
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace simhost {

struct Drawing {
    std::wstring name;
    std::wstring fullName;
    int objectCount = 0;
    int selected = 0;  // objects in the drawing's selection set
};

// A member told to fail: with a description the failure comes as an automation exception
// (DISP_E_EXCEPTION carrying the code), without one Invoke returns the code itself.
struct Failure {
    HRESULT code = E_FAIL;
    std::wstring description;
};

enum class HwndMode { Real, Number, Absent };

// Everything the simulated host knows; set from the config file, changed by calls and control commands.
// Members are named "Object.Member", e.g. "Application.FullName", "SelectionSet.Count".
struct HostState {
    bool registerObject = true;
    bool createWindow = true;
    bool writeBack = false;
    std::wstring title = L"BricsCAD - simhost";
    std::wstring fullName = L"C:\\Program Files\\Bricsys\\BricsCAD V24 en_US\\bricscad.exe";
    HwndMode hwndMode = HwndMode::Real;
    std::int64_t hwndNumber = 0;
    std::wstring acadPrefix;
    bool quiescent = true;
    std::vector<Drawing> drawings;
    int current = 0;
    std::map<std::wstring, Failure> failures;
    std::map<std::wstring, DWORD> delays;

    HWND mainWindow = nullptr;

    Drawing* CurrentDrawing() {
        return current >= 0 && current < static_cast<int>(drawings.size())
                   ? &drawings[static_cast<std::size_t>(current)]
                   : nullptr;
    }
};

}  // namespace simhost

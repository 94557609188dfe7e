#pragma once
#include <windows.h>

#include <functional>

#include "platform/Platform.h"
#include "platform/win32/ComAutomation.h"
#include "platform/win32/DialogsAdapter.h"
#include "platform/win32/FilesAdapter.h"
#include "platform/win32/ImeAdapter.h"
#include "platform/win32/KeyboardAdapter.h"
#include "platform/win32/ProcessesAdapter.h"
#include "platform/win32/ProfileAdapter.h"
#include "platform/win32/ShellAdapter.h"
#include "platform/win32/SystemAdapter.h"
#include "platform/win32/WindowsAdapter.h"

namespace vosktel::win32 {

// The real adapters, put together as the ports the logic runs on. ownerWindow names the window
// that owns the dialogs at the moment one is shown (nullptr for none).
struct RealServices {
    WindowsAdapter windows;
    KeyboardAdapter keyboard;
    ImeAdapter inputMethod;
    SystemAdapter system;
    FilesAdapter files;
    ShellAdapter shell;
    ProcessesAdapter processes;
    ProfileAdapter profile;
    ComAutomation automation;
    DialogsAdapter dialogs;

    explicit RealServices(std::function<HWND()> ownerWindow);
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    platform::Platform Platform();
};

}  // namespace vosktel::win32

// The simulated host: simhost.exe <config file> <log file>, or simhost.exe alone with simhost.cfg
// and simhost.log beside it. See README.md.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "tests/simhost/Config.h"
#include "tests/simhost/HostWindows.h"
#include "tests/simhost/ObjectModel.h"
#include "tests/simhost/Text.h"

namespace {

using namespace simhost;

// The class id under which BricsCAD's ProgID "BricscadApp.AcadApplication" is registered for the tests.
const CLSID HostClassId = {0x6C1F5A2E, 0x9B3D, 0x4E7A, {0x8C, 0x21, 0x5D, 0x0E, 0x4B, 0x7F, 0x1A, 0x93}};

struct OleSession {
    HRESULT result = OleInitialize(nullptr);
    ~OleSession() {
        if (SUCCEEDED(result)) OleUninitialize();
    }
};

struct Arguments {
    int count = 0;
    LPWSTR* values = CommandLineToArgvW(GetCommandLineW(), &count);
    ~Arguments() { LocalFree(values); }
};

std::wstring HandleText(HWND window) { return Hex32(static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(window))); }

// The command line's edit as the tool finds it: first child three times, then the next sibling.
HWND WalkToEdit(HWND main) {
    HWND window = FindWindowExW(main, nullptr, nullptr, L"コマンドライン");
    for (int i = 0; i < 3; ++i) window = window ? GetWindow(window, GW_CHILD) : nullptr;
    return window ? GetWindow(window, GW_HWNDNEXT) : nullptr;
}

int RunMessageLoop(HostWindows& windows) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        windows.LogKeyMessage(message);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

int Run(Host& host) {
    OleSession ole;
    if (FAILED(ole.result)) {
        host.log.Line(L"error OleInitialize " + Hex32(static_cast<std::uint32_t>(ole.result)));
        return 3;
    }
    HostWindows windows(host);
    if (host.state.createWindow) windows.CreateMain();

    vosktel::win32::ComPtr<Application> application(new Application(host));
    DWORD cookie = 0;
    if (host.state.registerObject) {
        const HRESULT hr = RegisterActiveObject(application.get(), HostClassId, ACTIVEOBJECT_STRONG, &cookie);
        if (FAILED(hr)) {
            host.log.Line(L"error RegisterActiveObject " + Hex32(static_cast<std::uint32_t>(hr)));
            return 3;
        }
    }
    const bool editFound = windows.Edit() != nullptr && WalkToEdit(windows.Main()) == windows.Edit();
    host.log.Line(L"ready pid=" + std::to_wstring(GetCurrentProcessId()) + L" main=" + HandleText(windows.Main()) +
                  L" control=" + HandleText(windows.Control()) + L" edit=" + HandleText(windows.Edit()) +
                  L" registered=" + (cookie != 0 ? L"yes" : L"no") + L" edit-path=" + (editFound ? L"ok" : L"no"));

    const int code = RunMessageLoop(windows);
    if (cookie != 0) RevokeActiveObject(cookie, nullptr);
    CoDisconnectObject(application.get(), 0);
    // The main window and the pop-up go with the process: hiding a shown window makes Wine
    // wait two seconds for a window manager that the tests do not run.
    return code;
}

// Started with no arguments (as a shell launch of a copied host does), the config and the log
// are simhost.cfg and simhost.log beside the executable.
std::wstring BesideExecutable(const wchar_t* name) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    Arguments arguments;
    if (arguments.values == nullptr || arguments.count == 2) return 2;
    const bool beside = arguments.count < 3;
    const std::wstring configPath = beside ? BesideExecutable(L"simhost.cfg") : arguments.values[1];
    const std::wstring logPath = beside ? BesideExecutable(L"simhost.log") : arguments.values[2];
    Log log(logPath.c_str());
    HostState state;
    try {
        state = LoadConfig(configPath.c_str());
    } catch (const ConfigError& error) {
        log.Line(L"error config " + error.message);
        return 2;
    }
    Host host{state, log};
    const int code = Run(host);
    log.Line(L"exit " + std::to_wstring(code));
    return code;
}

#include <windows.h>

#include <exception>
#include <string>

#include "app/ToolWindowLayout.h"
#include "platform/Platform.h"
#include "platform/win32/Application.h"
#include "platform/win32/ErrorReporter.h"
#include "platform/win32/OleSession.h"
#include "platform/win32/OwnApplicationTitle.h"
#include "platform/win32/RealServices.h"
#include "platform/win32/Theme.h"
#include "platform/win32/Unique.h"

namespace {

using namespace vosktel;

int RunTool(HINSTANCE instance) {
    win32::OleSession ole;
    // The tool window is unowned and shows on the taskbar itself; no other window of the
    // program has a taskbar entry.
    win32::ApplyTheme();
    const win32::Application* running = nullptr;
    win32::RealServices services([&running] { return running != nullptr ? running->ToolWindowHandle() : nullptr; });
    platform::Platform platform = services.Platform();
    win32::Application application(instance, platform);
    running = &application;
    const int code = application.Run();
    running = nullptr;
    return code;
}

// Two copies started at the same instant both pass the window test; of those, only the one that
// takes this mutex runs, and it holds the mutex for as long as its process lives.
class InstanceMutex {
public:
    InstanceMutex() : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\Vosktel.TVosktelFrom")) {
        if (!mutex_) return;
        const DWORD wait = WaitForSingleObject(mutex_.get(), 0);
        owned_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
    ~InstanceMutex() {
        if (owned_) ReleaseMutex(mutex_.get());
    }
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;

    // A mutex that could not be made leaves the decision to the window test.
    bool HeldByAnotherCopy() const { return mutex_ && !owned_; }

private:
    win32::UniqueHandle mutex_;
    bool owned_ = false;
};

int ReportStartUpFailure(const std::wstring& description) {
    const std::wstring title = win32::OwnApplicationTitle();
    MessageBoxW(nullptr, description.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    return 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Another instance runs: end silently, without telling it anything.
    if (FindWindowW(app::ToolWindowClass.data(), nullptr) != nullptr) return 0;
    const InstanceMutex instanceMutex;
    if (instanceMutex.HeldByAnotherCopy()) return 0;
    try {
        return RunTool(instance);
    } catch (const std::exception& error) {
        return ReportStartUpFailure(win32::ErrorText(error));
    }
}

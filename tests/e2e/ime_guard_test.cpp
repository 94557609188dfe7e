// The command line's input-method guard over the real adapters. Wine gives a default input-method
// window only for a window of the calling process, so the guard runs here against a command line
// made in this process; the simulated host, in its own process, answers busy or idle.
#include <windows.h>
#include <gtest/gtest.h>
#include <imm.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "harness/ComApartment.h"
#include "harness/SharedNames.h"
#include "harness/SimHost.h"
#include "harness/SimHostStart.h"
#include "harness/StandInHost.h"
#include "harness/TempFolder.h"
#include "host/HostLink.h"
#include "keyboard/ImeGuard.h"
#include "platform/InputMethod.h"
#include "platform/win32/RealServices.h"
#include "platform/win32/Unique.h"
#include "platform/win32/WindowHandles.h"

namespace e2e {
namespace {

using namespace vosktel;

// The host's main window with its command line as the guard walks it:
// "コマンドライン" > pane > panel > (history, edit). Without the history the panel holds the
// edit alone, and the walk finds nothing.
class CommandLine {
public:
    explicit CommandLine(bool withHistory = true) {
        RegisterPlainClass(L"ImeGuardPanel");
        const HWND commandLine = Child(main_.Handle(), L"ImeGuardPanel", CommandLineTitle);
        const HWND panel = Child(Child(commandLine, L"ImeGuardPanel", L"pane"), L"ImeGuardPanel", L"panel");
        if (withHistory) Child(panel, L"STATIC", L"コマンド:");
        edit_ = Child(panel, L"EDIT", L"");
        imeWindow_ = ImmGetDefaultIMEWnd(edit_);
        if (imeWindow_ != nullptr) {
            edits_[imeWindow_] = edit_;
            original_ = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(imeWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ImeWindowProc)));
        }
    }

    ~CommandLine() {
        if (original_ != nullptr) SetWindowLongPtrW(imeWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        edits_.erase(imeWindow_);
    }

    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    HWND Main() const { return main_.Handle(); }
    HWND Edit() const { return edit_; }
    HWND ImeWindow() const { return imeWindow_; }

    bool IsOpen() const { return IsOpen(edit_); }

    void SetOpen(bool open) { SetOpenStatus(edit_, open); }

private:
    static void RegisterPlainClass(const wchar_t* name) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }

    static HWND Child(HWND parent, const wchar_t* className, const wchar_t* title) {
        return CreateWindowExW(0, className, title, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }

    static bool IsOpen(HWND edit) {
        const HIMC context = ImmGetContext(edit);
        const bool open = ImmGetOpenStatus(context) != FALSE;
        ImmReleaseContext(edit, context);
        return open;
    }

    static void SetOpenStatus(HWND edit, bool open) {
        const HIMC context = ImmGetContext(edit);
        ImmSetOpenStatus(context, open ? TRUE : FALSE);
        ImmReleaseContext(edit, context);
    }

    // Wine 8's default input-method window ignores IMC_SETOPENSTATUS and answers 1 to every
    // IMC_GETOPENSTATUS; Windows' reads and sets the open status of the window it serves.
    static LRESULT CALLBACK ImeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_IME_CONTROL && wParam == platform::ImcGetOpenStatus) return IsOpen(edits_[window]) ? 1 : 0;
        if (message == WM_IME_CONTROL && wParam == platform::ImcSetOpenStatus) {
            SetOpenStatus(edits_[window], lParam != 0);
            return 0;
        }
        return CallWindowProcW(original_, window, message, wParam, lParam);
    }

    static inline std::map<HWND, HWND> edits_;
    static inline WNDPROC original_ = nullptr;
    StandInHost main_{{40, 40, 640, 440}, WS_OVERLAPPEDWINDOW};
    HWND edit_ = nullptr;
    HWND imeWindow_ = nullptr;
};

// A command line with its input method open, made on a thread of its own that then stops serving
// its messages, as a host's thread does when it hangs, until Answer().
class HungCommandLine {
public:
    HungCommandLine() : thread_([this] { Serve(); }) { WaitForSingleObject(ready_.get(), INFINITE); }
    ~HungCommandLine() {
        Answer();
        SetEvent(end_.get());
        thread_.join();
    }
    HungCommandLine(const HungCommandLine&) = delete;
    HungCommandLine& operator=(const HungCommandLine&) = delete;

    HWND Main() const { return main_; }
    HWND ImeWindow() const { return imeWindow_; }
    void Answer() { SetEvent(answer_.get()); }
    // Asked of the input-method window itself, which answers on the command line's thread.
    bool IsOpen() const {
        DWORD_PTR open = 0;
        SendMessageTimeoutW(imeWindow_, WM_IME_CONTROL, platform::ImcGetOpenStatus, 0, 0, 5000, &open);
        return open != 0;
    }

private:
    void Serve() {
        CommandLine commandLine;
        commandLine.SetOpen(true);
        main_ = commandLine.Main();
        imeWindow_ = commandLine.ImeWindow();
        SetEvent(ready_.get());
        WaitForSingleObject(answer_.get(), INFINITE);
        const HANDLE end = end_.get();
        while (MsgWaitForMultipleObjects(1, &end, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
    }

    win32::UniqueHandle ready_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    win32::UniqueHandle answer_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    win32::UniqueHandle end_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    HWND main_ = nullptr;
    HWND imeWindow_ = nullptr;
    std::thread thread_;
};

// The real services as the tool puts them together.
struct Services {
    win32::RealServices real{[] { return HWND{}; }};
    host::HostLink host{real.automation, real.windows};

    void Guard(HWND hostWindow) {
        keyboard::GuardCommandLineIme(real.windows, real.inputMethod, host, win32::FromHwnd(hostWindow));
    }
};

int AutomationCalls(const SimHost& host) {
    int count = 0;
    for (const auto& line : host.LogLines()) count += line.rfind(L"call ", 0) == 0 ? 1 : 0;
    return count;
}

SimHostConfig WithoutWindow(bool quiescent) {
    SimHostConfig config;
    config.createWindow = false;
    config.quiescent = quiescent;
    return config;
}

class ImeGuardTest : public ::testing::Test {
protected:
    ComApartment apartment_;
    TempFolder folder_;
    Services services_;
};

TEST_F(ImeGuardTest, CommandLineMadeHereIsFoundAndItsInputMethodAnswers) {
    CommandLine commandLine;
    ASSERT_NE(commandLine.ImeWindow(), nullptr);
    EXPECT_EQ(keyboard::FindCommandLineEdit(services_.real.windows, win32::FromHwnd(commandLine.Main())),
              win32::FromHwnd(commandLine.Edit()));
    for (const bool open : {true, false, true}) {
        commandLine.SetOpen(open);
        EXPECT_EQ(SendMessageW(commandLine.ImeWindow(), WM_IME_CONTROL, platform::ImcGetOpenStatus, 0) != 0, open);
    }
    SendMessageW(commandLine.ImeWindow(), WM_IME_CONTROL, platform::ImcSetOpenStatus, 0);
    EXPECT_FALSE(commandLine.IsOpen());
}

TEST_F(ImeGuardTest, GuardClosesAnOpenInputMethodOnlyWhileTheHostIsIdle) {
    struct Row {
        const char* name;
        bool withHistory;
        bool quiescent;
        bool openBefore;
        bool openAfter;
        bool hostAsked;
    };
    constexpr Row rows[] = {
        {"open while idle: closed", true, true, true, false, true},
        {"open while busy: left open", true, false, true, true, true},
        {"closed: the host is not asked", true, true, false, false, false},
        {"panel without a second child: no edit found", false, true, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto host = StartSimHostWithRetry(folder_.Path(), WithoutWindow(row.quiescent));
        CommandLine commandLine(row.withHistory);
        commandLine.SetOpen(row.openBefore);
        ASSERT_EQ(commandLine.IsOpen(), row.openBefore);

        services_.Guard(commandLine.Main());

        EXPECT_EQ(commandLine.IsOpen(), row.openAfter);
        EXPECT_EQ(AutomationCalls(*host) > 0, row.hostAsked);
    }
}

TEST_F(ImeGuardTest, InputMethodOpenDuringACommandIsClosedOnceTheHostIsIdle) {
    const auto started = StartSimHostWithRetry(folder_.Path(), WithoutWindow(false));
    SimHost& host = *started;
    CommandLine commandLine;
    commandLine.SetOpen(true);
    for (int cycle = 0; cycle < 3; ++cycle) services_.Guard(commandLine.Main());
    EXPECT_TRUE(commandLine.IsOpen());
    EXPECT_EQ(host.LinesContaining(L"call AcadState.IsQuiescent").size(), 3u) << "asked again in every cycle";

    ASSERT_TRUE(host.Send(L"idle"));
    services_.Guard(commandLine.Main());
    EXPECT_FALSE(commandLine.IsOpen());

    const auto calls = AutomationCalls(host);
    services_.Guard(commandLine.Main());
    EXPECT_EQ(AutomationCalls(host), calls) << "closed: the guard asks the host nothing";
}

// A host whose thread hangs holds no cycle: the unanswered open test counts as closed, and the
// cycle after the host answers again closes the input method.
TEST_F(ImeGuardTest, HungHostLetsEveryCycleEndWithinASecond) {
    const auto host = StartSimHostWithRetry(folder_.Path(), WithoutWindow(true));
    HungCommandLine commandLine;
    ASSERT_NE(commandLine.ImeWindow(), nullptr);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const auto start = std::chrono::steady_clock::now();
        services_.Guard(commandLine.Main());
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    }
    EXPECT_EQ(AutomationCalls(*host), 0) << "no answer is taken as closed";

    commandLine.Answer();
    ASSERT_TRUE(commandLine.IsOpen());
    services_.Guard(commandLine.Main());
    EXPECT_FALSE(commandLine.IsOpen()) << "the next cycle tries again";
}

}  // namespace
}  // namespace e2e

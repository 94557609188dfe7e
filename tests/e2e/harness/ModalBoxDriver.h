#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "harness/RemoteWindows.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/ModalBox.h"

// Drives one of the tool's modal boxes from a helper thread while the test thread sits in the
// box's modal loop, as the tool's user-interface thread does.
namespace e2e::boxes {

// The tool window's stand-in: a topmost window whose timer ticks are counted.
class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &OwnerWindow::Procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ModalBoxTestOwner";
        RegisterClassW(&wc);
        window_ = CreateWindowExW(WS_EX_TOPMOST, L"ModalBoxTestOwner", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                  10, 200, 100, nullptr, nullptr, wc.hInstance, nullptr);
        Ticks() = 0;
        SetTimer(window_, 1, 30, nullptr);
    }
    ~OwnerWindow() { DestroyWindow(window_); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;

    HWND Handle() const { return window_; }
    static std::atomic<int>& Ticks() {
        static std::atomic<int> ticks{0};
        return ticks;
    }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_TIMER) ++Ticks();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    HWND window_ = nullptr;
};

struct BoxView {
    HWND box = nullptr;
    std::wstring caption;
    std::vector<std::wstring> buttons;  // left to right
    std::vector<RECT> buttonRects;
    std::wstring focused;
    HWND owner = nullptr;
    bool ownerEnabled = true;
    bool topmost = false;
    RECT bounds{};
    RECT client{};
};

// A visible top-level window of the class, made by the thread.
inline HWND FindWindowOfThread(DWORD threadId, const wchar_t* className) {
    struct Search {
        const wchar_t* className;
        HWND found;
    } search{className, nullptr};
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM context) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            if (e2e::ClassNameOf(window) != s.className || !IsWindowVisible(window)) return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline BoxView Look(HWND box, DWORD threadId) {
    BoxView view;
    view.box = box;
    view.caption = e2e::CaptionOf(box);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(e2e::ClassNameOf(child).c_str(), L"Button") != 0) continue;
        RECT r;
        GetWindowRect(child, &r);
        std::size_t at = 0;
        while (at < view.buttonRects.size() && view.buttonRects[at].left < r.left) ++at;
        view.buttons.insert(view.buttons.begin() + static_cast<std::ptrdiff_t>(at), e2e::CaptionOf(child));
        view.buttonRects.insert(view.buttonRects.begin() + static_cast<std::ptrdiff_t>(at), r);
    }
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(threadId, &info) && info.hwndFocus != nullptr) view.focused = e2e::CaptionOf(info.hwndFocus);
    view.owner = GetWindow(box, GW_OWNER);
    view.ownerEnabled = view.owner != nullptr && IsWindowEnabled(view.owner);
    view.topmost = e2e::IsTopmost(box);
    GetWindowRect(box, &view.bounds);
    GetClientRect(box, &view.client);
    return view;
}

template <class Result>
struct Outcome {
    Result result{};
    BoxView view;
    bool closedByAction = false;
};

// Runs show() on this thread; the helper thread waits for the box (a window of boxClass), looks
// at it, calls act(box) and waits for the box to go. A box that stays is closed with WM_CLOSE,
// and closedByAction is false.
template <class Result>
Outcome<Result> Drive(const std::function<Result()>& show, const std::function<void(HWND)>& act,
                      const wchar_t* boxClass = vosktel::win32::ModalBoxClass) {
    Outcome<Result> outcome;
    const DWORD threadId = GetCurrentThreadId();
    std::thread helper([&] {
        HWND box = e2e::WaitForWindow([&] { return FindWindowOfThread(threadId, boxClass); }, std::chrono::seconds(10));
        if (box == nullptr) return;
        Sleep(100);
        outcome.view = Look(box, threadId);
        act(box);
        outcome.closedByAction = e2e::WaitUntil([&] { return !IsWindow(box); }, std::chrono::seconds(5));
        if (!outcome.closedByAction) PostMessageW(box, WM_CLOSE, 0, 0);
    });
    outcome.result = show();
    helper.join();
    return outcome;
}

using e2e::ClearClipboard;
using e2e::ClipboardText;

}  // namespace e2e::boxes

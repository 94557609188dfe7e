// Linked into a copy of the program for the tests of a failed start-up: the window manager
// refuses every control of the tool window, so building the window fails after the window itself
// exists, as it does when the system runs out of windows. Installed before wWinMain runs.
#include <windows.h>

#include <string_view>

namespace {

class ToolControlRefusal {
public:
    ToolControlRefusal() : hook_(SetWindowsHookExW(WH_CBT, &Refuse, nullptr, GetCurrentThreadId())) {}
    ~ToolControlRefusal() {
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    }
    ToolControlRefusal(const ToolControlRefusal&) = delete;
    ToolControlRefusal& operator=(const ToolControlRefusal&) = delete;

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const HWND parent = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent;
            wchar_t className[64] = L"";
            if (parent != nullptr && GetClassNameW(parent, className, 64) > 0 &&
                std::wstring_view(className) == L"TVosktelFrom")
                return 1;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
};

const ToolControlRefusal refusal;

}  // namespace

#pragma once
#include <windows.h>

#include <string>

#include "platform/win32/Unique.h"
#include "tests/simhost/Dispatch.h"

namespace simhost {

// The host's windows: the main window "BricscadMainWindow" with a drawing area and the command
// line "コマンドライン" (pane > panel > history, edit), an owned pop-up shown on request, and a
// hidden control window that takes commands from other processes as WM_COPYDATA text.
class HostWindows {
public:
    static constexpr wchar_t ControlClass[] = L"SimHostControl";
    static constexpr ULONG_PTR CommandTag = 0x53484354;  // 'SHCT'

    explicit HostWindows(Host& host);
    HostWindows(const HostWindows&) = delete;
    HostWindows& operator=(const HostWindows&) = delete;

    void CreateMain();
    HWND Main() const { return main_; }
    HWND Edit() const { return edit_; }
    HWND Control() const { return control_.get(); }

    // Each false when there is nothing to do it to.
    bool ShowPopup();
    bool ClosePopup();
    bool CloseMain();
    void LogKeyMessage(const MSG& message);

private:
    static LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RegisterClasses();
    HWND Child(HWND parent, const wchar_t* className, const wchar_t* title, DWORD style = 0);
    void Layout();
    void PaintDrawing(HWND window);
    std::wstring WindowTag(HWND window) const;

    Host& host_;
    vosktel::win32::UniqueBrush drawingBrush_;
    vosktel::win32::UniqueWindow control_;
    HWND main_ = nullptr;  // destroyed by the user, by "closemain" or at exit
    HWND drawing_ = nullptr;
    HWND commandLine_ = nullptr;
    HWND edit_ = nullptr;
    HWND popup_ = nullptr;
};

}  // namespace simhost

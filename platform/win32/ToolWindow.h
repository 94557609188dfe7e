#pragma once
#include <windows.h>

#include <array>
#include <functional>

#include "app/ToolWindowLayout.h"
#include "platform/ToolWindowView.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/PopupMenu.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The tool window "TVosktelFrom": a topmost, dialog-framed window with the lamp, four buttons,
// four switches, the pop-up menu and the 200 ms timer.
class ToolWindow final : public platform::ToolWindowView, public MessageWindow {
public:
    struct Callbacks {
        // A control was used, the menu item N2 chosen or Timer1 ticked.
        std::function<void(platform::Control)> onControlUsed;
        // The user logs off or the system shuts down: the process may end once this returns.
        std::function<void()> onEndSession;
    };

    explicit ToolWindow(HINSTANCE instance);
    ~ToolWindow() override;

    // Builds the hidden window with its controls and menu, and starts the timer.
    void Create(Callbacks callbacks);
    // Shows the window where it stands, active and in the topmost band.
    void Show();
    // Tab, Shift+Tab, the arrow keys and Enter among the controls; true when the key was used.
    bool TranslateNavigationKey(const MSG& message);
    // The first step of the teardown: hidden, and no more timer ticks are served.
    void Hide();
    // The last step: the controls, the timer and the window go.
    void Destroy();

    platform::WindowHandle Handle() override;
    platform::Point Position() override;
    void MoveTo(platform::Point topLeft) override;
    platform::Size OuterSize() override;
    bool IsOn(platform::Control checkBox) override;
    void SetOn(platform::Control checkBox, bool on) override;
    void SetPathCaption(std::wstring_view caption) override;
    platform::LampColour Lamp() override;
    void SetLamp(platform::LampColour colour) override;
    void SetTimerEnabled(bool enabled) override;
    void RequestClose() override;

private:
    static constexpr std::size_t ControlCount = app::ToolWindowControls.size();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void TrimWindowMenu();
    void ApplyDpi(int dpi, const RECT* suggested);
    void PaintLamp();
    void EraseBackground(HDC dc);
    bool ScaledSizeFor(int dpi, SIZE& size) const;
    RECT LampRect() const;
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnContextMenu(LPARAM lParam);
    void OnActivate(WPARAM wParam);
    void OnTimer();
    void MoveFocus(int step);
    int FocusedControl() const;
    HWND FocusTarget() const;
    HWND ControlWindow(platform::Control control) const;
    void Fire(platform::Control used);

    HINSTANCE instance_;
    Callbacks callbacks_;
    int dpi_ = app::BaseDpi;
    UniqueFont buttonFont_;
    UniqueFont switchFont_;
    std::array<UniqueWindow, ControlCount> controls_;
    ToolPopupMenu menu_;
    HWND lastFocus_ = nullptr;
    platform::LampColour lamp_ = platform::LampColour::White;
    bool timerEnabled_ = false;
    bool servingTicks_ = true;
};

}  // namespace vosktel::win32

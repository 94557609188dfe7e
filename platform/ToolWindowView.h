#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Types.h"

namespace vosktel::platform {

// The tool window's controls, its menu item N2 and its timer Timer1, named as their handlers are
// (Button2: Button2Click, Timer1: Timer1Timer).
enum class Control { Button1, Button2, Button3, CheckBox1, CheckBox2, CheckBox3, CheckBox4, Button4, N2, Timer1 };

// Fill colours of the presence lamp, as 0xRRGGBB.
enum class LampColour : std::uint32_t { White = 0xFFFFFF, Lime = 0x00FF00, Gray = 0x808080 };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// What the logic asks of the tool window's widgets. Setting a value never calls back into the logic.
class ToolWindowView {
public:
    virtual ~ToolWindowView() = default;
    virtual WindowHandle Handle() = 0;
    // The outer top-left corner in screen pixels, and the outer size.
    virtual Point Position() = 0;
    virtual void MoveTo(Point topLeft) = 0;
    virtual Size OuterSize() = 0;
    // The switches: CheckBox1 "Shift", CheckBox2 "Ctrl", CheckBox3 "IME", CheckBox4 "OFF".
    virtual bool IsOn(Control checkBox) = 0;
    virtual void SetOn(Control checkBox, bool on) = 0;
    // The caption of the menu item that shows the registered path.
    virtual void SetPathCaption(std::wstring_view caption) = 0;
    virtual LampColour Lamp() = 0;
    virtual void SetLamp(LampColour colour) = 0;
    // Raises Error("タイマーを取得できません") when the platform refuses to start the timer.
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Asks the message loop to end and returns at once.
    virtual void RequestClose() = 0;
};

}  // namespace vosktel::platform

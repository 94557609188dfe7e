/*
 * Maps each control, the N2 menu item and the Timer1 tick to the VosktelFrom member function the
 * window runs, through a fixed table searched in order.
 */
#include "app/ToolWindowHandlers.h"

#include <array>

namespace vosktel::app {
namespace {

using platform::Control;

struct ControlHandler {
    Control control;
    ToolWindowHandler handler;
};

// The four switches share one handler.
constexpr std::array<ControlHandler, 10> Handlers{{
    {Control::Button1, &VosktelFrom::Button1Click},
    {Control::Button2, &VosktelFrom::Button2Click},
    {Control::Button3, &VosktelFrom::Button3Click},
    {Control::Button4, &VosktelFrom::Button4Click},
    {Control::CheckBox1, &VosktelFrom::CheckBoxClick},
    {Control::CheckBox2, &VosktelFrom::CheckBoxClick},
    {Control::CheckBox3, &VosktelFrom::CheckBoxClick},
    {Control::CheckBox4, &VosktelFrom::CheckBoxClick},
    {Control::N2, &VosktelFrom::N2Click},
    {Control::Timer1, &VosktelFrom::Timer1Timer},
}};

}  // namespace

ToolWindowHandler HandlerFor(Control control) {
    for (const auto& [used, handler] : Handlers)
        if (used == control) return handler;
    // A control absent from the table yields a null member pointer, so the caller gets nothing to
    // run for it.
    return nullptr;
}

}  // namespace vosktel::app

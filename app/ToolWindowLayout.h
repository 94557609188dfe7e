#pragma once
#include <array>
#include <string_view>

#include "VosktelVersion.h"
#include "app/Metrics.h"
#include "platform/ToolWindowView.h"

namespace vosktel::app {

inline constexpr std::wstring_view ToolWindowClass = L"TVosktelFrom";
inline constexpr std::wstring_view ToolWindowCaption = L"■Vosktel " VOSKTEL_VERSION;

using platform::Control;

enum class ControlKind { PushButton, Switch };

struct ControlLayout {
    Control control;
    ControlKind kind;
    Rect bounds;
    std::wstring_view caption;
};

// In tab order, which is also the order of creation. Button1 lies below the client area and
// Button3 to the right of it: never seen, but reachable from the keyboard.
inline constexpr std::array<ControlLayout, 8> ToolWindowControls{{
    {Control::Button1, ControlKind::PushButton, {81, 58, 39, 25}, L" 登録"},
    {Control::Button2, ControlKind::PushButton, {12, 1, 37, 25}, L"ACT"},
    {Control::Button3, ControlKind::PushButton, {181, 8, 52, 25}, L"WBLOCK"},
    {Control::CheckBox1, ControlKind::Switch, {47, 28, 44, 17}, L"Shift"},
    {Control::CheckBox2, ControlKind::Switch, {97, 28, 40, 17}, L"Ctrl"},
    {Control::CheckBox3, ControlKind::Switch, {2, 28, 41, 17}, L"IME"},
    {Control::CheckBox4, ControlKind::Switch, {96, 5, 40, 17}, L"OFF"},
    {Control::Button4, ControlKind::PushButton, {55, 1, 41, 25}, L"LIST"},
}};

// The presence lamp Shape1: a rectangle with a 1-pixel black outline.
inline constexpr Rect LampBounds{2, 1, 9, 25};

// PopupMenu1.
inline constexpr std::wstring_view MenuRegisterCaption = L"起動中の BricsCAD を登録";
inline constexpr std::wstring_view MenuPathSubmenuCaption = L"AppFullName";
inline constexpr std::wstring_view MenuVersionSubmenuCaption = L"バージョン情報";
inline constexpr std::wstring_view MenuVersionCaption = L"Vosktel " VOSKTEL_VERSION " (" VOSKTEL_VERSION_DATE ")";

}  // namespace vosktel::app

#include "platform/win32/ListPopupWindow.h"

#include <commctrl.h>

#include <optional>
#include <utility>
#include <vector>

#include "app/Metrics.h"
#include "platform/Error.h"
#include "platform/win32/DisabledOwner.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/ErrorReporter.h"
#include "platform/win32/Failure.h"
#include "platform/win32/ListPopupLook.h"
#include "platform/win32/ModalLoop.h"
#include "platform/win32/Placement.h"
#include "platform/win32/Theme.h"

namespace vosktel::win32 {
namespace {

using platform::ModalResult;

constexpr wchar_t PopupClass[] = L"TInputListForm";
constexpr wchar_t PopupTitle[] = L"入力候補";
// Assigned, not added to: no title bar, no window menu, a thin border and a sizing frame.
constexpr DWORD PopupStyle = WS_POPUP | WS_BORDER | WS_THICKFRAME;
constexpr DWORD PopupExStyle = WS_EX_TOPMOST;
constexpr DWORD ListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr UINT_PTR ListSubclassId = 1;
constexpr BYTE ListCharset = ANSI_CHARSET;

}  // namespace

ListPopupWindow::ListPopupWindow(HINSTANCE instance) : instance_(instance) {}

ListPopupWindow::~ListPopupWindow() { Destroy(); }

void ListPopupWindow::Create(HWND owner) {
    if (Window() != nullptr) return;
    owner_ = owner;
    RegisterWindowClass(instance_, PopupClass, CS_DROPSHADOW, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    CreateMessageWindow(instance_, {PopupClass, PopupTitle, PopupStyle, PopupExStyle, {0, 0, 0, 0}, owner});
    ApplyThemeToFrame(Window());
    placed_ = false;
    CreateList(sorted_);
    ApplyDpi(WindowDpi(Window()), nullptr);
}

void ListPopupWindow::Destroy() {
    list_.reset();
    DestroyMessageWindow();
}

// The list is ListBox1's list control; a new one replaces it when sorting is switched on.
void ListPopupWindow::CreateList(bool sorted) {
    const DWORD style = ListStyle | (sorted ? LBS_SORT : 0) | ThemedListStyle(ActivePalette());
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", style, 0, 0, 0, 0, Window(), nullptr, instance_, nullptr);
    if (list == nullptr) ThrowLastError();
    list_.reset(list);
    SetWindowSubclass(list, &ListPopupWindow::ListProcedure, ListSubclassId, reinterpret_cast<DWORD_PTR>(this));
    ApplyThemeToScrollBars(list);
    if (font_) {
        SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        FitRowHeight(list, font_.get());
    }
    FitList();
}

void ListPopupWindow::FitList() {
    RECT client{};
    GetClientRect(Window(), &client);
    SetWindowPos(list_.get(), nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client area and the font at the resolution of the popup's monitor; a move to a monitor of
// another resolution brings the size the system suggests. The font is made at the first showing.
void ListPopupWindow::ApplyDpi(int dpi, const RECT* suggested) {
    if (font_) SetListFont(dpi);
    if (suggested != nullptr) {
        SetWindowPos(Window(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const SIZE outer =
        OuterSizeForClient({app::PopupClientWidth, app::PopupClientHeight}, PopupStyle, PopupExStyle, dpi);
    SetWindowPos(Window(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ListPopupWindow::SetListFont(int dpi) {
    UniqueFont font = CreateTahoma(app::PopupListFontHeight, dpi, ListCharset);
    SendMessageW(list_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    FitRowHeight(list_.get(), font.get());
    font_ = std::move(font);
}

int ListPopupWindow::Count() const { return static_cast<int>(SendMessageW(list_.get(), LB_GETCOUNT, 0, 0)); }

void ListPopupWindow::Clear() { SendMessageW(list_.get(), LB_RESETCONTENT, 0, 0); }

// The tag is the item's data, which the control moves with the item when it sorts.
void ListPopupWindow::Add(const std::wstring& text, int tag) {
    const LRESULT row = SendMessageW(list_.get(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (row == LB_ERR || row == LB_ERRSPACE ||
        SendMessageW(list_.get(), LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(tag)) == LB_ERR)
        throw platform::Error(L"リストに項目を追加できません");
}

// LBS_SORT is read only when a list box is created: a sorted list replaces the unsorted one and
// takes its items with their tags, each going to its place by the control's own comparison.
void ListPopupWindow::EnableSorting() {
    if (sorted_) return;
    std::vector<std::pair<std::wstring, int>> items;
    for (int i = 0; i < Count(); ++i) items.emplace_back(Text(i), Tag(i));
    const bool hadFocus = GetFocus() == list_.get();
    CreateList(true);
    sorted_ = true;
    if (hadFocus) SetFocus(list_.get());
    for (const auto& [text, tag] : items) Add(text, tag);
}

int ListPopupWindow::FindExact(const std::wstring& text) {
    const LRESULT found =
        SendMessageW(list_.get(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    return found == LB_ERR ? -1 : static_cast<int>(found);
}

// The list control's own prefix search, so that case is folded as the control folds it. The empty
// prefix is answered here: what LB_FINDSTRING does with it is the platform's affair.
int ListPopupWindow::FindPrefix(std::wstring_view prefix) const {
    if (prefix.empty()) return Count() > 0 ? 0 : -1;
    const std::wstring text(prefix);
    const LRESULT found =
        SendMessageW(list_.get(), LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    return found == LB_ERR ? -1 : static_cast<int>(found);
}

void ListPopupWindow::Select(int index) { SendMessageW(list_.get(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int ListPopupWindow::Selected() {
    const LRESULT selected = SendMessageW(list_.get(), LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

std::wstring ListPopupWindow::Text(int index) {
    const LRESULT length = SendMessageW(list_.get(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list_.get(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

int ListPopupWindow::Tag(int index) {
    const LRESULT tag = SendMessageW(list_.get(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return tag == LB_ERR ? -1 : static_cast<int>(tag);
}

int ListPopupWindow::FindTag(int tag) {
    for (int i = 0; i < Count(); ++i)
        if (Tag(i) == tag) return i;
    return -1;
}

platform::WindowHandle ListPopupWindow::Handle() {
    if (Window() == nullptr) Create(owner_);
    return reinterpret_cast<platform::WindowHandle>(Window());
}

platform::ModalResult ListPopupWindow::ShowModal() {
    Handle();
    if (!font_) SetListFont(WindowDpi(Window()));
    if (!placed_) PlaceOnFirstShowing();
    {
        // The tool window is disabled while the popup shows modally, and enabled again on every way out.
        const DisabledOwner disabled = DisableOwner(owner_);
        modalResult_ = ModalResult::None;
        showingModally_ = true;
        ShowWindow(Window(), SW_SHOW);
        SetForegroundWindow(Window());
        RunModalLoop();
        showingModally_ = false;
    }
    // The tool window is enabled first, so that it takes the activation back from the popup.
    if (Window() != nullptr) ShowWindow(Window(), SW_HIDE);
    return modalResult_;
}

// Centred in the work area of the monitor that shows the tool's active window (the tool window
// itself as a rule); later showings keep the place and size the popup had when it was hidden.
void ListPopupWindow::PlaceOnFirstShowing() {
    const HWND active = GetActiveWindow();
    const HWND anchor = active != nullptr && active != Window() ? active : (owner_ != nullptr ? owner_ : Window());
    const std::optional<RECT> area = WorkAreaOf(anchor);
    if (!area) return;
    RECT bounds{};
    GetWindowRect(Window(), &bounds);
    const POINT topLeft = CentreIn(*area, {bounds.right - bounds.left, bounds.bottom - bounds.top});
    SetWindowPos(Window(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = true;
}

// Until a choice or a cancel sets the result; a quit request, or the popup destroyed meanwhile,
// cancels the showing.
void ListPopupWindow::RunModalLoop() {
    const bool ended = win32::RunModalLoop([this] { return modalResult_ != ModalResult::None || Window() == nullptr; });
    if (!ended || Window() == nullptr) modalResult_ = ModalResult::Cancel;
}

void ListPopupWindow::Close() {
    if (showingModally_)
        modalResult_ = ModalResult::Cancel;
    else
        ShowWindow(Window(), SW_HIDE);
}

void ListPopupWindow::ListBox1Click() { modalResult_ = ModalResult::Ok; }

void ListPopupWindow::ListBox1DblClick() { modalResult_ = ModalResult::Ok; }

void ListPopupWindow::ListBox1KeyDown(WORD key) {
    if (key == VK_RETURN) modalResult_ = ModalResult::Ok;
    if (key == VK_ESCAPE) modalResult_ = ModalResult::Cancel;
}

bool ListPopupWindow::ListBox1TypeAhead(wchar_t unit) {
    const commands::TypeAheadStep step =
        typeAhead_.Type(unit, static_cast<std::uint32_t>(GetTickCount()),
                        [this](std::wstring_view prefix) { return FindPrefix(prefix); });
    if (step.reportClick) {
        Select(step.select);
        ListBox1Click();
    }
    return step.withhold;
}

// The activation flag is not looked at: the tool gaining the foreground ends a showing too.
void ListPopupWindow::WMActivateApp(WPARAM wParam, LPARAM lParam) {
    DefWindowProcW(Window(), WM_ACTIVATEAPP, wParam, lParam);
    if (IsWindowVisible(Window())) Close();
}

LRESULT ListPopupWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (list_) FitList();
            return 0;
        case WM_COMMAND:
            if (list_ && reinterpret_cast<HWND>(lParam) == list_.get()) {
                if (HIWORD(wParam) == LBN_SELCHANGE) ListBox1Click();
                if (HIWORD(wParam) == LBN_DBLCLK) ListBox1DblClick();
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && list_) SetFocus(list_.get());
            return 0;
        case WM_SETFOCUS:
            if (list_) SetFocus(list_.get());
            return 0;
        case WM_ACTIVATEAPP: WMActivateApp(wParam, lParam); return 0;
        case WM_CLOSE: Close(); return 0;
        case WM_DPICHANGED: ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
        case WM_DESTROY: (void)list_.release(); return 0;
        case WM_DRAWITEM:
            if (ActivePalette() == nullptr) break;
            DrawListRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), *ActivePalette());
            return TRUE;
        case WM_CTLCOLORLISTBOX:
            if (ActivePalette() == nullptr) break;
            // The DC's own brush follows the palette when the system's colours change.
            SetDCBrushColor(reinterpret_cast<HDC>(wParam), ToColorRef(ActivePalette()->list));
            return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        case WM_SETTINGCHANGE:
        case WM_SYSCOLORCHANGE:
            FollowSystemColours(Window());
            if (list_) ApplyThemeToScrollBars(list_.get());
            break;
        case WM_NCPAINT:
            if (ActivePalette() == nullptr) break;
            PaintPopupFrame(Window(), *ActivePalette());
            return 0;
        case WM_NCACTIVATE:
            if (ActivePalette() == nullptr) break;
            PaintPopupFrame(Window(), *ActivePalette());
            return TRUE;
        default: break;
    }
    return DefWindowProcW(Window(), message, wParam, lParam);
}

LRESULT CALLBACK ListPopupWindow::ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                DWORD_PTR self) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(list, &ListPopupWindow::ListProcedure, id);
    try {
        if (list == reinterpret_cast<ListPopupWindow*>(self)->list_.get() &&
            reinterpret_cast<ListPopupWindow*>(self)->HandleListMessage(message, wParam))
            return 0;
    } catch (...) {
        // A C++ exception must not unwind through the system's frames.
        ReportCurrentException();
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// ListBox1's own handling in front of the list control: the key-down handler and the type-ahead on
// each typed character. True when the message is not to reach the control. Plain keys go on to the
// control. With Alt held, Enter and Escape come as system keys: the key-down handler takes them all
// the same, and they are kept from the default processing, which would act on them as window
// commands (Alt+Esc sends the active window to the back).
bool ListPopupWindow::HandleListMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_KEYDOWN: ListBox1KeyDown(static_cast<WORD>(wParam)); return false;
        case WM_SYSKEYDOWN:
            if (wParam != VK_RETURN && wParam != VK_ESCAPE) return false;
            ListBox1KeyDown(static_cast<WORD>(wParam));
            return true;
        case WM_CHAR: return ListBox1TypeAhead(static_cast<wchar_t>(wParam));
        default: return false;
    }
}

}  // namespace vosktel::win32

#include "platform/win32/ListPopupWindow.h"

#include <vector>

#include "app/Metrics.h"
#include "platform/Error.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {
namespace {

constexpr wchar_t PopupClass[] = L"TInputListForm";
constexpr wchar_t PopupTitle[] = L"入力候補";
// Assigned, not added to: no title bar, no window menu, a thin border and a sizing frame.
constexpr DWORD PopupStyle = WS_POPUP | WS_BORDER | WS_THICKFRAME;
constexpr DWORD PopupExStyle = WS_EX_TOPMOST;
constexpr DWORD ListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

}  // namespace

ListPopupWindow::ListPopupWindow(HINSTANCE instance) : instance_(instance) {}

ListPopupWindow::~ListPopupWindow() { Destroy(); }

void ListPopupWindow::Create(HWND owner) {
    if (Window() != nullptr) return;
    owner_ = owner;
    RegisterWindowClass(instance_, PopupClass, CS_DROPSHADOW, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    CreateMessageWindow(instance_, {PopupClass, PopupTitle, PopupStyle, PopupExStyle, {0, 0, 0, 0}, owner});
    const int dpi = WindowDpi(Window());
    const SIZE outer = OuterSizeForClient({app::PopupClientWidth, app::PopupClientHeight}, PopupStyle, PopupExStyle, dpi);
    SetWindowPos(Window(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    font_ = CreateTahoma(app::PopupListFontHeight, dpi, ANSI_CHARSET);
    CreateList(false);
}

void ListPopupWindow::Destroy() {
    list_.reset();
    DestroyMessageWindow();
}

void ListPopupWindow::CreateList(bool sorted) {
    const DWORD style = ListStyle | (sorted ? LBS_SORT : 0);
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", style, 0, 0, 0, 0, Window(), nullptr, instance_, nullptr);
    if (list == nullptr) ThrowLastError();
    list_.reset(list);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    FitList();
}

void ListPopupWindow::FitList() {
    RECT client{};
    GetClientRect(Window(), &client);
    SetWindowPos(list_.get(), nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

int ListPopupWindow::Count() const { return static_cast<int>(SendMessageW(list_.get(), LB_GETCOUNT, 0, 0)); }

void ListPopupWindow::Clear() { SendMessageW(list_.get(), LB_RESETCONTENT, 0, 0); }

void ListPopupWindow::Add(const std::wstring& text) {
    const LRESULT result = SendMessageW(list_.get(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (result == LB_ERR || result == LB_ERRSPACE) throw platform::Error(L"リストに項目を追加できません");
}

// A list box takes LBS_SORT only when it is created: a new one replaces it, with the same items.
void ListPopupWindow::EnableSorting() {
    if (sorted_) return;
    std::vector<std::wstring> items;
    for (int i = 0; i < Count(); ++i) items.push_back(Text(i));
    CreateList(true);
    sorted_ = true;
    for (const std::wstring& item : items) Add(item);
}

int ListPopupWindow::FindExact(const std::wstring& text) {
    const LRESULT found =
        SendMessageW(list_.get(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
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

platform::WindowHandle ListPopupWindow::Handle() {
    if (Window() == nullptr) Create(owner_);
    return reinterpret_cast<platform::WindowHandle>(Window());
}

platform::ModalResult ListPopupWindow::ShowModal() { return platform::ModalResult::Cancel; }

LRESULT ListPopupWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (list_) FitList();
            return 0;
        case WM_CLOSE: ShowWindow(Window(), SW_HIDE); return 0;
        case WM_DESTROY: (void)list_.release(); return 0;
        default: return DefWindowProcW(Window(), message, wParam, lParam);
    }
}

}  // namespace vosktel::win32

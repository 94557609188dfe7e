#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "commands/TypeAhead.h"
#include "platform/ListPopup.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The candidate list popup "TInputListForm": a hidden, topmost popup with a sizing frame and no
// title bar, owned by the tool window and filled by one list box, ListBox1. It ends its modal
// showing at the user's first choice.
class ListPopupWindow final : public platform::ListPopup, public MessageWindow {
public:
    explicit ListPopupWindow(HINSTANCE instance);
    ~ListPopupWindow() override;

    // Creates the hidden window; Handle() creates it too when it does not exist yet.
    void Create(HWND owner);
    void Destroy();

    void Clear() override;
    void Add(const std::wstring& text, int tag) override;
    void EnableSorting() override;
    int FindExact(const std::wstring& text) override;
    void Select(int index) override;
    int Selected() override;
    std::wstring Text(int index) override;
    int Tag(int index) override;
    int FindTag(int tag) override;
    platform::WindowHandle Handle() override;
    platform::ModalResult ShowModal() override;

private:
    static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR self);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool HandleListMessage(UINT message, WPARAM wParam);
    void CreateList(bool sorted);
    void FitList();
    void ApplyDpi(int dpi, const RECT* suggested);
    void SetListFont(int dpi);
    void PlaceOnFirstShowing();
    void RunModalLoop();
    void Close();
    int Count() const;
    int FindPrefix(std::wstring_view prefix) const;

    void ListBox1Click();
    void ListBox1DblClick();
    void ListBox1KeyDown(WORD key);
    // Returns true when the character is withheld from the list control.
    bool ListBox1TypeAhead(wchar_t unit);
    void WMActivateApp(WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    HWND owner_ = nullptr;
    UniqueFont font_;
    UniqueWindow list_;
    bool sorted_ = false;
    bool placed_ = false;
    bool showingModally_ = false;
    platform::ModalResult modalResult_ = platform::ModalResult::None;
    commands::TypeAhead typeAhead_;
};

}  // namespace vosktel::win32

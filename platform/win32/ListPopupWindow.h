#pragma once
#include <windows.h>

#include <string>

#include "platform/ListPopup.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The candidate list popup "TInputListForm": a hidden, topmost popup with a sizing frame and no
// title bar, owned by the tool window and filled by one list box.
class ListPopupWindow final : public platform::ListPopup, public MessageWindow {
public:
    explicit ListPopupWindow(HINSTANCE instance);
    ~ListPopupWindow() override;

    // Creates the hidden window; Handle() creates it too when it does not exist yet.
    void Create(HWND owner);
    void Destroy();

    void Clear() override;
    void Add(const std::wstring& text) override;
    void EnableSorting() override;
    int FindExact(const std::wstring& text) override;
    void Select(int index) override;
    int Selected() override;
    std::wstring Text(int index) override;
    platform::WindowHandle Handle() override;
    platform::ModalResult ShowModal() override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateList(bool sorted);
    void FitList();
    int Count() const;

    HINSTANCE instance_;
    HWND owner_ = nullptr;
    UniqueFont font_;
    UniqueWindow list_;
    bool sorted_ = false;
};

}  // namespace vosktel::win32

/*
 * Puts text on the clipboard as Unicode text, opening and closing the clipboard around the change.
 */
#include "platform/win32/Clipboard.h"

#include <cstring>

namespace vosktel::win32 {

namespace {
// Closes the clipboard on every return path, but only when the open succeeded.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) noexcept : open_(OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool IsOpen() const noexcept { return open_; }

private:
    bool open_;
};
}  // namespace

bool CopyTextToClipboard(HWND owner, std::wstring_view text) {
    OpenedClipboard clipboard(owner);
    // EmptyClipboard also makes the owner window the clipboard's owner, which must happen before
    // SetClipboardData.
    if (!clipboard.IsOpen() || !EmptyClipboard()) return false;
    // One character more than the text holds the terminator. For "abc" that is 4 characters, 8
    // bytes with 2-byte wchar_t.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    if (void* target = GlobalLock(memory)) {
        std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
        static_cast<wchar_t*>(target)[text.size()] = L'\0';
        GlobalUnlock(memory);
        // The clipboard owns the memory once it has taken it.
        if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) return true;
    }
    // This is reached when locking or handing over the memory fails, while the memory is still
    // this code's to free.
    GlobalFree(memory);
    return false;
}

}  // namespace vosktel::win32

/*
 * Runs a simulated host and the tool from one temporary folder. The constructor starts the host
 * with retries, writes the tool's settings, starts the tool and checks that its lamp matches the
 * host. Tests then take a mark of the host log's length and count or await lines with a prefix
 * after it. They click tool buttons by posting BM_CLICK and poll until the tool's window is
 * enabled and no box or list popup shows.
 */
#include "harness/HostAndToolSession.h"

#include <stdexcept>

#include "harness/HeldKeys.h"
#include "harness/Input.h"
#include "harness/RemoteWindows.h"
#include "harness/SimHostStart.h"
#include "harness/ToolWatch.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/ModalBox.h"

namespace e2e {

HostAndToolSession::HostAndToolSession(const ConfigFor& config, const std::vector<std::wstring>& settings)
    : tool_(folder_.Path()) {
    const SimHostConfig hostConfig = config(folder_.Path());
    host_ = StartSimHostWithRetry(folder_.Path(), hostConfig);
    tool_.WriteSettings(PlacedToolSettings(settings), SettingsEncoding::Ansi);
    if (tool_.Start() == nullptr) throw std::runtime_error("the tool window did not show");
    // The lamp should be lime when the host config creates a window and gray when it does not.
    const COLORREF lamp = hostConfig.createWindow ? LampLime : LampGray;
    if (!LampIs(lamp)) throw std::runtime_error("the tool's lamp does not show the host's presence");
}

void HostAndToolSession::StartHost(const ConfigFor& config) {
    // The old host object is destroyed before the new one starts in the same folder.
    host_.reset();
    host_ = StartSimHostWithRetry(folder_.Path(), config(folder_.Path()));
}

// The mark is the current line count, so lines logged later have indices at or above it.
std::size_t HostAndToolSession::Mark() const { return host_->LogLines().size(); }

std::size_t HostAndToolSession::CountSince(std::size_t mark, std::wstring_view prefix) const {
    const auto lines = host_->LogLines();
    std::size_t count = 0;
    for (std::size_t i = mark; i < lines.size(); ++i) count += lines[i].starts_with(prefix) ? 1 : 0;
    return count;
}

bool HostAndToolSession::WaitForLineSince(std::size_t mark, std::wstring_view prefix,
                                          std::chrono::milliseconds timeout) const {
    // Rereads the whole log every 50 ms until a matching line appears after the mark.
    return WaitUntil([&] { return CountSince(mark, prefix) > 0; }, timeout, 50ms);
}

bool HostAndToolSession::AwaitKey(std::size_t mark, WORD key) const {
    // Waits up to 3 s for the host's key-up line, then pumps for a second even when the line never
    // came.
    const bool arrived = WaitForLineSince(mark, HostKeyLine(L"WM_KEYUP", key), 3s);
    PumpFor(1s);
    return arrived;
}

bool HostAndToolSession::Press(std::wstring_view caption) const {
    const HWND button = tool_.Control(caption);
    // Posting does not wait for the click to be handled; this fails if no control has the caption
    // or posting fails.
    return button != nullptr && PostMessageW(button, BM_CLICK, 0, 0);
}

HWND HostAndToolSession::WaitForVisible(std::wstring_view className, std::chrono::milliseconds timeout) const {
    return tool_.WaitForVisible(className, timeout);
}

std::vector<HWND> HostAndToolSession::Boxes() const {
    std::vector<HWND> boxes;
    for (HWND window : TopLevelWindowsOf(tool_.ProcessId())) {
        const auto name = ClassNameOf(window);
        // Only visible top-level windows of the tool's process with the modal box or dialog class
        // count.
        if (IsWindowVisible(window) && (name == vosktel::win32::ModalBoxClass || name == DialogClass))
            boxes.push_back(window);
    }
    return boxes;
}

HWND HostAndToolSession::OpenList(std::chrono::milliseconds timeout) const {
    if (!Press(ListCaption)) return nullptr;
    const HWND popup = WaitForVisible(ListPopupClass, timeout);
    if (popup == nullptr) return nullptr;
    const HWND list = ChildOfClass(popup, L"ListBox");
    // Waits up to 5 s for the list box to hold its thread's focus, but returns the popup even if
    // that wait runs out.
    WaitUntil([&] { return list != nullptr && FocusOfThreadOf(popup) == list; }, 5s);
    return popup;
}

HWND HostAndToolSession::OpenSaveDialog(std::chrono::milliseconds timeout) const {
    if (!Press(WblockCaption)) return nullptr;
    const HWND dialog = WaitForVisible(DialogClass, timeout);
    // The dialog fills its controls after it shows.
    if (dialog != nullptr) PumpFor(300ms);
    return dialog;
}

bool HostAndToolSession::AcceptSaveDialog(HWND dialog) {
    // Acts as if OK were clicked, passing the OK control's handle as the sender.
    return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK))) != FALSE;
}

bool HostAndToolSession::KeysTo(HWND window, const std::vector<WORD>& keys) {
    // Keys go to the window in front, so none are sent if it cannot be brought there.
    if (!BringToFront(window)) return false;
    for (WORD key : keys) KeyTap(key);
    return true;
}

bool HostAndToolSession::TapAtHost(WORD modifier) const {
    if (!BringToFront(host_->MainWindow())) return false;
    HoldKey(modifier);
    return true;
}

bool HostAndToolSession::WaitUntilCommandEnds(std::chrono::milliseconds timeout) const {
    return WaitUntil(
        [&] {
            // A zero timeout makes the popup check a single look.
            return IsWindowEnabled(tool_.Window()) && Boxes().empty() &&
                   WaitForVisible(ListPopupClass, std::chrono::milliseconds(0)) == nullptr;
        },
        timeout, 50ms);
}

bool HostAndToolSession::LampIs(COLORREF colour, std::chrono::milliseconds timeout) const {
    // Reads the lamp's colour from the screen repeatedly until it matches or the timeout passes.
    return WaitUntil([&] { return LampOnScreen(tool_.Window()) == colour; }, timeout);
}

}  // namespace e2e

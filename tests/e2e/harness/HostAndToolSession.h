#pragma once
#include <windows.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "harness/SharedNames.h"
#include "harness/SimHost.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/Wait.h"

namespace e2e {

// The simulated host and the real tool beside it, placed where the lamp shows, with the tool's
// commands started as a click starts them and their boxes, dialogs and popup answered.
class HostAndToolSession {
public:
    // The host's config, made for the session's folder (drawings may lie there).
    using ConfigFor = std::function<SimHostConfig(const std::filesystem::path& folder)>;

    // settings: extra lines of the section "DAZUZ", e.g. L"OFF=0".
    explicit HostAndToolSession(const ConfigFor& config, const std::vector<std::wstring>& settings = {});

    SimHost& Host() { return *host_; }
    ToolProcess& Tool() { return tool_; }
    const ToolProcess& Tool() const { return tool_; }
    const TempFolder& Folder() const { return folder_; }
    // The host gone; the session then works on without one.
    void DropHost() { host_.reset(); }
    // A fresh host in the same folder (its log starts empty).
    void StartHost(const ConfigFor& config);

    // Where the host's log stands now; the counts below start from such a mark.
    std::size_t Mark() const;
    std::size_t CountSince(std::size_t mark, std::wstring_view prefix) const;
    bool WaitForLineSince(std::size_t mark, std::wstring_view prefix, std::chrono::milliseconds timeout = 5s) const;
    // A tap is acted on at the first sample after the release, and the key sent then needs the
    // host's message loop. Waits for the key's release at the host, then a second more, in which
    // a second press would show; true when the release came.
    bool AwaitKey(std::size_t mark, WORD key) const;

    // BM_CLICK to the tool window's button with this caption, as a mouse click gives it.
    bool Press(std::wstring_view caption) const;
    // A visible top-level window of the tool's process of this class, waiting for it.
    HWND WaitForVisible(std::wstring_view className, std::chrono::milliseconds timeout = 5s) const;
    // The visible message boxes and dialogs of the tool (its own boxes, error reports, the save dialog).
    std::vector<HWND> Boxes() const;

    // "LIST": the popup once it shows with the focus in its list, or nullptr.
    HWND OpenList(std::chrono::milliseconds timeout = 5s) const;
    // "WBLOCK": the save dialog once it shows, or nullptr.
    HWND OpenSaveDialog(std::chrono::milliseconds timeout = 5s) const;
    // OK in the save dialog: the proposed name is taken.
    static bool AcceptSaveDialog(HWND dialog);
    // Keys to a window of the tool, brought to the front first.
    static bool KeysTo(HWND window, const std::vector<WORD>& keys);
    // A lone tap at the host's main window, brought to the front first.
    bool TapAtHost(WORD modifier) const;
    // The command has ended: the tool window is enabled again, with no popup, box or dialog left.
    bool WaitUntilCommandEnds(std::chrono::milliseconds timeout = 10s) const;

    bool LampIs(COLORREF colour, std::chrono::milliseconds timeout = 5s) const;

private:
    TempFolder folder_;
    std::unique_ptr<SimHost> host_;
    ToolProcess tool_;
};

}  // namespace e2e

#pragma once
#include <cstdint>
#include <string>

#include "host/HostLink.h"
#include "platform/ListPopup.h"
#include "platform/Platform.h"
#include "platform/ToolWindowView.h"

namespace vosktel::commands {

// "LIST": brings the host to the front, lists its open drawings in the candidate popup with the
// current one preselected, and activates the drawing the user chooses.
class DocumentSwitcher {
public:
    DocumentSwitcher(platform::Platform& platform, host::HostLink& host, platform::ListPopup& popup,
                     platform::ToolWindowView& view);
    void Button4Click();

private:
    void Switch();
    void BringHostToFront(platform::WindowHandle hostWindow);
    void FillList(platform::AutoObject& documents, std::int32_t count, const std::wstring& currentName);
    void ShowAbove(platform::WindowHandle hostWindow, platform::AutoObject& documents, std::int32_t count);
    void Activate(platform::AutoObject& documents, std::int32_t count, const std::wstring& chosenName);

    platform::Platform& platform_;
    host::HostLink& host_;
    platform::ListPopup& popup_;
    platform::ToolWindowView& view_;
};

}  // namespace vosktel::commands

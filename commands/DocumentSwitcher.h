#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/HostLink.h"
#include "platform/Automation.h"
#include "platform/ListPopup.h"
#include "platform/System.h"
#include "platform/ToolWindowView.h"
#include "platform/WindowControl.h"

namespace vosktel::commands {

// "LIST": brings the host to the front, lists its open drawings in the candidate popup with the
// current one preselected, and activates the drawing the user chooses.
class DocumentSwitcher {
public:
    DocumentSwitcher(platform::WindowControl& windowControl, platform::System& system, host::HostLink& host,
                     platform::ListPopup& popup, platform::ToolWindowView& view);
    void ChooseDrawing();

private:
    // One open drawing, at its place in the host's collection. The full name is read only for a
    // name that another drawing shares.
    struct OpenDrawing {
        std::wstring name;
        std::wstring fullName;
        bool nameShared = false;
    };

    static std::vector<OpenDrawing> ReadOpenDrawings(platform::AutoObject& documents, std::int32_t count);
    void Switch();
    void BringHostToFront(platform::WindowHandle hostWindow);
    int CurrentIndex(platform::AutoObject& currentDrawing, const std::wstring& currentName,
                     const std::vector<OpenDrawing>& drawings);
    void FillList(const std::vector<OpenDrawing>& drawings, int currentIndex, const std::wstring& currentName);
    void ShowAbove(platform::WindowHandle hostWindow, platform::AutoObject& documents,
                   const std::vector<OpenDrawing>& drawings);
    void ActivateChoice(platform::AutoObject& documents, const std::vector<OpenDrawing>& drawings);
    void GiveWayBack(platform::WindowHandle hostWindow);

    platform::WindowControl& windowControl_;
    platform::System& system_;
    host::HostLink& host_;
    platform::ListPopup& popup_;
    platform::ToolWindowView& view_;
};

}  // namespace vosktel::commands

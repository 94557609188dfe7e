#include "app/VosktelFrom.h"

#include "host/HostLink.h"
#include "platform/Error.h"

namespace vosktel::app {

struct VosktelFrom::State {
    State(platform::Platform& p, platform::ToolWindowView& v, platform::ListPopup& l)
        : platform(p), view(v), popup(l), host(p.automation, p.windows) {}
    platform::Platform& platform;
    platform::ToolWindowView& view;
    platform::ListPopup& popup;
    host::HostLink host;
    std::wstring appFullName;
    bool ijRun = false;
};

VosktelFrom::VosktelFrom(platform::Platform& platform, platform::ToolWindowView& view, platform::ListPopup& popup)
    : state_(std::make_unique<State>(platform, view, popup)) {}

VosktelFrom::~VosktelFrom() = default;

void VosktelFrom::FormCreate() {}
void VosktelFrom::FormDestroy() {}

void VosktelFrom::CheckBoxClick() {
    state_->platform.windowControl.SetForeground(state_->host.FindHostMainWindow());
}

void VosktelFrom::Button1Click() {}
void VosktelFrom::N2Click() { Button1Click(); }
void VosktelFrom::Button2Click() {}
void VosktelFrom::Button3Click() {}
void VosktelFrom::Button4Click() {}
void VosktelFrom::Timer1Timer() {}

void VosktelFrom::RunHandler(void (VosktelFrom::*handler)()) {
    try {
        (this->*handler)();
    } catch (const platform::Error& error) {
        state_->platform.dialogs.ReportError(error.message());
    }
}

const std::wstring& VosktelFrom::AppFullName() const { return state_->appFullName; }

}  // namespace vosktel::app

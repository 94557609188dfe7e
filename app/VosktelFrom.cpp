#include "app/VosktelFrom.h"

#include <functional>

#include "app/SettingsFile.h"
#include "commands/DocumentSwitcher.h"
#include "commands/WblockExport.h"
#include "host/HostLink.h"
#include "host/Launcher.h"
#include "host/Registration.h"
#include "keyboard/PollCycle.h"
#include "platform/Error.h"

namespace vosktel::app {

struct VosktelFrom::State {
    State(platform::Platform& p, platform::ToolWindowView& v, platform::ListPopup& l, std::function<void()> switchChanged)
        : platform(p),
          view(v),
          popup(l),
          host(p.automation, p.windows),
          settings(p, v, std::move(switchChanged)),
          registration(p, host, v, appFullName),
          launcher(p, host, v, appFullName),
          wblock(p, host, [this] { return launcher.LaunchHost(); }),
          switcher(p, host, l, v),
          poll(p, v, host, ijRun) {}

    platform::Platform& platform;
    platform::ToolWindowView& view;
    platform::ListPopup& popup;
    host::HostLink host;
    std::wstring appFullName;
    bool ijRun = false;
    bool settingsRead = false;
    SettingsFile settings;
    host::Registration registration;
    host::Launcher launcher;
    commands::WblockExport wblock;
    commands::DocumentSwitcher switcher;
    keyboard::PollCycle poll;
};

VosktelFrom::VosktelFrom(platform::Platform& platform, platform::ToolWindowView& view, platform::ListPopup& popup)
    : state_(std::make_unique<State>(platform, view, popup, [this] { CheckBoxClick(); })) {}

VosktelFrom::~VosktelFrom() = default;

void VosktelFrom::FormCreate() {
    state_->settings.LoadSettings(state_->appFullName);
    state_->settingsRead = true;
    if (state_->host.FindHostMainWindow() == 0) state_->launcher.LaunchHost();
}

// Only values read from the file go back to it. Before the settings pass has run to its end (a
// start-up that failed while building the window, or a pass cut short) the window holds defaults,
// and writing them would wipe the user's position, path and switches. Once the pass is through,
// an error later in start-up changes nothing of that: the file gets back what it gave.
void VosktelFrom::FormDestroy() {
    if (!state_->settingsRead) return;
    state_->settings.SaveSettings(state_->appFullName);
}

void VosktelFrom::CheckBoxClick() {
    state_->platform.windowControl.SetForeground(state_->host.FindHostMainWindow());
}

void VosktelFrom::Button1Click() { state_->registration.RegisterRunningHost(); }
void VosktelFrom::N2Click() { Button1Click(); }
void VosktelFrom::Button2Click() { state_->launcher.FrontOrLaunchHost(); }
void VosktelFrom::Button3Click() { state_->wblock.ExportCurrentDrawing(); }
void VosktelFrom::Button4Click() { state_->switcher.ChooseDrawing(); }

void VosktelFrom::Timer1Timer() { state_->poll.RunCycle(); }

void VosktelFrom::RunHandler(void (VosktelFrom::*handler)()) {
    try {
        (this->*handler)();
    } catch (const platform::Error& error) {
        state_->platform.dialogs.ReportError(error.message());
    }
}

const std::wstring& VosktelFrom::AppFullName() const { return state_->appFullName; }

}  // namespace vosktel::app

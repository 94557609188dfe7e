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

// What the handlers run, each service given the ports it uses and the window's state.
struct VosktelFrom::Services {
    Services(platform::Platform& p, platform::ToolWindowView& view, platform::ListPopup& popup,
             platform::ToolWindowState& state, std::function<void()> switchChanged)
        : windowControl(p.windowControl),
          dialogs(p.dialogs),
          host(p.automation, p.windows),
          settings(p.system, p.profile, view, std::move(switchChanged)),
          registration(p.windows, p.windowControl, p.processes, p.dialogs, host, view, state),
          launcher(p.files, p.shell, p.windowControl, p.dialogs, host, view, state),
          wblock(p.dialogs, p.files, host, [this] { return launcher.LaunchHost(); }),
          switcher(p.windowControl, p.system, host, popup, view),
          poll(p.windows, p.keyboard, p.system, p.inputMethod, p.processes, p.dialogs, host, view, state) {}

    platform::WindowControl& windowControl;
    platform::Dialogs& dialogs;
    host::HostLink host;
    SettingsFile settings;
    host::Registration registration;
    host::Launcher launcher;
    commands::WblockExport wblock;
    commands::DocumentSwitcher switcher;
    keyboard::PollCycle poll;
};

VosktelFrom::VosktelFrom(platform::Platform& platform, platform::ToolWindowView& view, platform::ListPopup& popup)
    : services_(std::make_unique<Services>(platform, view, popup, state_, [this] { CheckBoxClick(); })) {}

VosktelFrom::~VosktelFrom() = default;

void VosktelFrom::FormCreate() {
    services_->settings.LoadSettings(state_.AppFullName);
    state_.settingsRead = true;
    if (services_->host.FindHostMainWindow() == 0) services_->launcher.LaunchHost();
}

// Only values read from the file go back to it. Before the settings pass has run to its end (a
// start-up that failed while building the window, or a pass cut short) the window holds defaults,
// and writing them would wipe the user's position, path and switches. Once the pass is through,
// an error later in start-up changes nothing of that: the file gets back what it gave.
void VosktelFrom::FormDestroy() {
    if (!state_.settingsRead) return;
    services_->settings.SaveSettings(state_.AppFullName);
}

void VosktelFrom::CheckBoxClick() { services_->windowControl.SetForeground(services_->host.FindHostMainWindow()); }

void VosktelFrom::Button1Click() { services_->registration.RegisterRunningHost(); }
void VosktelFrom::N2Click() { Button1Click(); }
void VosktelFrom::Button2Click() { services_->launcher.FrontOrLaunchHost(); }
void VosktelFrom::Button3Click() { services_->wblock.ExportCurrentDrawing(); }
void VosktelFrom::Button4Click() { services_->switcher.ChooseDrawing(); }

void VosktelFrom::Timer1Timer() { services_->poll.RunCycle(); }

void VosktelFrom::RunHandler(void (VosktelFrom::*handler)()) {
    try {
        (this->*handler)();
    } catch (const platform::Error& error) {
        services_->dialogs.ReportError(error.message());
    }
}

}  // namespace vosktel::app

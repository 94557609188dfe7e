#include "platform/win32/Application.h"

#include <exception>
#include <string_view>

#include "app/ToolWindowHandlers.h"
#include "platform/win32/ErrorReporter.h"

namespace vosktel::win32 {

Application::Application(HINSTANCE instance, platform::Platform& platform)
    : platform_(platform), tool_(instance), popup_(instance), form_(platform, tool_, popup_) {
    InstallErrorReporter([&platform](std::wstring_view text) { platform.dialogs.ReportError(text); });
}

Application::~Application() {
    Teardown();
    InstallErrorReporter({});
}

int Application::Run() {
    tool_.Create({[this](platform::Control used) { RunGuarded(app::HandlerFor(used)); },
                  [this] {
                      Teardown();
                      PostQuitMessage(0);
                  }});
    RunGuarded(&app::VosktelFrom::FormCreate);
    popup_.Create(tool_.Window());
    tool_.Show();
    RunMessageLoop();
    Teardown();
    return 0;
}

// RunHandler reports the program's own errors; anything else (out of memory) is reported here
// so that it cannot end the message loop.
void Application::RunGuarded(void (app::VosktelFrom::*handler)()) {
    try {
        form_.RunHandler(handler);
    } catch (const std::exception& error) {
        platform_.dialogs.ReportError(ErrorText(error));
    }
}

void Application::RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (tool_.TranslateNavigationKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The popup goes first; the tool window is hidden before its logic saves the settings, and its
// controls and timer go last.
void Application::Teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    popup_.Destroy();
    tool_.Hide();
    RunGuarded(&app::VosktelFrom::FormDestroy);
    tool_.Destroy();
}

}  // namespace vosktel::win32

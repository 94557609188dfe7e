#pragma once
#include <memory>
#include <string>

#include "platform/ListPopup.h"
#include "platform/Platform.h"
#include "platform/ToolWindowState.h"
#include "platform/ToolWindowView.h"

namespace vosktel::app {

// The tool window's behaviour: one handler per control and event. The widget layer builds the
// window and its controls, then calls these (HandlerFor in ToolWindowHandlers.h says which); each
// returns only after the whole handler has run.
//
// "From", not "Form": the window's class is "TVosktelFrom", and that exact text is what a second
// copy of the tool and other programs look the window up by, so the class keeps its spelling.
class VosktelFrom {
public:
    VosktelFrom(platform::Platform& platform, platform::ToolWindowView& view, platform::ListPopup& popup);
    ~VosktelFrom();
    VosktelFrom(const VosktelFrom&) = delete;
    VosktelFrom& operator=(const VosktelFrom&) = delete;

    void FormCreate();
    void FormDestroy();
    // CheckBox1Click to CheckBox4Click: the four switches share one handler.
    void CheckBoxClick();
    void Button1Click();  // " 登録": registration
    void N2Click();       // the menu's registration item
    void Button2Click();  // "ACT"
    void Button3Click();  // "WBLOCK"
    void Button4Click();  // "LIST"
    void Timer1Timer();   // the poll cycle

    // Runs one handler; an error escaping it is shown in the default error report.
    void RunHandler(void (VosktelFrom::*handler)());

    const std::wstring& AppFullName() const { return state_.AppFullName; }

private:
    struct Services;
    platform::ToolWindowState state_;
    std::unique_ptr<Services> services_;
};

}  // namespace vosktel::app

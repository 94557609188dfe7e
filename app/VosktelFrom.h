#pragma once
#include <memory>
#include <string>

#include "platform/ListPopup.h"
#include "platform/Platform.h"
#include "platform/ToolWindowView.h"

namespace vosktel::app {

// The tool window's behaviour: one handler per control and event. The widget layer builds the
// window and its controls, then calls these; each returns only after the whole handler has run.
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
    void Button1Click();
    void N2Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Timer1Timer();

    // Runs one handler; an error escaping it is shown in the default error report.
    void RunHandler(void (VosktelFrom::*handler)());

    const std::wstring& AppFullName() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vosktel::app

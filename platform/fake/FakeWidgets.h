#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/ListPopup.h"
#include "platform/ToolWindowView.h"
#include "platform/fake/CallLog.h"

namespace vosktel::fake {

// The tool's boxes, answering from a script the test sets up.
class FakeDialogs : public platform::Dialogs {
public:
    explicit FakeDialogs(CallLog& log) : log_(log) {}

    std::vector<std::wstring> messages;
    std::vector<std::wstring> errors;
    std::deque<bool> confirmAnswers;         // empty: "no"
    std::optional<std::wstring> saveAnswer;  // nothing: cancelled
    std::function<void()> whileOpen;         // runs inside each box, like a nested loop's events

    void ShowMessage(std::wstring_view text) override;
    bool Confirm(std::wstring_view question) override;
    std::optional<std::wstring> AskSaveFile(std::wstring_view initialFolder, std::wstring_view fileName) override;
    void ReportError(std::wstring_view text) override;

private:
    CallLog& log_;
};

class FakeToolWindowView : public platform::ToolWindowView {
public:
    explicit FakeToolWindowView(CallLog& log) : log_(log) {}

    platform::WindowHandle handle = 0x100;
    platform::Point position{0, 0};
    platform::Size outerSize{151, 77};
    std::map<platform::Control, bool> switches{{platform::Control::CheckBox1, true},
                                               {platform::Control::CheckBox2, true},
                                               {platform::Control::CheckBox3, true},
                                               {platform::Control::CheckBox4, true}};
    std::wstring pathCaption;
    platform::LampColour lamp = platform::LampColour::White;
    bool timerEnabled = true;
    bool timerRefused = false;
    int closeRequests = 0;

    platform::WindowHandle Handle() override { return handle; }
    platform::Point Position() override { return position; }
    void MoveTo(platform::Point topLeft) override;
    platform::Size OuterSize() override { return outerSize; }
    bool IsOn(platform::Control which) override { return switches.at(which); }
    void SetOn(platform::Control which, bool on) override;
    void SetPathCaption(std::wstring_view caption) override;
    platform::LampColour Lamp() override { return lamp; }
    void SetLamp(platform::LampColour colour) override;
    void SetTimerEnabled(bool enabled) override;
    void RequestClose() override;

private:
    CallLog& log_;
};

// The candidate list: items kept sorted like the list control once sorting is on, and a user
// whose action in the showing the test scripts.
class FakeListPopup : public platform::ListPopup {
public:
    explicit FakeListPopup(CallLog& log) : log_(log) {}

    platform::WindowHandle handle = 0x200;
    std::vector<std::wstring> items;
    std::vector<int> tags;  // beside items, row by row
    bool sorted = false;
    int selected = -1;
    // What the user does while the popup shows: may change the selection; returns the modal result.
    std::function<platform::ModalResult(FakeListPopup&)> user = [](FakeListPopup&) {
        return platform::ModalResult::Cancel;
    };
    // Add raises once this many items are in the list.
    std::optional<std::size_t> refuseAt;

    void Clear() override;
    void Add(const std::wstring& text, int tag) override;
    void EnableSorting() override;
    int FindExact(const std::wstring& text) override;
    void Select(int index) override;
    int Selected() override { return selected; }
    std::wstring Text(int index) override { return items.at(static_cast<std::size_t>(index)); }
    int Tag(int index) override;
    int FindTag(int tag) override;
    platform::WindowHandle Handle() override { return handle; }
    platform::ModalResult ShowModal() override;

private:
    void Sort();
    CallLog& log_;
};

}  // namespace vosktel::fake

/*
 * Checks what MessageWindow does when a subclass's HandleMessage throws. ThrowingWindow throws one
 * of three kinds on a private message, and the fixture installs an error reporter that records
 * each text it is given. The tests send that message and then check the recorded texts, the result
 * of 0 and that the window still exists. TearDown removes the reporter so no later test calls into
 * this fixture.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/win32/ErrorReporter.h"
#include "platform/win32/MessageWindow.h"

namespace {

using namespace vosktel;

// The wParam sent with it picks which kind of exception HandleMessage throws; every other message
// goes to DefWindowProcW.
constexpr UINT ThrowMessage = WM_APP + 1;
enum Thrown : WPARAM { OwnError, StandardError, UnknownType };

// A window whose handler throws on request, as a faulty handler would.
class ThrowingWindow final : public win32::MessageWindow {
public:
    ThrowingWindow() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        win32::RegisterWindowClass(instance, L"VosktelTestThrowingWindow", 0, nullptr);
        // Created without WS_VISIBLE; it serves only as a target for SendMessageW.
        CreateMessageWindow(instance, {L"VosktelTestThrowingWindow", L"", WS_POPUP, 0, {0, 0, 10, 10}, nullptr});
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != ThrowMessage) return DefWindowProcW(Window(), message, wParam, lParam);
        if (wParam == OwnError) throw platform::Error(L"図面を保存できません");
        if (wParam == StandardError) throw std::runtime_error("bad allocation");
        // An int, so the thrown value is neither platform::Error nor a std::exception.
        throw 42;
    }
};

class MessageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32::InstallErrorReporter([this](std::wstring_view text) {
            reports.emplace_back(text);
            // SendMessageW runs the handler at once, so this second fault arises while the first
            // report is still being made.
            if (throwAgainWhileReporting) SendMessageW(window.Window(), ThrowMessage, OwnError, 0);
        });
    }
    void TearDown() override { win32::InstallErrorReporter({}); }

    ThrowingWindow window;
    std::vector<std::wstring> reports;
    bool throwAgainWhileReporting = false;
};

TEST_F(MessageWindowTest, ErrorsThrownByAHandlerAreReportedAndTheWindowLivesOn) {
    struct Row {
        const char* name;
        Thrown thrown;
        std::vector<std::wstring> reported;
    };
    const Row rows[] = {
        {"the program's own error shows its message", OwnError, {L"図面を保存できません"}},
        {"a standard exception shows what() widened", StandardError, {L"bad allocation"}},
        {"an exception of no known type has nothing to show", UnknownType, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reports.clear();
        // A result of 0 shows the exception was caught inside the window procedure and did not
        // leave SendMessageW.
        EXPECT_EQ(SendMessageW(window.Window(), ThrowMessage, row.thrown, 0), 0);
        EXPECT_EQ(reports, row.reported);
        EXPECT_TRUE(IsWindow(window.Window()));
    }
}

TEST_F(MessageWindowTest, ErrorRaisedWhileAReportShowsIsNotReportedOnTopOfIt) {
    throwAgainWhileReporting = true;
    SendMessageW(window.Window(), ThrowMessage, StandardError, 0);
    EXPECT_EQ(reports, std::vector<std::wstring>{L"bad allocation"});
    // The next fault is reported again.
    throwAgainWhileReporting = false;
    SendMessageW(window.Window(), ThrowMessage, OwnError, 0);
    // A second entry shows the guard against reporting during a report was released once the first
    // report returned.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(MessageWindowTest, WithoutAReporterAnErrorIsDropped) {
    win32::InstallErrorReporter({});
    EXPECT_EQ(SendMessageW(window.Window(), ThrowMessage, OwnError, 0), 0);
    EXPECT_TRUE(reports.empty());
}

}  // namespace

/*
 * Drives the Win32 confirmation box through real key presses and messages. Each test asks the
 * Japanese overwrite question, acts on the box once it shows, and checks the answer together with
 * what the box looked like. The fixture's window is the box's owner, and the box disables it while
 * it waits.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include "harness/Input.h"
#include "harness/ModalBoxDriver.h"
#include "platform/win32/DialogsAdapter.h"

namespace {

using namespace e2e::boxes;
using vosktel::win32::DialogsAdapter;

// The question in Japanese, with full-width punctuation.
constexpr wchar_t Question[] = L"すでに存在します．上書きしますか？";

class ConfirmBoxTest : public ::testing::Test {
protected:
    // Drive runs Confirm, hands the box's window to act, and returns the answer, whether act
    // closed the box, and a view of the box.
    Outcome<bool> Ask(const std::function<void(HWND)>& act) {
        return Drive<bool>([&] { return dialogs.Confirm(Question); }, act);
    }

    OwnerWindow owner;
    // The adapter gets its owner window through this callback, which here returns the fixture's
    // window.
    DialogsAdapter dialogs{[this] { return owner.Handle(); }};
};

TEST_F(ConfirmBoxTest, YesAndNoButtonsOfOneWidthWithYesFocused) {
    const auto outcome = Ask([](HWND) { e2e::KeyTap(VK_RETURN); });
    EXPECT_TRUE(outcome.closedByAction);
    EXPECT_TRUE(outcome.result) << "Enter chooses はい";
    EXPECT_EQ(outcome.view.caption, L"確認");
    ASSERT_EQ(outcome.view.buttons, (std::vector<std::wstring>{L"はい(&Y)", L"いいえ(&N)"}));
    const RECT& yes = outcome.view.buttonRects[0];
    const RECT& no = outcome.view.buttonRects[1];
    EXPECT_EQ(yes.right - yes.left, no.right - no.left);
    EXPECT_EQ(outcome.view.focused, L"はい(&Y)");
    EXPECT_EQ(outcome.view.owner, owner.Handle());
    // While the box is open, its owner stays disabled, as a modal box needs.
    EXPECT_FALSE(outcome.view.ownerEnabled);
}

TEST_F(ConfirmBoxTest, Answers) {
    struct Row {
        const char* name;
        std::function<void(HWND)> act;
        bool yes;
    };
    // Every way of closing the box other than choosing はい must answer no.
    const Row rows[] = {
        {"Esc", [](HWND) { e2e::KeyTap(VK_ESCAPE); }, false},
        {"closing the box", [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); }, false},
        {"access key N", [](HWND) { e2e::KeyTap('N'); }, false},
        {"access key Y", [](HWND) { e2e::KeyTap('Y'); }, true},
        {"Tab to いいえ, then Enter",
         [](HWND) {
             // The pause lets Tab move the focus to いいえ before Enter arrives.
             e2e::KeyTap(VK_TAB);
             Sleep(100);
             e2e::KeyTap(VK_RETURN);
         },
         false},
        {"click on いいえ", [](HWND box) { SendMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto outcome = Ask(row.act);
        EXPECT_TRUE(outcome.closedByAction);
        EXPECT_EQ(outcome.result, row.yes);
    }
}

TEST_F(ConfirmBoxTest, CentredInTheWorkAreaOfTheOwnersMonitor) {
    const auto outcome = Ask([](HWND) { e2e::KeyTap(VK_ESCAPE); });
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // MONITOR_DEFAULTTONEAREST gives the nearest monitor even when the owner lies off every
    // screen.
    GetMonitorInfoW(MonitorFromWindow(owner.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& r = outcome.view.bounds;
    // Centres are compared within 1 pixel, since halving an odd width or height rounds.
    EXPECT_NEAR((r.left + r.right) / 2, (monitor.rcWork.left + monitor.rcWork.right) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, (monitor.rcWork.top + monitor.rcWork.bottom) / 2, 1);
}

}  // namespace

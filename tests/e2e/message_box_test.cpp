/*
 * Opens boxes through DialogsAdapter::ShowMessage and checks them from outside. Drive gets a call
 * that opens the box and an action that is handed the box's window and presses keys or posts
 * messages to it. The Outcome says whether the action closed the box and what was seen of it. The
 * adapter's owner callback returns the fixture's OwnerWindow handle, so each box is owned by that
 * window.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "harness/Input.h"
#include "harness/ModalBoxDriver.h"
#include "platform/win32/DialogsAdapter.h"

namespace {

using namespace e2e::boxes;
using vosktel::win32::DialogsAdapter;

// The test program is e2e_tests.exe: its application title (the first letter stays as written).
constexpr wchar_t Title[] = L"e2e_tests";

class MessageBoxTest : public ::testing::Test {
protected:
    // The 0 only gives Drive<int> a value, since ShowMessage returns nothing; no test here reads
    // outcome.result.
    Outcome<int> Show(const std::wstring& text, const std::function<void(HWND)>& act) {
        return Drive<int>(
            [&] {
                dialogs.ShowMessage(text);
                return 0;
            },
            act);
    }

    OwnerWindow owner;
    // Declared after owner, so owner is built first; the callback reads owner.Handle() whenever
    // the adapter asks, not once here.
    DialogsAdapter dialogs{[this] { return owner.Handle(); }};
};

TEST_F(MessageBoxTest, OneOkButtonUnderTheApplicationTitle) {
    const auto outcome = Show(L"C:\\CAD\\bricscad.exe\nを登録しました．", [](HWND) { e2e::KeyTap(VK_RETURN); });
    EXPECT_TRUE(outcome.closedByAction) << "Enter closes the box";
    EXPECT_EQ(outcome.view.caption, Title);
    EXPECT_EQ(outcome.view.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(outcome.view.focused, L"OK");
}

TEST_F(MessageBoxTest, EscClosesIt) {
    const auto outcome = Show(L"BricsCAD が登録されていません、", [](HWND) { e2e::KeyTap(VK_ESCAPE); });
    EXPECT_TRUE(outcome.closedByAction);
}

TEST_F(MessageBoxTest, OwnedByTheToolWindowWhichIsDisabledWhileTimersGoOn) {
    int ticksWhileOpen = 0;
    const auto outcome = Show(L"text", [&](HWND) {
        // Ticks is static and counts the owner's timer ticks. The 300 ms sleep runs while the box
        // is open, so a positive difference means the box's modal loop kept dispatching the
        // owner's timers.
        const int before = OwnerWindow::Ticks();
        Sleep(300);
        ticksWhileOpen = OwnerWindow::Ticks() - before;
        e2e::KeyTap(VK_RETURN);
    });
    ASSERT_TRUE(outcome.closedByAction);
    EXPECT_EQ(outcome.view.owner, owner.Handle());
    EXPECT_FALSE(outcome.view.ownerEnabled);
    EXPECT_TRUE(outcome.view.topmost) << "above the topmost tool window";
    EXPECT_GT(ticksWhileOpen, 0) << "the modal loop serves timer ticks";
    EXPECT_TRUE(IsWindowEnabled(owner.Handle())) << "enabled again once the box is closed";
}

TEST_F(MessageBoxTest, CtrlCCopiesCaptionTextAndButton) {
    // Cleared first so the wait below can take any non-empty clipboard text as the copy made by
    // Ctrl+C.
    ClearClipboard();
    std::wstring copied;
    const auto outcome = Show(L"first line\nsecond line", [&](HWND) {
        e2e::KeyDown(VK_CONTROL);
        e2e::KeyTap('C');
        e2e::KeyUp(VK_CONTROL);
        e2e::WaitUntil([&] { return !(copied = ClipboardText()).empty(); }, std::chrono::seconds(3));
        e2e::KeyTap(VK_RETURN);
    });
    EXPECT_TRUE(outcome.closedByAction);
    // The lines the box adds end in \r\n, while the \n inside the text is kept as it is; the
    // button name is followed by three spaces.
    EXPECT_EQ(copied, std::wstring(L"---------------------------\r\n") + Title +
                          L"\r\n---------------------------\r\nfirst line\nsecond line\r\n"
                          L"---------------------------\r\nOK   \r\n---------------------------\r\n");
}

TEST_F(MessageBoxTest, CentredOnTheScreenAndWrappedAtHalfItsWidth) {
    std::wstring longText;
    for (int i = 0; i < 120; ++i) longText += L"word" + std::to_wstring(i) + L" ";
    const auto outcome = Show(longText, [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
    ASSERT_TRUE(outcome.closedByAction) << "closing counts as OK";
    const RECT& r = outcome.view.bounds;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Within 1 pixel to allow for integer halving; e.g. on a 1920-pixel screen the box's centre
    // must be 959 to 961.
    EXPECT_NEAR((r.left + r.right) / 2, screenWidth / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, screenHeight / 2, 1);
    // 12 pixels of margin on each side of the text; on a 1920-pixel screen the text width must be
    // above 640 and at most 960.
    const LONG textWidth = outcome.view.client.right - 2 * 12;
    EXPECT_LE(textWidth, screenWidth / 2);
    EXPECT_GT(textWidth, screenWidth / 3) << "long text fills the width before it wraps";
}

TEST_F(MessageBoxTest, LineFeedStartsANewLine) {
    const auto close = [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); };
    // The text starting with \n has an empty first line, so its client area must end lower than
    // the other's.
    const auto oneLine = Show(L"\nフォルダ名を取得できませんでした．", close);
    const auto twoLines = Show(L"フォルダ名を取得できませんでした．", close);
    EXPECT_GT(oneLine.view.client.bottom, twoLines.view.client.bottom);
}

}  // namespace

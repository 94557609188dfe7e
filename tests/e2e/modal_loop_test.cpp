/*
 * Tests RunModalLoop, which pumps messages until a done predicate holds and may pass each one to a
 * preview that can keep it from the window. It also tests DisableOwner, a guard that disables a
 * window and puts back its earlier state. A window class counts the messages at or above WM_APP
 * that reach its procedure, so a test can tell dispatched messages from taken ones. The counter is
 * global and is reset before use.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/DisabledOwner.h"
#include "platform/win32/ModalLoop.h"
#include "platform/win32/Unique.h"

namespace {

using namespace vosktel;

// Only WM_APP and above are counted, so the messages the system sends while creating the window
// never add to it.
int dispatched = 0;

LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_APP) ++dispatched;
    return DefWindowProcW(window, message, wParam, lParam);
}

win32::UniqueWindow CountingWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &CountingProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VosktelTestCountingWindow";
    // From the second call on, RegisterClassW fails because the name already exists; the result is
    // ignored and CreateWindowExW uses the class registered first.
    RegisterClassW(&wc);
    return win32::UniqueWindow(
        CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr));
}

TEST(ModalLoopTest, ServesMessagesUntilDoneAndPreviewKeepsTakenOnesFromTheWindow) {
    const win32::UniqueWindow window = CountingWindow();
    ASSERT_TRUE(window);
    dispatched = 0;
    PostMessageW(window.get(), WM_APP, 0, 0);
    PostMessageW(window.get(), WM_APP + 1, 0, 0);
    PostMessageW(window.get(), WM_APP + 2, 0, 0);
    bool done = false;
    std::vector<UINT> previewed;
    const bool ended = win32::RunModalLoop([&] { return done; },
                                           [&](MSG& message) {
                                               if (message.message < WM_APP) return false;
                                               previewed.push_back(message.message);
                                               // The expected count of 2 needs this message to be
                                               // dispatched even though done turns true while it is
                                               // previewed.
                                               if (message.message == WM_APP + 2) done = true;
                                               // Returning true takes the message from the window:
                                               // of the three posted, only WM_APP and WM_APP+2
                                               // reach CountingProcedure, giving 2.
                                               return message.message == WM_APP + 1;
                                           });
    EXPECT_TRUE(ended);
    EXPECT_EQ(previewed, (std::vector<UINT>{WM_APP, WM_APP + 1, WM_APP + 2}));
    EXPECT_EQ(dispatched, 2);
}

TEST(ModalLoopTest, QuitRequestEndsTheLoopAndIsHandedOnToTheOuterLoop) {
    // Posted before the loop starts; the loop must return false and leave a WM_QUIT with code 7 in
    // the queue, which PeekMessageW below removes.
    PostQuitMessage(7);
    EXPECT_FALSE(win32::RunModalLoop([] { return false; }));
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(DisabledOwnerTest, OwnerIsEnabledAgainOnlyWhenTheGuardDisabledIt) {
    struct Row {
        const char* name;
        bool enabledBefore;
    };
    const Row rows[] = {{"an enabled owner comes back enabled", true}, {"a disabled owner stays disabled", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const win32::UniqueWindow owner = CountingWindow();
        // Setting the starting state first lets each row check that the guard gives back exactly
        // this state when the inner scope ends.
        EnableWindow(owner.get(), row.enabledBefore);
        {
            const win32::DisabledOwner disabled = win32::DisableOwner(owner.get());
            EXPECT_FALSE(IsWindowEnabled(owner.get()));
        }
        EXPECT_EQ(IsWindowEnabled(owner.get()) != FALSE, row.enabledBefore);
    }
}

}  // namespace

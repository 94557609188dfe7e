// The fakes must answer like the platform does, or the logic's tests prove nothing.
#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using platform::WindowStep;

// Step mirrors GetWindow: Child gives the first child and Next the following sibling, while the
// end of a sibling list, a window without children or a zero handle all give 0.
TEST(FakeWindows, WalksTheTreeLikeGetWindow) {
    fake::FakePlatform fakes;
    auto& w = fakes.windows;
    const auto top = w.AddTopLevel(L"Top");
    const auto first = w.AddChild(top, L"A");
    const auto second = w.AddChild(top, L"B");
    EXPECT_EQ(w.Step(top, WindowStep::Child), first);
    EXPECT_EQ(w.Step(first, WindowStep::Next), second);
    EXPECT_EQ(w.Step(second, WindowStep::Next), 0u);
    EXPECT_EQ(w.Step(second, WindowStep::Child), 0u);
    EXPECT_EQ(w.Step(0, WindowStep::Child), 0u);
    EXPECT_EQ(w.Step(0, WindowStep::Next), 0u);
}

// Only direct children are searched, so the matching grandchild is not found, and parent 0
// searches the top-level windows instead.
TEST(FakeWindows, FindsOnlyDirectChildrenByTitleAndTopLevelWindowsForParentZero) {
    fake::FakePlatform fakes;
    auto& w = fakes.windows;
    const auto top = w.AddTopLevel(L"Top");
    // The second argument is the class and the third the title, so the two X windows share a class
    // and differ only in title.
    const auto child = w.AddChild(top, L"X", L"コマンドライン");
    w.AddChild(child, L"X", L"deeper");
    const auto lone = w.AddTopLevel(L"Y", L"コマンドライン");
    EXPECT_EQ(w.FindChildByTitle(top, L"コマンドライン"), child);
    EXPECT_EQ(w.FindChildByTitle(top, L"deeper"), 0u);
    EXPECT_EQ(w.FindChildByTitle(0, L"コマンドライン"), lone);
}

// A top-level window created with an owner reports that owner as its parent, just as a child
// reports its container.
TEST(FakeWindows, ParentIsTheOwnerOfAPopupAndZeroForATopLevelWindow) {
    fake::FakePlatform fakes;
    auto& w = fakes.windows;
    const auto main = w.AddTopLevel(L"Main");
    const auto popup = w.AddTopLevel(L"Dialog", L"", main);
    const auto child = w.AddChild(main, L"Child");
    EXPECT_EQ(w.Parent(popup), main);
    EXPECT_EQ(w.Parent(child), main);
    EXPECT_EQ(w.Parent(main), 0u);
    EXPECT_EQ(w.Parent(0), 0u);
}

// A foreground request for handle 0 leaves the current foreground window in place.
TEST(FakeWindows, ForegroundRequestForZeroDoesNothing) {
    fake::FakePlatform fakes;
    auto& w = fakes.windows;
    const auto main = w.AddTopLevel(L"Main");
    w.BringToFront(main);
    w.SetForeground(0);
    EXPECT_EQ(w.CurrentForeground(), main);
}

TEST(FakeInputMethod, ClosesOnSetOpenStatusZero) {
    fake::FakePlatform fakes;
    // Attach returns the input-method window for the given window, here starting open, and that
    // handle is what Control takes.
    const auto ime = fakes.inputMethod.Attach(0x42, true);
    EXPECT_NE(fakes.inputMethod.Control(ime, platform::ImcGetOpenStatus, 0), 0);
    fakes.inputMethod.Control(ime, platform::ImcSetOpenStatus, 0);
    EXPECT_EQ(fakes.inputMethod.Control(ime, platform::ImcGetOpenStatus, 0), 0);
}

// Section and key names match regardless of case, and a buffer of 4 holds 3 characters plus the
// terminator, so 12345 comes back as 123.
TEST(FakeProfile, FindsNamesWithoutRegardToCaseAndCutsToTheBuffer) {
    fake::FakePlatform fakes;
    fakes.profile.Set(L"f", L"dazuz", L"left", L"12345");
    EXPECT_EQ(fakes.profile.Read(L"f", L"DAZUZ", L"Left", L"", 4), L"123");
    // A key that is absent returns the default text as given.
    EXPECT_EQ(fakes.profile.Read(L"f", L"DAZUZ", L"Top", L"d", 2048), L"d");
}

}  // namespace
}  // namespace vosktel

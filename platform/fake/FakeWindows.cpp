/*
 * Keeps a desktop in memory. It holds a map from handles to windows, a top-level list and
 * per-parent child lists, each in Z order with the top window first. AddTopLevel, AddChild and
 * Destroy build and change the tree without logging. The lookup and control calls log each call
 * and answer from the tree. Unknown handles give 0 or false, and control calls on them do nothing.
 */
#include "platform/fake/FakeWindows.h"

#include <algorithm>

namespace vosktel::fake {

platform::WindowHandle FakeWindows::AddTopLevel(std::wstring className, std::wstring title,
                                                platform::WindowHandle owner) {
    // The counter grows before its value is used, so the first handle is 0x1010 and the next
    // 0x1020. Zero is never issued, which lets 0 mean "no window".
    const auto h = next_ += 0x10;
    windows_[h] = FakeWindow{std::move(className), std::move(title), 0, owner, {}, false, false};
    // A new top-level window goes to the end of the list, below every existing one.
    topLevel_.push_back(h);
    return h;
}

platform::WindowHandle FakeWindows::AddChild(platform::WindowHandle parent, std::wstring className,
                                             std::wstring title) {
    const auto h = next_ += 0x10;
    windows_[h] = FakeWindow{std::move(className), std::move(title), parent, 0, {}, false, false};
    // The parent must exist, or at() throws.
    windows_.at(parent).children.push_back(h);
    return h;
}

void FakeWindows::Destroy(platform::WindowHandle window) {
    if (!Exists(window)) return;
    // The children are copied first, because each recursive Destroy removes itself from this list.
    for (auto child : std::vector(windows_.at(window).children)) Destroy(child);
    const auto parent = windows_.at(window).parent;
    // A window without a parent lives in the top-level list.
    auto& siblings = parent != 0 ? windows_.at(parent).children : topLevel_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    windows_.erase(window);
    if (foreground_ == window) foreground_ = 0;
}

platform::WindowHandle FakeWindows::FindTopLevel(std::wstring_view className) {
    log_.Add("windows.FindTopLevel(" + Narrow(className) + ")");
    for (auto h : topLevel_)
        if (windows_.at(h).className == className) return h;
    return 0;
}

platform::WindowHandle FakeWindows::FindChildByTitle(platform::WindowHandle parent, std::wstring_view title) {
    log_.Add("windows.FindChildByTitle(" + HandleText(parent) + ", " + Narrow(title) + ")");
    // A parent of 0 searches the top-level windows, and an unknown parent finds nothing.
    if (parent != 0 && !Exists(parent)) return 0;
    const auto& candidates = parent != 0 ? windows_.at(parent).children : topLevel_;
    for (auto h : candidates)
        if (windows_.at(h).title == title) return h;
    return 0;
}

platform::WindowHandle FakeWindows::Step(platform::WindowHandle window, platform::WindowStep step) {
    log_.Add(std::string("windows.Step(") + HandleText(window) +
             (step == platform::WindowStep::Child ? ", child)" : ", next)"));
    if (!Exists(window)) return 0;
    const auto& w = windows_.at(window);
    // Child gives the topmost child, and Next gives the sibling just below the window.
    if (step == platform::WindowStep::Child) return w.children.empty() ? 0 : w.children.front();
    const auto& siblings = w.parent != 0 ? windows_.at(w.parent).children : topLevel_;
    auto at = std::find(siblings.begin(), siblings.end(), window);
    // The last sibling in Z order has no next window, so the answer is 0.
    return at + 1 == siblings.end() ? 0 : *(at + 1);
}

platform::WindowHandle FakeWindows::Foreground() {
    log_.Add("windows.Foreground");
    return foreground_;
}

platform::WindowHandle FakeWindows::Parent(platform::WindowHandle window) {
    log_.Add("windows.Parent(" + HandleText(window) + ")");
    if (!Exists(window)) return 0;
    const auto& w = windows_.at(window);
    // A child reports its parent and a top-level window its owner. An unowned top-level window
    // gives 0.
    return w.parent != 0 ? w.parent : w.owner;
}

bool FakeWindows::IsWindow(platform::WindowHandle window) {
    log_.Add("windows.IsWindow(" + HandleText(window) + ")");
    return Exists(window);
}

bool FakeWindows::IsIconic(platform::WindowHandle window) {
    log_.Add("windows.IsIconic(" + HandleText(window) + ")");
    // An unknown handle counts as not minimised.
    return Exists(window) && windows_.at(window).iconic;
}

void FakeWindows::OpenIcon(platform::WindowHandle window) {
    log_.Add("windows.OpenIcon(" + HandleText(window) + ")");
    if (Exists(window)) windows_.at(window).iconic = false;
}

void FakeWindows::SetForeground(platform::WindowHandle window) {
    log_.Add("windows.SetForeground(" + HandleText(window) + ")");
    if (Exists(window)) foreground_ = window;
}

void FakeWindows::SetTopmost(platform::WindowHandle window, bool topmost) {
    log_.Add("windows.SetTopmost(" + HandleText(window) + (topmost ? ", on)" : ", off)"));
    if (Exists(window)) windows_.at(window).topmost = topmost;
}

}  // namespace vosktel::fake

/*
 * Implements the dialog boxes, the tool window's view and the candidate list in memory. Each call
 * is logged to the shared CallLog and recorded in public fields that tests set up and inspect.
 * Dialogs answer from queued or fixed answers and run the whileOpen hook as if a nested loop were
 * running. The list keeps items and tags in parallel rows and re-sorts both together once sorting
 * is on.
 */
#include "platform/fake/FakeWidgets.h"

#include <algorithm>
#include <cwctype>

#include "platform/Error.h"

namespace vosktel::fake {

namespace {
// These are the labels the call log uses for the four switches, and any other control logs as "?".
const char* SwitchName(platform::Control which) {
    switch (which) {
        case platform::Control::CheckBox1: return "Shift";
        case platform::Control::CheckBox2: return "Ctrl";
        case platform::Control::CheckBox3: return "IME";
        case platform::Control::CheckBox4: return "OFF";
        default: break;
    }
    return "?";
}

// Case-folded copy shared by FindExact and Sort, so that their matching and ordering ignore case.
std::wstring Folded(const std::wstring& text) {
    std::wstring folded = text;
    for (auto& c : folded) c = static_cast<wchar_t>(std::towlower(c));
    return folded;
}
}  // namespace

void FakeDialogs::ShowMessage(std::wstring_view text) {
    log_.Add("dialogs.ShowMessage(" + Narrow(text) + ")");
    messages.emplace_back(text);
    if (whileOpen) whileOpen();
}

bool FakeDialogs::Confirm(std::wstring_view question) {
    log_.Add("dialogs.Confirm(" + Narrow(question) + ")");
    // The hook runs before an answer is taken. An empty queue answers "no", and each answer is
    // used once.
    if (whileOpen) whileOpen();
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

std::optional<std::wstring> FakeDialogs::AskSaveFile(std::wstring_view initialFolder, std::wstring_view fileName) {
    log_.Add("dialogs.AskSaveFile(" + Narrow(initialFolder) + ", " + Narrow(fileName) + ")");
    if (whileOpen) whileOpen();
    // The same answer is returned on every call, and nothing is consumed.
    return saveAnswer;
}

// Unlike the other boxes, an error report does not run whileOpen.
void FakeDialogs::ReportError(std::wstring_view text) {
    log_.Add("dialogs.ReportError(" + Narrow(text) + ")");
    errors.emplace_back(text);
}

void FakeToolWindowView::MoveTo(platform::Point topLeft) {
    log_.Add("view.MoveTo(" + std::to_string(topLeft.x) + ", " + std::to_string(topLeft.y) + ")");
    position = topLeft;
}

void FakeToolWindowView::SetOn(platform::Control which, bool on) {
    log_.Add(std::string("view.SetOn(") + SwitchName(which) + (on ? ", on)" : ", off)"));
    switches[which] = on;
}

void FakeToolWindowView::SetPathCaption(std::wstring_view caption) {
    log_.Add("view.SetPathCaption(" + Narrow(caption) + ")");
    pathCaption = caption;
}

void FakeToolWindowView::SetLamp(platform::LampColour colour) {
    log_.Add(std::string("view.SetLamp(") +
             (colour == platform::LampColour::Lime   ? "lime"
              : colour == platform::LampColour::Gray ? "gray"
                                                     : "white") +
             ")");
    lamp = colour;
}

void FakeToolWindowView::SetTimerEnabled(bool enabled) {
    log_.Add(std::string("view.SetTimerEnabled(") + (enabled ? "on)" : "off)"));
    // The call is logged before the refusal, and timerEnabled keeps its old value. Turning the
    // timer off is never refused.
    if (enabled && timerRefused) throw platform::Error(L"タイマーを取得できません");
    timerEnabled = enabled;
}

void FakeToolWindowView::RequestClose() {
    log_.Add("view.RequestClose");
    ++closeRequests;
}

void FakeListPopup::Clear() {
    log_.Add("popup.Clear");
    items.clear();
    tags.clear();
    selected = -1;
}

void FakeListPopup::Add(const std::wstring& text, int tag) {
    log_.Add("popup.Add(" + Narrow(text) + ", " + std::to_string(tag) + ")");
    // The check comes before the row is added. With refuseAt set to 2, the third Add throws, and
    // the list keeps two rows.
    if (refuseAt && items.size() >= *refuseAt) throw platform::Error(L"リストに項目を追加できません");
    items.push_back(text);
    tags.push_back(tag);
    // Re-sorting after each Add means the new row's index may not be the last one, so callers find
    // it through FindTag or FindExact.
    if (sorted) Sort();
}

void FakeListPopup::EnableSorting() {
    log_.Add("popup.EnableSorting");
    sorted = true;
    Sort();
}

int FakeListPopup::FindExact(const std::wstring& text) {
    log_.Add("popup.FindExact(" + Narrow(text) + ")");
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Folded(items[i]) == Folded(text)) return static_cast<int>(i);
    return -1;
}

int FakeListPopup::Tag(int index) {
    log_.Add("popup.Tag(" + std::to_string(index) + ")");
    return index >= 0 && static_cast<std::size_t>(index) < tags.size() ? tags[static_cast<std::size_t>(index)] : -1;
}

int FakeListPopup::FindTag(int tag) {
    log_.Add("popup.FindTag(" + std::to_string(tag) + ")");
    const auto found = std::find(tags.begin(), tags.end(), tag);
    // The first row carrying the tag is returned, and -1 means no row has it.
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void FakeListPopup::Select(int index) {
    log_.Add("popup.Select(" + std::to_string(index) + ")");
    selected = index;
}

platform::ModalResult FakeListPopup::ShowModal() {
    log_.Add("popup.ShowModal");
    // The scripted user may call Select and read items before returning the result.
    return user(*this);
}

void FakeListPopup::Sort() {
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting the indices keeps each tag beside its text. Because the sort is stable, rows equal
    // after folding keep their order, so "b", "A", "a" sorts to "A", "a", "b".
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return Folded(items[a]) < Folded(items[b]); });
    std::vector<std::wstring> sortedItems;
    std::vector<int> sortedTags;
    for (const auto i : order) {
        sortedItems.push_back(items[i]);
        sortedTags.push_back(tags[i]);
    }
    items = std::move(sortedItems);
    tags = std::move(sortedTags);
}

}  // namespace vosktel::fake

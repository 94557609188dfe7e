/*
 * Drives the real program from its own copy in a test folder: it starts and closes runs, and finds
 * windows and controls by class and caption. It reads the tool's and the system's message boxes,
 * and it reads and writes the settings file beside the copy. The tool's boxes are read by pressing
 * Ctrl+C in them and parsing the clipboard text with ParseBoxCopy, so ReadToolBox needs the box in
 * front and the clipboard free. Settings bytes are decoded by their byte-order mark, and values
 * are looked up in section "DAZUZ" without case.
 */
#include "harness/ToolProcess.h"

#include <cstdio>
#include <cwctype>
#include <fstream>
#include <iterator>

#include "harness/IconOnScreen.h"
#include "harness/Input.h"
#include "harness/Paths.h"
#include "harness/RemoteWindows.h"
#include "harness/SharedNames.h"
#include "harness/Text.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/ModalBox.h"

namespace e2e {

namespace {
constexpr int SystemBoxTextId = 0xFFFF;  // the message's static control in a MessageBoxW
constexpr wchar_t Separator[] = L"---------------------------\r\n";

// The copy reads: separator, caption, separator, text, separator, buttons, separator.
std::optional<ToolBoxContent> ParseBoxCopy(const std::wstring& copy) {
    const std::wstring separator = Separator;
    const std::wstring inner = L"\r\n" + separator;
    // Only a copy that starts with the separator parses. The caption ends at the first CR LF plus
    // separator and the text at the next one, so text of several lines stays whole. For example,
    // with S as the separator line, S "Cap\r\n" S "Hi.\r\n" S "OK\r\n" S gives caption "Cap" and
    // text "Hi.".
    if (copy.rfind(separator, 0) != 0) return std::nullopt;
    const auto captionEnd = copy.find(inner, separator.size());
    if (captionEnd == std::wstring::npos) return std::nullopt;
    const auto textStart = captionEnd + inner.size();
    const auto textEnd = copy.find(inner, textStart);
    if (textEnd == std::wstring::npos) return std::nullopt;
    return ToolBoxContent{copy.substr(separator.size(), captionEnd - separator.size()),
                          copy.substr(textStart, textEnd - textStart)};
}

// A leading FF FE is read as UTF-16LE, low byte first, so FF FE 41 00 gives L"A". A leading UTF-8
// mark is dropped and the rest converted as UTF-8; anything else goes through the ANSI code page.
std::wstring Decode(const std::string& bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::wstring text((bytes.size() - 2) / 2, L'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                           (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
        return text;
    }
    const bool utf8 = bytes.rfind("\xEF\xBB\xBF", 0) == 0;
    const std::string body = utf8 ? bytes.substr(3) : bytes;
    // Returns early because a zero-length MultiByteToWideChar call fails.
    if (body.empty()) return {};
    const UINT codePage = utf8 ? CP_UTF8 : CP_ACP;
    const int size = MultiByteToWideChar(codePage, 0, body.data(), static_cast<int>(body.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, body.data(), static_cast<int>(body.size()), text.data(), size);
    return text;
}

// UTF-16 output is the mark followed by each character, low byte first. Ansi output has no mark,
// and characters missing from the ANSI code page come out as its default character.
std::string Encode(const std::wstring& text, SettingsEncoding encoding) {
    if (encoding == SettingsEncoding::Utf16WithBom) {
        std::string bytes = "\xFF\xFE";
        for (wchar_t c : text) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>((c >> 8) & 0xFF);
        }
        return bytes;
    }
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Compares character by character after towlower, so the lengths must be equal.
bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

// Trims only spaces and tabs.
std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.remove_suffix(1);
    return text;
}
}  // namespace

ToolProcess::ToolProcess(const std::filesystem::path& folder) : exe_(folder / L"Vosktel.exe") {
    // The copy is made only when absent, so a second ToolProcess on the same folder reuses the exe
    // and the settings file already there.
    if (!std::filesystem::exists(exe_)) std::filesystem::copy_file(VosktelExePath(), exe_);
}

ToolProcess::~ToolProcess() {
    // A run still going gets a close request and up to 10s, and only then the kill.
    if (IsRunning()) Close(10s);
    if (IsRunning()) process_->Kill();
}

std::filesystem::path ToolProcess::SettingsPath() const { return exe_.parent_path() / L"Vosktel,ini"; }

HWND ToolProcess::Start(std::chrono::milliseconds timeout) {
    process_ = std::make_unique<ChildProcess>(exe_.wstring(), std::vector<std::wstring>{});
    // window_ stays nullptr when the tool window did not show in time.
    window_ = WaitForVisible(ToolWindowClass, timeout);
    return window_;
}

DWORD ToolProcess::ProcessId() const { return process_ ? process_->Id() : 0; }

bool ToolProcess::IsRunning() const { return process_ && process_->IsRunning(); }

std::optional<DWORD> ToolProcess::Close(std::chrono::milliseconds timeout) {
    if (!process_) return std::nullopt;
    // WM_CLOSE is posted rather than sent, so a hung tool cannot block the test; the wait then
    // supplies the exit code.
    PostMessageW(window_, WM_CLOSE, 0, 0);
    return WaitForExit(timeout);
}

std::optional<DWORD> ToolProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    if (!process_) return std::nullopt;
    return process_->WaitForExit(timeout);
}

HWND ToolProcess::FindVisible(std::wstring_view className) const {
    // Takes the first visible match in Z order; WaitForVisible polls this through WaitForWindow.
    return process_ ? VisibleWindowOf(process_->Id(), className) : nullptr;
}

HWND ToolProcess::WaitForVisible(std::wstring_view className, std::chrono::milliseconds timeout) const {
    return WaitForWindow([&] { return FindVisible(className); }, timeout);
}

HWND ToolProcess::Control(std::wstring_view caption) const {
    // Looks only at direct children of the tool window, matching their text exactly and with case;
    // the first match in child order wins.
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (RemoteText(child) == caption) return child;
    return nullptr;
}

bool ToolProcess::IsChecked(std::wstring_view caption) const {
    DWORD_PTR state = 0;
    const HWND box = Control(caption);
    // False when the control is missing, does not answer within 5s, or reports any state but
    // BST_CHECKED, so an indeterminate box counts as unchecked.
    return box != nullptr && SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state) &&
           state == BST_CHECKED;
}

RECT ToolProcess::Bounds() const {
    RECT bounds{};
    GetWindowRect(window_, &bounds);
    return bounds;
}

bool ToolProcess::WaitForFocus(std::wstring_view caption, std::chrono::milliseconds timeout) const {
    const HWND control = Control(caption);
    // The control is looked up once, before waiting. The foreground window and the focus of its
    // thread must both match in the same poll.
    return control != nullptr &&
           WaitUntil([&] { return GetForegroundWindow() == window_ && FocusOfThreadOf(window_) == control; }, timeout);
}

HWND ToolProcess::WaitForToolBox(std::chrono::milliseconds timeout) const {
    return WaitForVisible(vosktel::win32::ModalBoxClass, timeout);
}

std::optional<ToolBoxContent> ToolProcess::ReadToolBox(HWND box) {
    ClearClipboard();
    if (!BringToFront(box)) {
        std::fprintf(stderr, "ReadToolBox: the box %p is not in front, %p is\n", static_cast<void*>(box),
                     static_cast<void*>(GetForegroundWindow()));
        return std::nullopt;
    }
    // Waiting by the sequence number leaves the clipboard free: the box cannot copy while this
    // process holds it open.
    std::wstring copy;
    // Makes up to three Ctrl+C presses. A press counts only when the clipboard sequence number
    // moves within 3s, and the loop stops at the first non-empty read.
    for (int attempt = 0; attempt < 3 && copy.empty(); ++attempt) {
        const DWORD before = GetClipboardSequenceNumber();
        KeyDown(VK_CONTROL);
        KeyTap('C');
        KeyUp(VK_CONTROL);
        if (WaitUntil([before] { return GetClipboardSequenceNumber() != before; }, 3s)) {
            // The number moves when the box empties the clipboard, which can happen while the box
            // still holds it open. ClipboardText gives empty text when it cannot open the
            // clipboard, so the pause and the retry both cover that case.
            PumpFor(50ms);
            copy = ClipboardText();
        }
    }
    // A copy that stayed empty or lacks the separators is logged and gives nothing.
    auto content = ParseBoxCopy(copy);
    if (!content) std::fprintf(stderr, "ReadToolBox: the copy does not parse: [%ls]\n", copy.c_str());
    return content;
}

bool ToolProcess::PressEnterIn(HWND box) {
    BringToFront(box);
    KeyTap(VK_RETURN);
    // True only when the box window no longer exists within 5s.
    return WaitUntil([box] { return !IsWindow(box); }, 5s);
}

// Builds the caption "Vosktel", one "OK" button and the error icon, for comparison with
// ReadErrorReport's result through the defaulted ==.
ErrorReportView ExpectedErrorReport(std::wstring text) { return {L"Vosktel", std::move(text), {L"OK"}, true}; }

// gtest finds this overload to print an ErrorReportView in failure messages, with its strings as
// UTF-8.
void PrintTo(const ErrorReportView& view, std::ostream* out) {
    *out << "{caption \"" << WideToUtf8(view.caption) << "\", text \"" << WideToUtf8(view.text) << "\", buttons";
    for (const auto& button : view.buttons) *out << " \"" << WideToUtf8(button) << "\"";
    *out << (view.errorIcon ? ", error icon}" : ", no error icon}");
}

std::optional<ErrorReportView> ToolProcess::ReadErrorReport(HWND box) {
    const auto content = ReadToolBox(box);
    if (!content) return std::nullopt;
    // The caption comes from the window text and the text from the copy. Buttons are the children
    // of class "Button", matched without case, in child order.
    ErrorReportView view{CaptionOf(box), content->text, {}, ShowsSystemIcon(box, IDI_ERROR)};
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (_wcsicmp(ClassNameOf(child).c_str(), L"Button") == 0) view.buttons.push_back(RemoteText(child));
    return view;
}

HWND ToolProcess::WaitForSystemBox(std::chrono::milliseconds timeout) const {
    return WaitForVisible(DialogClass, timeout);
}

std::wstring ToolProcess::SystemBoxText(HWND box) {
    // Looks the message's static control up by the id above; a box without that control gives
    // empty text.
    const HWND text = GetDlgItem(box, SystemBoxTextId);
    return text != nullptr ? RemoteText(text) : std::wstring();
}

void ToolProcess::WriteSettings(const std::vector<std::wstring>& lines, SettingsEncoding encoding) const {
    std::wstring text;
    // Every line, the last included, ends in CR LF, and the file is truncated, so the encoding
    // decides the bytes of the whole file.
    for (const auto& line : lines) text += line + L"\r\n";
    std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc) << Encode(text, encoding);
}

void ToolProcess::SetSettings(const std::vector<std::wstring>& keyValueLines) const {
    const std::wstring settings = SettingsPath().wstring();
    for (const auto& line : keyValueLines) {
        // The key is the text before the first '=' and the value the text after it, so "Shift=0"
        // writes key Shift with value 0.
        const auto equals = line.find(L'=');
        WritePrivateProfileStringW(L"DAZUZ", line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(),
                                   settings.c_str());
    }
}

std::string ToolProcess::SettingsBytes() const {
    std::ifstream file(SettingsPath(), std::ios::binary);
    // Reads the whole file as raw bytes; a missing file reads as empty.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::wstring> ToolProcess::SettingsLines() const {
    const std::wstring text = Decode(SettingsBytes());
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Splits on LF and drops one trailing CR per line, and a final line end adds no empty line.
    // For example, "a\r\n\r\nb\r\n" gives "a", "", "b".
    while (start < text.size()) {
        auto end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::optional<std::wstring> ToolProcess::SettingsValue(std::wstring_view key) const {
    bool inSection = false;
    for (const auto& line : SettingsLines()) {
        const std::wstring_view content = Trimmed(line);
        // Any trimmed line starting with '[' is a section header, but only one equal to "[DAZUZ]"
        // without case opens the section, so "[ DAZUZ ]" does not. Lines before any header lie
        // outside it.
        if (!content.empty() && content.front() == L'[') {
            inSection = SameTextIgnoringCase(content, L"[DAZUZ]");
            continue;
        }
        const auto equals = content.find(L'=');
        // Splits at the first '=', so the value keeps any later '='. Key and value are trimmed,
        // and the first match wins.
        if (inSection && equals != std::wstring_view::npos &&
            SameTextIgnoringCase(Trimmed(content.substr(0, equals)), key))
            return std::wstring(Trimmed(content.substr(equals + 1)));
    }
    return std::nullopt;
}

}  // namespace e2e

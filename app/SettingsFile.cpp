/*
 * Keeps the tool window's position, the registered host path and four switches in a profile file
 * named after the executable. Loading reads each key with a fallback and applies it to the view at
 * once. Saving writes the view's current state key by key and throws platform::Error at the first
 * write the profile refuses.
 */
#include "app/SettingsFile.h"

#include <array>
#include <utility>

#include "platform/Error.h"
#include "platform/IntegerText.h"

namespace vosktel::app {

using platform::Control;

namespace {
const std::wstring Section{SettingsSection};

struct SwitchKey {
    Control which;
    const wchar_t* key;
};
// The table's order is the order in which the switches are loaded and saved.
constexpr std::array<SwitchKey, 4> SwitchKeys{{
    {Control::CheckBox1, L"Shift"},
    {Control::CheckBox2, L"Ctrl"},
    {Control::CheckBox3, L"IME"},
    {Control::CheckBox4, L"OFF"},
}};

// Half the difference, the remainder dropped (toward zero also when the window is the larger).
int Centred(int screen, int window) { return (screen - window) / 2; }
}  // namespace

std::wstring SettingsFilePath(std::wstring_view executablePath) {
    const auto folderEnd = executablePath.find_last_of(L"\\:");
    const auto dot = executablePath.rfind(L'.');
    const bool hasExtension =
        dot != std::wstring_view::npos && (folderEnd == std::wstring_view::npos || dot > folderEnd);
    std::wstring path(hasExtension ? executablePath.substr(0, dot) : executablePath);
    return path + L",ini";
}

SettingsFile::SettingsFile(platform::System& system, platform::Profile& profile, platform::ToolWindowView& view,
                           std::function<void()> switchChanged)
    : system_(system), profile_(profile), view_(view), switchChanged_(std::move(switchChanged)) {}

void SettingsFile::LoadSettings(std::wstring& appFullName) {
    const auto path = SettingsFilePath(system_.OwnExecutablePath());
    const auto screen = system_.PrimaryScreenSize();

    const int left = ReadInteger(path, L"Left", Centred(screen.width, view_.OuterSize().width));
    // Left is applied before Top is read, and each move keeps the other coordinate. A missing Left
    // centres the window on the primary screen: (1920 - 159) / 2 = 880.
    view_.MoveTo({left, view_.Position().y});
    const int top = ReadInteger(path, L"Top", Centred(screen.height, view_.OuterSize().height));
    view_.MoveTo({view_.Position().x, top});

    appFullName = ReadText(path, L"AppFullName", L"");
    view_.SetPathCaption(appFullName);

    for (const auto& [which, key] : SwitchKeys) LoadSwitch(path, key, which);
}

void SettingsFile::SaveSettings(const std::wstring& appFullName) {
    const auto path = SettingsFilePath(system_.OwnExecutablePath());
    const auto position = view_.Position();
    Write(path, L"Left", std::to_wstring(position.x));
    Write(path, L"Top", std::to_wstring(position.y));
    Write(path, L"AppFullName", appFullName);
    for (const auto& [which, key] : SwitchKeys) Write(path, key, view_.IsOn(which) ? L"1" : L"0");
}

std::wstring SettingsFile::ReadText(const std::wstring& path, const std::wstring& key, const std::wstring& fallback) {
    return profile_.Read(path, Section, key, fallback, SettingsReadCapacity);
}

int SettingsFile::ReadInteger(const std::wstring& path, const std::wstring& key, int fallback) {
    // Reads with an empty fallback and parses the text here, so a value that does not parse as an
    // integer also yields the fallback.
    return platform::ParseIntegerText(ReadText(path, key, L"")).value_or(fallback);
}

void SettingsFile::LoadSwitch(const std::wstring& path, const std::wstring& key, Control which) {
    // A missing switch key reads as on. The state is compared before SetOn, so switchChanged_ runs
    // only when the switch really turns over.
    const bool on = ReadInteger(path, key, 1) != 0;
    const bool changed = view_.IsOn(which) != on;
    view_.SetOn(which, on);
    if (changed) switchChanged_();
}

void SettingsFile::Write(const std::wstring& path, const std::wstring& key, const std::wstring& value) {
    if (!profile_.Write(path, Section, key, value)) throw platform::Error(path + L" に書き込めません");
}

}  // namespace vosktel::app

#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/ToolWindowView.h"

namespace vosktel::app {

inline constexpr std::wstring_view SettingsSection = L"DAZUZ";
// GetPrivateProfileStringW's buffer: a value is read with at most 2047 characters.
inline constexpr std::size_t SettingsReadCapacity = 2048;

// The executable's path with its extension replaced by ",ini" (a comma), or ",ini" appended when
// the file name has no extension: C:\Tools\Vosktel.exe -> C:\Tools\Vosktel,ini.
std::wstring SettingsFilePath(std::wstring_view executablePath);

// The seven values kept beside the executable. Every value is one call of the profile functions,
// and the file's path is worked out afresh on each pass.
class SettingsFile {
public:
    // switchChanged runs each time loading turns a switch over, before the next key is read.
    SettingsFile(platform::System& system, platform::Profile& profile, platform::ToolWindowView& view,
                 std::function<void()> switchChanged);

    // Position, AppFullName and the path caption, then the switches Shift, Ctrl, IME and OFF.
    void LoadSettings(std::wstring& appFullName);
    // Raises platform::Error("<path> に書き込めません") at the first refused write; later keys stay unwritten.
    void SaveSettings(const std::wstring& appFullName);

private:
    std::wstring ReadText(const std::wstring& path, const std::wstring& key, const std::wstring& fallback);
    int ReadInteger(const std::wstring& path, const std::wstring& key, int fallback);
    void LoadSwitch(const std::wstring& path, const std::wstring& key, platform::Control which);
    void Write(const std::wstring& path, const std::wstring& key, const std::wstring& value);

    platform::System& system_;
    platform::Profile& profile_;
    platform::ToolWindowView& view_;
    std::function<void()> switchChanged_;
};

}  // namespace vosktel::app

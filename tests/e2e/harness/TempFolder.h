#pragma once
#include <filesystem>
#include <string_view>

namespace e2e {

// A fresh folder for one test under the temporary folder, named after the running test;
// removed with everything in it at the end, unless VOSKTEL_E2E_KEEP is set (for a look afterwards).
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const noexcept { return path_; }
    std::filesystem::path operator/(std::wstring_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace e2e

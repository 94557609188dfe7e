/*
 * Gives each test its own empty folder under the system temporary folder. The name joins the
 * running gtest case, the process id and a per-process counter, so several folders in one test, or
 * parallel test processes, do not collide.
 */
#include "harness/TempFolder.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "harness/Text.h"

namespace e2e {

namespace {
std::wstring TestName() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return L"outside-test";
    std::wstring name = Utf8ToWide(std::string(test->test_suite_name()) + "." + test->name());
    // For example, "Inst/Suite.Case/0" becomes "Inst_Suite.Case_0", which stays one path
    // component.
    for (wchar_t& c : name)
        if (c == L'/' || c == L'\\' || c == L':') c = L'_';
    return name;
}
}  // namespace

TempFolder::TempFolder() {
    static int serial = 0;
    path_ = std::filesystem::temp_directory_path() / L"vosktel-e2e" /
            (TestName() + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // Any value of VOSKTEL_E2E_KEEP, even an empty one, keeps the folder, because the required
    // size then counts the terminator. Removal errors are swallowed so the destructor does not
    // throw.
    if (GetEnvironmentVariableW(L"VOSKTEL_E2E_KEEP", nullptr, 0) != 0) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e

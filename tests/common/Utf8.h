#pragma once
#include <string>
#include <string_view>

// UTF-8 <-> UTF-16 for the test programs (the e2e harness and the simulated host).
namespace vosktel::testsupport {

std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

}  // namespace vosktel::testsupport

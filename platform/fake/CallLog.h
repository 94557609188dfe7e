#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace vosktel::fake {

// Every call the fakes receive, in order, as readable lines ("windows.Foreground", "app.Read(FullName)").
class CallLog {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // The lines that start with prefix, in order.
    std::vector<std::string> Matching(std::string_view prefix) const;
    std::size_t Count(std::string_view prefix) const { return Matching(prefix).size(); }
    // The log as one text, a line each, for failure messages.
    std::string Dump() const;

private:
    std::vector<std::string> lines_;
};

std::string Narrow(std::wstring_view text);
// A window handle as the fakes log it: "0" or "0x1010".
std::string HandleText(platform::WindowHandle window);

}  // namespace vosktel::fake

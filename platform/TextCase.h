#pragma once
#include <string>
#include <string_view>

namespace vosktel::platform {

// The platform's own case mapping of text.
class TextCase {
public:
    virtual ~TextCase() = default;
    // The text with every cased letter in lower case; caseless characters and unpaired surrogates stay.
    virtual std::wstring Lower(std::wstring_view text) = 0;
};

}  // namespace vosktel::platform

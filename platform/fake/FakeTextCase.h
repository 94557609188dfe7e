#pragma once
#include "platform/TextCase.h"

namespace vosktel::fake {

// Lower case for ASCII and for the capitals of the Deseret alphabet, which lie beyond the basic
// plane (a surrogate pair each); a lone surrogate stays as it is, as with the platform.
class FakeTextCase : public platform::TextCase {
public:
    std::wstring Lower(std::wstring_view text) override;
};

}  // namespace vosktel::fake

/*
 * Win32 implementation of the platform's lower-casing of text.
 */
#pragma once
#include "platform/TextCase.h"

namespace vosktel::win32 {

class TextCaseAdapter final : public platform::TextCase {
public:
    std::wstring Lower(std::wstring_view text) override;
};

}  // namespace vosktel::win32

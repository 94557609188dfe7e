#pragma once
#include "tests/common/Utf8.h"

namespace e2e {

using vosktel::testsupport::Utf8ToWide;
using vosktel::testsupport::WideToUtf8;

}  // namespace e2e

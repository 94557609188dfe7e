#pragma once
#include <span>
#include <string_view>

#include "platform/Automation.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// QueryInterface for IDispatch; raises PlatformError when the object has none.
ComPtr<IDispatch> QueryDispatch(IUnknown& object);

// GetIDsOfNames for the member, then Invoke with the arguments (given in their natural order).
// Raises PlatformError with the failure's HRESULT; a host exception brings its own description.
UniqueVariant InvokeByName(IDispatch& object, std::wstring_view member, WORD flags,
                           std::span<const platform::Arg> args);

// The result of a call as the logic sees it; objects come back as IDispatch-backed AutoObjects.
platform::Value ToValue(UniqueVariant result);

}  // namespace vosktel::win32

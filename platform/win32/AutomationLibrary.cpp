/*
 * Wraps the automation library's functions under their own names and loads the library at the
 * first call. Each wrapper resolves its function once and keeps it in a function-local static.
 * When the library or function cannot be found, the wrapper returns a value that makes callers see
 * a failure. Strings come back null or empty, and HRESULTs come back E_OUTOFMEMORY.
 */
#include "platform/win32/AutomationLibrary.h"

#include "platform/win32/LibraryFunction.h"

namespace vosktel::win32::automation {
namespace {

// Each function below looks itself up once, at its first call.
const LoadedLibrary& Loaded() noexcept {
    // A function-local static is built at the first call, once even when several threads start
    // together.
    static const LoadedLibrary library(L"oleaut32.dll");
    return library;
}

// This code makes a missing library look like memory exhaustion, which callers already handle.
constexpr HRESULT NotLoaded = E_OUTOFMEMORY;

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) noexcept {
    static const auto function = Loaded().Find<decltype(&::SysAllocStringLen)>("SysAllocStringLen");
    // A null result reads as a failed allocation.
    return function != nullptr ? function(text, length) : nullptr;
}

void SysFreeString(BSTR text) noexcept {
    static const auto function = Loaded().Find<decltype(&::SysFreeString)>("SysFreeString");
    if (function != nullptr) function(text);
}

UINT SysStringLen(BSTR text) noexcept {
    static const auto function = Loaded().Find<decltype(&::SysStringLen)>("SysStringLen");
    // Without the function, every string measures 0.
    return function != nullptr ? function(text) : 0;
}

void VariantInit(VARIANTARG* value) noexcept {
    static const auto function = Loaded().Find<decltype(&::VariantInit)>("VariantInit");
    if (function != nullptr)
        function(value);
    else
        value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG* value) noexcept {
    static const auto function = Loaded().Find<decltype(&::VariantClear)>("VariantClear");
    return function != nullptr ? function(value) : NotLoaded;
}

HRESULT VariantCopyInd(VARIANT* target, VARIANTARG* source) noexcept {
    static const auto function = Loaded().Find<decltype(&::VariantCopyInd)>("VariantCopyInd");
    return function != nullptr ? function(target, source) : NotLoaded;
}

HRESULT VariantChangeType(VARIANTARG* target, VARIANTARG* source, USHORT flags, VARTYPE type) noexcept {
    static const auto function = Loaded().Find<decltype(&::VariantChangeType)>("VariantChangeType");
    return function != nullptr ? function(target, source, flags, type) : NotLoaded;
}

HRESULT GetActiveObject(REFCLSID id, void* reserved, IUnknown** object) noexcept {
    static const auto function = Loaded().Find<decltype(&::GetActiveObject)>("GetActiveObject");
    return function != nullptr ? function(id, reserved, object) : NotLoaded;
}

}  // namespace vosktel::win32::automation

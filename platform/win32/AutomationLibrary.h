#pragma once
#include <windows.h>
// After windows.h, which it needs.
#include <oleauto.h>

// The automation library's functions that the tool uses, by the same names. The library is loaded
// at the first call rather than at start-up: only the talks with the host need it, and every
// library loaded before the tool window shows delays it. Should it fail to load, the functions
// fail as they do when out of memory.
namespace vosktel::win32::automation {

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) noexcept;
void SysFreeString(BSTR text) noexcept;
UINT SysStringLen(BSTR text) noexcept;
void VariantInit(VARIANTARG* value) noexcept;
HRESULT VariantClear(VARIANTARG* value) noexcept;
HRESULT VariantCopyInd(VARIANT* target, VARIANTARG* source) noexcept;
HRESULT VariantChangeType(VARIANTARG* target, VARIANTARG* source, USHORT flags, VARTYPE type) noexcept;
HRESULT GetActiveObject(REFCLSID id, void* reserved, IUnknown** object) noexcept;

}  // namespace vosktel::win32::automation

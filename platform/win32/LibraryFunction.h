#pragma once
#include <windows.h>

namespace vosktel::win32 {

// A function of a system library, looked up at run time; null where the library or the function is
// missing. The program takes this way every function newer than Windows 7, so that it still loads
// there, and every function of a library that the first window does not need, so that the library
// is loaded when first used rather than before the window shows.
template <class Function>
Function LibraryFunction(HMODULE library, const char* name) noexcept {
    if (library == nullptr) return nullptr;
    // Through a plain function pointer: GetProcAddress's FARPROC does not convert to every signature.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace vosktel::win32

#pragma once
#include <windows.h>

#include "platform/win32/Unique.h"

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

// A system library the program loads itself, at the first use of one of its functions rather than
// at start-up; held in a function's static, so it stays loaded for the rest of the run.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const wchar_t* name) noexcept : module_(LoadLibraryW(name)) {}

    template <class Function>
    Function Find(const char* name) const noexcept {
        return LibraryFunction<Function>(module_.get(), name);
    }

private:
    UniqueLibrary module_;
};

}  // namespace vosktel::win32

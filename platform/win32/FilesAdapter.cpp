#include "platform/win32/FilesAdapter.h"

#include <windows.h>

#include "platform/win32/Unique.h"

namespace vosktel::win32 {

namespace {
bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// A link counts when its target opens for reading, or is held open by someone else.
bool LinkTargetIsReadable(const std::wstring& path) {
    UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    return file || GetLastError() == ERROR_SHARING_VIOLATION;
}

// For a file whose attributes cannot be read (locked, or no right to it), a directory search decides.
bool FoundBySearch(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    const UniqueFind search(FindFirstFileW(path.c_str(), &found));
    if (!search) return false;
    return !IsFolder(found.dwFileAttributes);
}
}  // namespace

bool FilesAdapter::FileExists(const std::wstring& path) {
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (IsFolder(attributes)) return false;
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return LinkTargetIsReadable(path);
        return true;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME) return false;
    return FoundBySearch(path);
}

}  // namespace vosktel::win32

/*
 * Reads and writes initialisation-file values. Write first creates a missing file that holds only
 * a UTF-16LE byte-order mark, and deletes that file again if the write is refused.
 */
#include "platform/win32/ProfileAdapter.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "platform/win32/Unique.h"

namespace vosktel::win32 {

namespace {
// True when this call made the file, empty but for the UTF-16LE byte-order mark.
bool CreateUnicodeFile(const std::wstring& file) {
    // CREATE_NEW fails if the file already exists, so an existing file is never overwritten here.
    UniqueFile handle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) return false;
    static constexpr std::uint8_t byteOrderMark[] = {0xFF, 0xFE};
    DWORD written = 0;
    if (WriteFile(handle.get(), byteOrderMark, sizeof byteOrderMark, &written, nullptr) &&
        written == sizeof byteOrderMark) {
        return true;
    }
    // The handle is closed before the delete, so a file with a partly written mark is removed.
    handle.reset();
    DeleteFileW(file.c_str());
    return false;
}
}  // namespace

std::wstring ProfileAdapter::Read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                                  const std::wstring& fallback, std::size_t capacity) {
    // capacity counts characters including the terminator and is held within a DWORD; a capacity
    // of zero gives an empty string without any call.
    const auto size = static_cast<DWORD>(std::min<std::size_t>(capacity, MAXDWORD));
    if (size == 0) return {};
    std::wstring buffer(size, L'\0');
    const DWORD length =
        GetPrivateProfileStringW(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(), size, file.c_str());
    // The returned length excludes the terminator, so capping it at size - 1 keeps the string
    // inside the buffer. Example: a capacity of 4 and the value "abcdef" give "abc".
    buffer.resize(std::min(length, size - 1));
    return buffer;
}

bool ProfileAdapter::Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                           const std::wstring& value) {
    const bool created = GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES && CreateUnicodeFile(file);
    if (WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str())) return true;
    // A refused first write leaves no trace of the file it made.
    if (created) DeleteFileW(file.c_str());
    return false;
}

}  // namespace vosktel::win32

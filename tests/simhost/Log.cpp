/*
 * Writes the host's event log as UTF-8 lines and supplies a millisecond clock.
 */
#include "tests/simhost/Log.h"

#include "tests/simhost/Text.h"

namespace simhost {

long long MillisecondsNow() {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return now.QuadPart / (frequency.QuadPart / 1000);
}

// CREATE_ALWAYS empties any earlier log, and append-only access puts every write at the end.
Log::Log(const wchar_t* path)
    : file_(CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

void Log::Line(std::wstring_view text) {
    if (!file_) return;
    std::string line = WideToUtf8(text);
    line += '\n';
    DWORD written = 0;
    WriteFile(file_.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    // Flushing each line lets another process read it at once.
    FlushFileBuffers(file_.get());
}

}  // namespace simhost

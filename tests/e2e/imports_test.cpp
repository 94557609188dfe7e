// The program must load on every Windows its manifest names, 7 included: the loader refuses an
// exe that imports a function the system lacks. The import directory is read from the built exe
// itself, as the loader reads it, so the check holds whichever compiler made the exe.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/Paths.h"

namespace e2e {
namespace {

// One imported function. Every ordinal import of a DLL is kept as its own entry, with an empty
// function name.
struct Import {
    std::string dll;       // in lower case
    std::string function;  // empty for an import by ordinal
};

// The imports of a 64-bit PE file; nothing when the file is not one.
class ImportTable {
public:
    // The whole file is read into memory. A missing file leaves bytes_ empty, and Read then
    // returns nothing at its first check.
    explicit ImportTable(const std::filesystem::path& exe) {
        std::ifstream in(exe, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::optional<std::vector<Import>> Read() {
        const auto dos = At<IMAGE_DOS_HEADER>(0);
        if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return std::nullopt;
        const auto nt = At<IMAGE_NT_HEADERS64>(static_cast<std::size_t>(dos->e_lfanew));
        if (!nt || nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
            return std::nullopt;
        // The section table starts right after the optional header. Its size comes from
        // SizeOfOptionalHeader, not from sizeof, because the file states how large the header
        // really is.
        sections_ = static_cast<std::size_t>(dos->e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                    nt->FileHeader.SizeOfOptionalHeader;
        sectionCount_ = nt->FileHeader.NumberOfSections;
        const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        // The import directory's address is relative to the image. It has to fall inside a section
        // to be turned into a file offset; otherwise there are no readable imports.
        auto offset = FileOffset(directory.VirtualAddress);
        if (!offset) return std::nullopt;
        std::vector<Import> imports;
        // Descriptors follow one another until one whose Name is 0. Any read past the end of the
        // file makes the whole result nothing, rather than a partial list.
        for (;; *offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(*offset);
            if (!descriptor) return std::nullopt;
            if (descriptor->Name == 0) break;
            const auto dll = Text(descriptor->Name);
            // The names stay in the lookup table; a linker may leave only the address table.
            const DWORD thunks =
                descriptor->OriginalFirstThunk != 0 ? descriptor->OriginalFirstThunk : descriptor->FirstThunk;
            auto thunk = FileOffset(thunks);
            if (!dll || !thunk) return std::nullopt;
            // Each thunk is a 64-bit value, and a zero thunk ends this DLL's list.
            for (;; *thunk += sizeof(ULONGLONG)) {
                const auto entry = At<ULONGLONG>(*thunk);
                if (!entry) return std::nullopt;
                if (*entry == 0) break;
                // With the ordinal flag set, the entry holds an ordinal number, not a name
                // address.
                if (IMAGE_SNAP_BY_ORDINAL64(*entry)) {
                    imports.push_back({Lower(*dll), {}});
                    continue;
                }
                // The low 32 bits are the address of an IMAGE_IMPORT_BY_NAME. Its name follows the
                // 2-byte hint, so offsetof adds 2 to reach the text.
                const auto name = Text(static_cast<DWORD>(*entry) + offsetof(IMAGE_IMPORT_BY_NAME, Name));
                if (!name) return std::nullopt;
                imports.push_back({Lower(*dll), *name});
            }
        }
        return imports;
    }

private:
    template <class T>
    std::optional<T> At(std::size_t offset) const {
        // The offset is tested on its own first, so size - offset can never wrap around. memcpy
        // copies the value out of a byte buffer that may not be aligned for T.
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    // Section by section, an address inside [VirtualAddress, VirtualAddress + max(VirtualSize,
    // SizeOfRawData)) maps to the file offset PointerToRawData plus the distance. For example,
    // VirtualAddress 0x2000, raw pointer 0x800 and address 0x2150 give 0x950.
    std::optional<std::size_t> FileOffset(DWORD rva) const {
        for (WORD i = 0; i < sectionCount_; ++i) {
            const auto section = At<IMAGE_SECTION_HEADER>(sections_ + i * sizeof(IMAGE_SECTION_HEADER));
            if (!section) return std::nullopt;
            const DWORD size = std::max(section->Misc.VirtualSize, section->SizeOfRawData);
            if (rva >= section->VirtualAddress && rva - section->VirtualAddress < size)
                return section->PointerToRawData + (rva - section->VirtualAddress);
        }
        return std::nullopt;
    }

    // The string ends at the first null byte. A string that runs to the end of the file with no
    // null counts as unreadable.
    std::optional<std::string> Text(DWORD rva) const {
        const auto offset = FileOffset(rva);
        if (!offset) return std::nullopt;
        std::string text;
        for (std::size_t at = *offset; at < bytes_.size(); ++at) {
            if (bytes_[at] == '\0') return text;
            text += static_cast<char>(bytes_[at]);
        }
        return std::nullopt;
    }

    static std::string Lower(std::string text) {
        // The cast to unsigned char matters because std::tolower is undefined for negative values
        // other than EOF.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    std::vector<unsigned char> bytes_;
    // Read sets these two fields. Before Read, FileOffset sees no sections and finds nothing.
    std::size_t sections_ = 0;
    WORD sectionCount_ = 0;
};

// The system libraries of Windows 7 the program may link to (no API sets, no shcore).
const std::set<std::string> Windows7Dlls = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll",
    "imm32.dll",    "kernel32.dll", "msvcrt.dll",   "ole32.dll",  "oleaut32.dll",
    "psapi.dll",    "shell32.dll",  "shlwapi.dll",  "user32.dll", "uxtheme.dll",
};

// Well-known functions of these libraries that came with Windows 8 or later.
const std::set<std::string> NewerThanWindows7 = {
    // user32 and shcore: per-monitor resolution (8.1 and 10), pointer input (8)
    "AdjustWindowRectExForDpi",
    "GetDpiForSystem",
    "GetDpiForWindow",
    "GetSystemMetricsForDpi",
    "SystemParametersInfoForDpi",
    "SetThreadDpiAwarenessContext",
    "GetThreadDpiAwarenessContext",
    "SetProcessDpiAwarenessContext",
    "GetWindowDpiAwarenessContext",
    "GetAwarenessFromDpiAwarenessContext",
    "AreDpiAwarenessContextsEqual",
    "EnableNonClientDpiScaling",
    "GetDpiForMonitor",
    "SetProcessDpiAwareness",
    "GetProcessDpiAwareness",
    "LogicalToPhysicalPointForPerMonitorDPI",
    "PhysicalToLogicalPointForPerMonitorDPI",
    "EnableMouseInPointer",
    "GetPointerInfo",
    "GetPointerType",
    "GetDisplayAutoRotationPreferences",
    // kernel32 (8 and 10)
    "GetSystemTimePreciseAsFileTime",
    "CreateFile2",
    "CopyFile2",
    "GetCurrentThreadStackLimits",
    "GetOverlappedResultEx",
    "PrefetchVirtualMemory",
    "SetDefaultDllDirectories",
    "AddDllDirectory",
    "RemoveDllDirectory",
    "SetThreadDescription",
    "GetThreadDescription",
    "WaitOnAddress",
    "WakeByAddressSingle",
    "WakeByAddressAll",
    "SetThreadInformation",
    "GetProcessInformation",
    // dwmapi (8)
    "DwmRenderGesture",
    "DwmShowContact",
};

TEST(ImportsTest, TheProgramImportsNothingWindows7Lacks) {
    const auto imports = ImportTable(VosktelExePath()).Read();
    ASSERT_TRUE(imports.has_value()) << "not a readable 64-bit exe";
    // Finding CreateWindowExW in user32 shows the parse reached real imports, so an empty result
    // below cannot come from a table read wrongly.
    const auto createWindow = std::find_if(imports->begin(), imports->end(), [](const Import& import) {
        return import.dll == "user32.dll" && import.function == "CreateWindowExW";
    });
    ASSERT_NE(createWindow, imports->end()) << "the table read is the program's";

    std::set<std::string> refused;
    for (const Import& import : *imports) {
        // An offending DLL is recorded by its name and an offending function as "dll!function".
        // Functions are matched by name whatever DLL they come from. Expecting an empty set makes
        // a failure print every offender.
        if (!Windows7Dlls.contains(import.dll)) refused.insert(import.dll);
        if (NewerThanWindows7.contains(import.function)) refused.insert(import.dll + "!" + import.function);
    }
    EXPECT_EQ(refused, std::set<std::string>{});
}

}  // namespace
}  // namespace e2e

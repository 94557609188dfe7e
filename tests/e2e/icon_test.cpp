// The program's icon: in the exe's resources at every size the shell asks for, and on the tool window's class.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

#include "app/ToolWindowLayout.h"
#include "harness/Paths.h"
#include "platform/win32/ToolWindow.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

using vosktel::win32::UniqueIcon;
using vosktel::win32::UniqueLibrary;
using UniqueBitmap = vosktel::win32::Unique<vosktel::win32::HandleTraits<HBITMAP, vosktel::win32::DeleteGdiObject>>;

// One entry of an icon group resource as the resource compiler writes it (packed, 14 bytes).
struct GroupIconEntry {
    // The width and height are ints, so the value 256, which the group stores as a 0 byte, fits.
    int width;
    int height;
    int bitCount;
    // The id of the RT_ICON resource that holds this image's bits.
    WORD iconId;
};

// The exe, loaded for its resources only.
class IconTest : public ::testing::Test {
protected:
    // Loading as a data file and image resource maps only the exe's resources, so none of its code
    // runs. The ASSERT in SetUp stops the test before any resource lookup.
    void SetUp() override {
        exe_.reset(LoadLibraryExW(VosktelExePath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        ASSERT_TRUE(exe_) << "error " << GetLastError();
    }

    // The first icon group of the exe: the one that Explorer shows.
    LPCWSTR FirstIconGroup() const {
        // The callback stores the first name and returns FALSE, which ends the enumeration at that
        // point. The name stays valid while exe_ is loaded, and it stays nullptr if the exe has no
        // icon group.
        LPCWSTR first = nullptr;
        EnumResourceNamesW(
            exe_.get(), RT_GROUP_ICON,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR context) -> BOOL {
                *reinterpret_cast<LPCWSTR*>(context) = name;
                return FALSE;
            },
            reinterpret_cast<LONG_PTR>(&first));
        return first;
    }

    std::vector<GroupIconEntry> GroupEntries(LPCWSTR group) const {
        // The group is a 6-byte header, with the entry count at offset 4, followed by 14-byte
        // entries: width at byte 0, height at byte 1, bit count at offset 6, icon id at offset 12.
        // memcpy reads these WORDs at any alignment.
        const HRSRC found = FindResourceW(exe_.get(), group, RT_GROUP_ICON);
        if (found == nullptr) return {};
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(exe_.get(), found)));
        const DWORD size = SizeofResource(exe_.get(), found);
        constexpr std::size_t HeaderSize = 6, EntrySize = 14;
        // A group that cannot be loaded, or is shorter than its header, gives no entries.
        if (bytes == nullptr || size < HeaderSize) return {};
        WORD count = 0;
        std::memcpy(&count, bytes + 4, sizeof count);
        std::vector<GroupIconEntry> entries;
        // The loop is bounded both by the count and by the resource size. For example, a size of
        // 48 (6 + 3·14) with a count of 5 yields 3 entries.
        for (WORD i = 0; i < count && HeaderSize + (i + 1) * EntrySize <= size; ++i) {
            const BYTE* entry = bytes + HeaderSize + i * EntrySize;
            WORD bitCount = 0, id = 0;
            std::memcpy(&bitCount, entry + 6, sizeof bitCount);
            std::memcpy(&id, entry + 12, sizeof id);
            // A width or height of 0 stands for 256.
            entries.push_back({entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1], bitCount, id});
        }
        return entries;
    }

    UniqueLibrary exe_;
};

// The sizes are collected in a set, so a repeated size counts once. Each entry must be square,
// 32-bit and backed by an RT_ICON resource.
TEST_F(IconTest, ExeCarriesOneIconGroupWithEverySizeTheShellUses) {
    const LPCWSTR group = FirstIconGroup();
    ASSERT_NE(group, nullptr) << "no icon group in the exe";
    std::set<int> sizes;
    for (const GroupIconEntry& entry : GroupEntries(group)) {
        SCOPED_TRACE(entry.width);
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bitCount, 32);
        EXPECT_NE(FindResourceW(exe_.get(), MAKEINTRESOURCEW(entry.iconId), RT_ICON), nullptr);
        sizes.insert(entry.width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 48, 256}));
}

TEST_F(IconTest, EachSizeLoadsAsAnIconOfThatSize) {
    const LPCWSTR group = FirstIconGroup();
    ASSERT_NE(group, nullptr);
    for (int size : {16, 20, 24, 32, 48, 256}) {
        SCOPED_TRACE(size);
        // The icon is loaded from the group by name at the requested size. The check below
        // requires a colour bitmap of exactly size × size pixels.
        UniqueIcon icon(static_cast<HICON>(LoadImageW(exe_.get(), group, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
        ASSERT_TRUE(icon);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon.get(), &info));
        // GetIconInfo hands the caller new colour and mask bitmaps to delete, and these wrappers
        // delete both when each row ends.
        const UniqueBitmap colour(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        ASSERT_NE(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap), 0);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);
    }
}

// The tool window made in this process from the exe's resources: Wine answers GetClassLongPtrW
// for icons only within the process that registered the class.
TEST_F(IconTest, ToolWindowClassCarriesTheProgramsIconAtBothSystemSizes) {
    {
        // The window lives in this inner block so that it is destroyed before the class is
        // unregistered; UnregisterClassW fails while windows of the class exist.
        vosktel::win32::ToolWindow tool(exe_.get());
        tool.Create({[](vosktel::platform::Control) {}, [] {}});
        const auto large = reinterpret_cast<HICON>(GetClassLongPtrW(tool.Window(), GCLP_HICON));
        const auto small = reinterpret_cast<HICON>(GetClassLongPtrW(tool.Window(), GCLP_HICONSM));
        // The large icon must differ from the stock application icon, which is what a class
        // without its own icon would give.
        EXPECT_NE(large, LoadIconW(nullptr, IDI_APPLICATION));
        const struct {
            const char* name;
            HICON icon;
            int size;
        } rows[] = {{"large", large, GetSystemMetrics(SM_CXICON)}, {"small", small, GetSystemMetrics(SM_CXSMICON)}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(row.icon, &info));
            const UniqueBitmap colour(info.hbmColor), mask(info.hbmMask);
            BITMAP bitmap{};
            ASSERT_NE(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap), 0);
            EXPECT_EQ(bitmap.bmWidth, row.size);
        }
    }
    // The class is unregistered so that later tests in this process can register it again.
    UnregisterClassW(vosktel::app::ToolWindowClass.data(), exe_.get());
}

}  // namespace
}  // namespace e2e

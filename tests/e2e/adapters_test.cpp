/*
 * End-to-end checks of the Win32 adapters against the real system. They cover the settings-file
 * adapter on new, foreign, locked and unreachable files, and file existence for many shapes of
 * path. They also cover window lookup and tree walking, topmost on and off, the module and process
 * behind a window, and keyboard snapshots while another thread's window is in front. Each settings
 * test gets its own temporary folder through the fixture. Test windows come from one locally
 * registered class with the default procedure and are destroyed by their owners at scope exit.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "harness/SimHostStart.h"
#include "harness/TempFolder.h"
#include "harness/Wait.h"
#include "platform/win32/FilesAdapter.h"
#include "platform/win32/KeyboardAdapter.h"
#include "platform/win32/ProcessesAdapter.h"
#include "platform/win32/ProfileAdapter.h"
#include "platform/win32/Unique.h"
#include "platform/win32/WindowHandles.h"
#include "platform/win32/WindowsAdapter.h"

namespace {

using namespace vosktel;
using namespace std::chrono_literals;

// A path with Japanese folder names and spaces, used to check that non-ASCII text survives a round
// trip through the settings file.
const std::wstring JapanesePath = L"C:\\図面ツール\\ブリックスキャド V24\\bricscad.exe";

// Reads the whole file as raw bytes, so the tests can look at its encoding mark rather than at its
// text.
std::vector<unsigned char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProfileAdapterTest : public ::testing::Test {
protected:
    // The fallback "(none)" tells a missing value apart from an empty one, and the default
    // capacity of 2048 matches the cut tested below.
    std::wstring Read(const std::wstring& section, const std::wstring& key, std::size_t capacity = 2048) {
        return profile.Read(file, section, key, L"(none)", capacity);
    }

    e2e::TempFolder folder;
    std::wstring file = (folder / L"Vosktel,ini").wstring();
    win32::ProfileAdapter profile;
};

// Left is written twice, so the second value, 640, must replace the first.
TEST_F(ProfileAdapterTest, JapaneseTextSurvivesInANewFileAndOtherSectionsStay) {
    ASSERT_TRUE(profile.Write(file, L"Other", L"Keep", L"まだある"));
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"Left", L"-8"));
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"AppFullName", JapanesePath));
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"Left", L"640"));

    // A fresh adapter reads the values back, so nothing can come from state kept in the writing
    // one.
    win32::ProfileAdapter afterRestart;
    EXPECT_EQ(afterRestart.Read(file, L"DAZUZ", L"AppFullName", L"", 2048), JapanesePath);
    // Section and key names match regardless of case: the lower-case dazuz and left find the value
    // written under DAZUZ and Left.
    EXPECT_EQ(afterRestart.Read(file, L"dazuz", L"left", L"", 2048), L"640");
    EXPECT_EQ(afterRestart.Read(file, L"Other", L"Keep", L"", 2048), L"まだある");
    const auto bytes = FileBytes(std::filesystem::path(file));
    ASSERT_GE(bytes.size(), 2u);
    // The bytes FF FE are the UTF-16 little-endian byte order mark, so a file the adapter creates
    // is written as UTF-16.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
}

TEST_F(ProfileAdapterTest, AnsiFileOfAnotherProgramIsReadAndWrittenInPlace) {
    {
        // Plain single-byte text with no byte order mark, closed at the end of the block before
        // the adapter touches it.
        std::ofstream out(std::filesystem::path(file), std::ios::binary);
        out << "[Mine]\r\nColour=blue\r\n[DAZUZ]\r\nTop=12\r\n";
    }
    // Adding a key to a section that already exists must leave its other keys and the other
    // sections readable.
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"Shift", L"0"));
    EXPECT_EQ(Read(L"DAZUZ", L"Top"), L"12");
    EXPECT_EQ(Read(L"DAZUZ", L"Shift"), L"0");
    EXPECT_EQ(Read(L"Mine", L"Colour"), L"blue");
    const auto bytes = FileBytes(std::filesystem::path(file));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], '[') << "the other program's file keeps its encoding";
}

TEST_F(ProfileAdapterTest, MissingFileSectionOrKeyGivesTheFallback) {
    // No write has happened yet, so the file does not exist and the fallback comes back.
    EXPECT_EQ(Read(L"DAZUZ", L"Left"), L"(none)");
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"Left", L"1"));
    EXPECT_EQ(Read(L"DAZUZ", L"Top"), L"(none)");
    EXPECT_EQ(Read(L"Elsewhere", L"Left"), L"(none)");
}

TEST_F(ProfileAdapterTest, LongValueIsCutToTheBuffer) {
    const std::wstring path(3000, L'x');
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"AppFullName", path));
    // 3000 characters are written and read through a buffer of 2048: 2047 come back, with one
    // place going to the terminating null.
    EXPECT_EQ(Read(L"DAZUZ", L"AppFullName"), path.substr(0, 2047));
}

TEST_F(ProfileAdapterTest, WriteToALockedFileIsRefused) {
    ASSERT_TRUE(profile.Write(file, L"DAZUZ", L"Left", L"1"));
    {
        // Share mode 0 makes every other open of the file fail until this handle closes at the end
        // of the block.
        win32::UniqueFile lock(
            CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(lock);
        EXPECT_FALSE(profile.Write(file, L"DAZUZ", L"Left", L"2"));
    }
    // The refused write left the old value, and once the lock is gone writing works again.
    EXPECT_EQ(Read(L"DAZUZ", L"Left"), L"1");
    EXPECT_TRUE(profile.Write(file, L"DAZUZ", L"Left", L"3"));
    EXPECT_EQ(Read(L"DAZUZ", L"Left"), L"3");
}

TEST_F(ProfileAdapterTest, WriteIntoAMissingFolderIsRefusedAndLeavesNothing) {
    const std::wstring nowhere = (folder / L"missing" / L"Vosktel,ini").wstring();
    EXPECT_FALSE(profile.Write(nowhere, L"DAZUZ", L"Left", L"1"));
    // A failed write must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder / L"missing"));
}

TEST(FilesAdapterTest, FileExists) {
    e2e::TempFolder folder;
    const auto file = folder / L"bricscad.exe";
    // The temporary stream writes one byte and closes at the end of the statement, so the file
    // exists before the checks run.
    std::ofstream(file) << "x";
    std::filesystem::create_directory(folder / L"BricsCAD V24");
    struct Row {
        const char* name;
        std::wstring path;
        bool exists;
    };
    // Only the existing plain file counts. Folders, trailing backslashes, wildcards, missing parts
    // and the empty path all give false.
    const Row rows[] = {
        {"file", file.wstring(), true},
        {"Japanese folder", (folder / L"図面").wstring(), false},
        {"folder", (folder / L"BricsCAD V24").wstring(), false},
        {"folder with a trailing backslash", (folder / L"BricsCAD V24").wstring() + L"\\", false},
        {"file with a trailing backslash", file.wstring() + L"\\", false},
        {"missing file", (folder / L"acad.exe").wstring(), false},
        {"missing folder on the way", (folder / L"nowhere" / L"bricscad.exe").wstring(), false},
        {"wildcard that matches the file", (folder / L"*.exe").wstring(), false},
        {"empty path", L"", false},
    };
    win32::FilesAdapter files;
    for (const Row& row : rows) {
        // Names the row in any failure message of the loop body.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(files.FileExists(row.path), row.exists);
    }
}

TEST(FilesAdapterTest, FileHeldOpenWithoutSharingStillExists) {
    e2e::TempFolder folder;
    const std::wstring file = (folder / L"drawing.dwg").wstring();
    // CREATE_NEW with share mode 0 keeps the file open exclusively for the rest of the test, so no
    // one else can open it.
    win32::UniqueFile held(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    ASSERT_TRUE(held);
    // The file must still be reported as existing even though no other open of it can succeed.
    EXPECT_TRUE(win32::FilesAdapter().FileExists(file));
}

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

win32::UniqueWindow MakeWindow(const wchar_t* title, HWND parent = nullptr, DWORD style = WS_OVERLAPPEDWINDOW) {
    // The class is registered once per process: the static's initializer runs on the first call
    // only, and later calls reuse its result.
    static const ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = PlainWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"AdaptersTestWindow";
        return RegisterClassW(&wc);
    }();
    (void)atom;
    // With a parent, the window is a visible child and the style argument is ignored; without one,
    // the given style applies. The returned owner destroys the window.
    return win32::UniqueWindow(CreateWindowExW(0, L"AdaptersTestWindow", title,
                                               parent ? (WS_CHILD | WS_VISIBLE) : style, 0, 0, 100, 100, parent,
                                               nullptr, GetModuleHandleW(nullptr), nullptr));
}

TEST(WindowsAdapterTest, ChildLookupAndTreeWalk) {
    auto main = MakeWindow(L"main");
    auto command = MakeWindow(L"コマンドライン", main.get());
    auto inner = MakeWindow(L"inner", command.get());
    auto first = MakeWindow(L"first", inner.get());
    auto second = MakeWindow(L"second", inner.get());  // created last: on top of the Z order
    win32::WindowsAdapter windows;
    // The adapter works only in platform handles, so the top window's HWND is converted once here.
    const auto h = win32::FromHwnd(main.get());

    EXPECT_EQ(windows.FindChildByTitle(h, L"コマンドライン"), win32::FromHwnd(command.get()));
    EXPECT_EQ(windows.FindChildByTitle(h, L"inner"), 0u) << "only direct children are searched";
    // Child gives the first of inner's two children in Z order, and Next from that child reaches
    // the other one.
    const auto top = windows.Step(win32::FromHwnd(inner.get()), platform::WindowStep::Child);
    EXPECT_NE(top, 0u);
    EXPECT_NE(windows.Step(top, platform::WindowStep::Next), 0u);
    // Handle 0 gives 0 for both Step and Parent instead of reaching the system.
    EXPECT_EQ(windows.Step(0, platform::WindowStep::Child), 0u);
    EXPECT_EQ(windows.Parent(win32::FromHwnd(command.get())), h);
    EXPECT_EQ(windows.Parent(0), 0u);
    EXPECT_TRUE(windows.IsWindow(h));
    EXPECT_FALSE(windows.IsWindow(0));
}

TEST(WindowsAdapterTest, TopmostOnAndOff) {
    auto window = MakeWindow(L"stack");
    win32::WindowsAdapter windows;
    windows.SetTopmost(win32::FromHwnd(window.get()), true);
    // Reads back the WS_EX_TOPMOST bit of the extended style after each change.
    EXPECT_NE(GetWindowLongPtrW(window.get(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    windows.SetTopmost(win32::FromHwnd(window.get()), false);
    EXPECT_EQ(GetWindowLongPtrW(window.get(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST(ProcessesAdapterTest, ModuleOfAWindowClass) {
    auto window = MakeWindow(L"own");
    wchar_t own[MAX_PATH + 1]{};
    GetModuleFileNameW(nullptr, own, MAX_PATH + 1);
    win32::ProcessesAdapter processes;
    // The module that registered the test's window class is this executable. The two paths are
    // compared without regard to case.
    EXPECT_EQ(_wcsicmp(processes.WindowClassModulePath(win32::FromHwnd(window.get())).c_str(), own), 0);
    EXPECT_EQ(processes.WindowClassModulePath(0), L"");
    // release keeps the handle value after the owner lets go, so destroying the window by hand
    // leaves the handle of a window that no longer exists.
    const HWND gone = MakeWindow(L"gone").release();
    DestroyWindow(gone);
    EXPECT_EQ(processes.WindowClassModulePath(win32::FromHwnd(gone)), L"");
}

// Wine gives every process an elevated token, so the host's process and the test's own both
// count as elevated there; a window that is gone has no process.
TEST(ProcessesAdapterTest, ProcessAndElevationOfAWindow) {
    e2e::TempFolder folder;
    const auto host = e2e::StartSimHostWithRetry(folder.Path());
    auto own = MakeWindow(L"own");
    win32::ProcessesAdapter processes;

    // The process found from the host's main window must be the one the start reported.
    const platform::ProcessId hostProcess = processes.WindowProcess(win32::FromHwnd(host->MainWindow()));
    EXPECT_EQ(hostProcess, host->ProcessId());
    EXPECT_EQ(processes.WindowProcess(win32::FromHwnd(own.get())), GetCurrentProcessId());
    EXPECT_TRUE(processes.IsElevated(hostProcess));
    EXPECT_TRUE(processes.OwnProcessIsElevated());

    const HWND gone = MakeWindow(L"gone").release();
    DestroyWindow(gone);
    // A destroyed window and handle 0 both give process 0.
    EXPECT_EQ(processes.WindowProcess(win32::FromHwnd(gone)), 0u);
    EXPECT_EQ(processes.WindowProcess(0), 0u);
}

// The tool samples the keyboard from its own thread while another program's window is in
// front; the snapshot must see keys typed there, as GetKeyState does.
TEST(KeyboardAdapterTest, SnapshotSeesKeysTypedIntoAnotherThreadsWindow) {
    HWND front = nullptr;
    // A manual-reset event, at first unset, that the other thread sets once its window is made
    // foreground and its thread id is stored.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD frontThread = 0;
    std::thread other([&] {
        auto window = MakeWindow(L"front", nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        front = window.get();
        SetForegroundWindow(front);
        // Stored before SetEvent, so the main thread reads the id only after the wait on ready.
        frontThread = GetCurrentThreadId();
        SetEvent(ready);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    });
    // Waits up to 5 s for the window; the foreground check below then waits up to 3 s more.
    WaitForSingleObject(ready, 5000);
    ASSERT_TRUE(e2e::WaitUntil([&] { return GetForegroundWindow() == front; }, 3s));

    win32::KeyboardAdapter keyboard;
    // Before any injection, Shift reads up.
    EXPECT_FALSE(keyboard.Snapshot().IsDown(VK_SHIFT));
    // The second argument false presses the key and true lets it go, as the assertions that follow
    // show.
    keyboard.InjectKey(VK_SHIFT, false);
    keyboard.InjectKey('A', false);
    // Injected keys reach the key state only once they are processed, so the check polls for up to
    // 2 s.
    EXPECT_TRUE(e2e::WaitUntil([&] { return keyboard.Snapshot().IsDown(VK_SHIFT); }, 2s));
    EXPECT_TRUE(keyboard.Snapshot().IsDown('A'));
    keyboard.InjectKey('A', true);
    keyboard.InjectKey(VK_SHIFT, true);
    EXPECT_TRUE(e2e::WaitUntil([&] { return !keyboard.Snapshot().IsDown(VK_SHIFT); }, 2s));
    EXPECT_FALSE(keyboard.Snapshot().IsDown('A'));

    // WM_QUIT makes GetMessageW return 0 and ends the loop. The window's owner then destroys the
    // window as the thread function returns, and join can complete.
    PostThreadMessageW(frontThread, WM_QUIT, 0, 0);
    other.join();
    // The event is a raw handle, so it is closed by hand.
    CloseHandle(ready);
}

}  // namespace

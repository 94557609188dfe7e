// The host link over the real COM adapter, against the simulated host in another process.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "harness/ComApartment.h"
#include "harness/SimHost.h"
#include "harness/TempFolder.h"
#include "host/HostLink.h"
#include "platform/Error.h"
#include "platform/win32/ComAutomation.h"

namespace {

using namespace e2e;
using vosktel::host::HostLink;
using vosktel::platform::Arg;
using vosktel::platform::AutoObject;
using vosktel::platform::AutoObjectPtr;
using vosktel::platform::PlatformError;
using vosktel::platform::WindowHandle;
using vosktel::platform::WindowStep;

// The codes the tests expect, held as signed 32-bit values so they compare directly with
// PlatformError::code(). The cast keeps the bit pattern, so 0x80010001u becomes a negative
// std::int32_t.
constexpr std::int32_t CallRejected = static_cast<std::int32_t>(0x80010001u);
constexpr std::int32_t UnknownName = static_cast<std::int32_t>(0x80020006u);
constexpr std::int32_t BadIndex = static_cast<std::int32_t>(0x8002000Bu);
constexpr std::int32_t ClassString = static_cast<std::int32_t>(0x800401F3u);
constexpr std::int32_t Unavailable = static_cast<std::int32_t>(0x800401E3u);

// FindWindowW and friends, enough for the host link.
class User32Lookup final : public vosktel::platform::WindowLookup {
public:
    // The class name is copied into a std::wstring because a string_view need not end in a null.
    // The title is left null, so any window of that class matches.
    WindowHandle FindTopLevel(std::wstring_view className) override {
        return Handle(FindWindowW(std::wstring(className).c_str(), nullptr));
    }
    WindowHandle FindChildByTitle(WindowHandle parent, std::wstring_view title) override {
        // FindWindowExW with a null child-after and a null class gives the first direct child of
        // parent whose title equals title; grandchildren are not searched.
        return Handle(FindWindowExW(Window(parent), nullptr, nullptr, std::wstring(title).c_str()));
    }
    // A null handle gives 0 without calling GetWindow. The step's value is passed through
    // unchanged as GetWindow's command, so WindowStep's values have to match the GW_ constants.
    WindowHandle Step(WindowHandle window, WindowStep step) override {
        return window ? Handle(GetWindow(Window(window), static_cast<UINT>(step))) : 0;
    }
    WindowHandle Foreground() override { return Handle(GetForegroundWindow()); }
    WindowHandle Parent(WindowHandle window) override { return Handle(GetParent(Window(window))); }
    bool IsWindow(WindowHandle window) override { return ::IsWindow(Window(window)) != FALSE; }

private:
    // Both conversions are plain reinterpret_casts, so a null HWND becomes the WindowHandle 0 and
    // back. WindowHandle must be wide enough to hold a pointer.
    static WindowHandle Handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }
    static HWND Window(WindowHandle window) { return reinterpret_cast<HWND>(window); }
};

// Three drawings with the first one current. The export test expects a Count of 4 from selecting
// in b.dwg, the same number as that drawing's third field. The prefix keeps its quotes and
// semicolon, and the first test checks that it comes back unchanged.
SimHostConfig ThreeDrawings() {
    SimHostConfig config;
    config.fullName = L"D:\\CAD\\BricsCAD V24 en_US\\bricscad.exe";
    config.acadPrefix = L"C:\\Users\\cad\\Support;\"D:\\CAD\\BricsCAD V24 en_US\\Fonts\"";
    config.drawings = {{L"b.dwg", L"C:\\work\\b.dwg", 4}, {L"A.dwg", L"C:\\work\\A.dwg", 7}, {L"c.dwg", L"", 0}};
    config.current = 0;
    return config;
}

// The arguments are viewed as a span over the initializer_list. Its storage lasts only until the
// end of the full expression, so the span is used only inside this one Read call.
AutoObjectPtr ReadObject(AutoObject& object, std::wstring_view member, std::initializer_list<Arg> args = {}) {
    return object.Read(member, std::span<const Arg>(args.begin(), args.size())).TakeObject();
}

std::wstring ReadText(AutoObject& object, std::wstring_view member, std::initializer_list<Arg> args = {}) {
    return object.Read(member, std::span<const Arg>(args.begin(), args.size())).AsText();
}

// The file is read in binary mode so the test's "\n" endings compare exactly. A missing file
// yields an empty string, which then fails the comparison.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Members are built in declaration order and destroyed in reverse. The apartment comes first and
// goes last, so every COM object in automation_, link_ and host_ is released while the apartment
// still exists. link_ keeps references to automation_ and windows_, which are declared before it.
class HostLinkTest : public ::testing::Test {
protected:
    // make_unique builds the new SimHost before the old one is released. That is why the
    // table-driven tests call host_.reset() before Start, so two hosts never run at once.
    SimHost& Start(const SimHostConfig& config = ThreeDrawings()) {
        host_ = std::make_unique<SimHost>(folder_.Path(), config);
        return *host_;
    }

    ComApartment apartment_;
    TempFolder folder_;
    vosktel::win32::ComAutomation automation_;
    User32Lookup windows_;
    HostLink link_{automation_, windows_};
    std::unique_ptr<SimHost> host_;
};

TEST_F(HostLinkTest, ApplicationMembersAnswerFromTheRunningHost) {
    const SimHostConfig config = ThreeDrawings();
    SimHost& host = Start(config);

    EXPECT_TRUE(link_.IsHostRunning());
    EXPECT_EQ(link_.FindHostMainWindow(), reinterpret_cast<WindowHandle>(host.MainWindow()));
    const AutoObjectPtr app = link_.GetHostApplication();
    EXPECT_EQ(ReadText(*app, L"FullName"), config.fullName);
    // The HWND property comes back as a number and is compared, as unsigned 64-bit, with the
    // address value of the host's real main window.
    EXPECT_EQ(static_cast<std::uint64_t>(app->Read(L"HWND").AsInteger()),
              reinterpret_cast<std::uintptr_t>(host.MainWindow()));

    const AutoObjectPtr drawing = ReadObject(*app, L"ActiveDocument");
    EXPECT_EQ(ReadText(*drawing, L"Name"), L"b.dwg");
    EXPECT_EQ(ReadText(*drawing, L"FullName"), L"C:\\work\\b.dwg");
    const Arg name[] = {Arg::Text(L"ACADPREFIX")};
    EXPECT_EQ(drawing->Call(L"GetVariable", name).AsText(), config.acadPrefix);
    // The host logs each call with its invoke flags and its typed arguments. This shows that the
    // name arrived as a BSTR.
    EXPECT_TRUE(host.WaitForLog(L"call Document.GetVariable [METHOD] (VT_BSTR \"ACADPREFIX\")"));

    // GetAcadState is read anew on each line. After "busy", the second read sees IsQuiescent
    // false, which shows the link keeps no state from the first read.
    EXPECT_TRUE(ReadObject(*app, L"GetAcadState")->Read(L"IsQuiescent").AsBool());
    ASSERT_TRUE(host.Send(L"busy"));
    EXPECT_FALSE(ReadObject(*app, L"GetAcadState")->Read(L"IsQuiescent").AsBool());
}

TEST_F(HostLinkTest, HwndNumberArrivesWhole) {
    SimHostConfig config = ThreeDrawings();
    // The value sets bits above the low 32, so the check fails if the number is cut to 32 bits
    // anywhere between the host and AsInteger.
    config.hwnd = L"0x0123456789ABCDEF";
    Start(config);
    EXPECT_EQ(link_.GetHostApplication()->Read(L"HWND").AsInteger(), 0x0123456789ABCDEF);
}

TEST_F(HostLinkTest, DocumentsItemGivesTheDrawingAtEachPlace) {
    SimHost& host = Start();
    const AutoObjectPtr documents = ReadObject(*link_.GetHostApplication(), L"Documents");

    // Item is indexed from 0 here: Item(0) is b.dwg and Item(2) is c.dwg. Item(3) is one past the
    // end and must throw BadIndex.
    ASSERT_EQ(documents->Read(L"Count").AsInteger(), 3);
    const std::wstring names[] = {L"b.dwg", L"A.dwg", L"c.dwg"};
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ReadText(*ReadObject(*documents, L"Item", {Arg::Int(i)}), L"Name"), names[i]);
    }
    // The log shows that Item is invoked with both the METHOD and PROPERTYGET flags set.
    EXPECT_TRUE(host.WaitForLog(L"call Documents.Item [METHOD|PROPERTYGET] (VT_I4 2)"));
    try {
        ReadObject(*documents, L"Item", {Arg::Int(3)});
        ADD_FAILURE() << "Item(3) of three drawings succeeded";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code(), BadIndex);
    }
}

TEST_F(HostLinkTest, ActivateMakesTheDrawingCurrent) {
    SimHost& host = Start();
    const AutoObjectPtr app = link_.GetHostApplication();
    const AutoObjectPtr documents = ReadObject(*app, L"Documents");

    // Activating Item(2) makes c.dwg, whose path is empty, the drawing that ActiveDocument returns
    // afterwards.
    ReadObject(*documents, L"Item", {Arg::Int(2)})->Call(L"Activate");

    EXPECT_EQ(ReadText(*ReadObject(*app, L"ActiveDocument"), L"Name"), L"c.dwg");
    EXPECT_TRUE(host.WaitForLog(L"call Document.Activate [METHOD] ()"));
}

TEST_F(HostLinkTest, ExportCallsPassTheirArgumentForms) {
    SimHost& host = Start();
    const auto target = (folder_ / L"plan_wblock1.dwg").wstring();
    {
        const AutoObjectPtr drawing = ReadObject(*link_.GetHostApplication(), L"ActiveDocument");
        const AutoObjectPtr set = ReadObject(*drawing, L"ActiveSelectionSet");
        // Select gets one integer followed by four Missing arguments. The log checked below shows
        // how the missing ones reach the host: as VT_ERROR values.
        set->Call(L"Clear");
        const Arg select[] = {Arg::Int(5), Arg::Missing(), Arg::Missing(), Arg::Missing(), Arg::Missing()};
        set->Call(L"Select", select);
        ASSERT_EQ(set->Read(L"Count").AsInteger(), 4);
        // The true flags pass both arguments by reference, and the host logs them as
        // VT_BYREF|VT_BSTR and VT_BYREF|VT_DISPATCH.
        const Arg wblock[] = {Arg::Text(target, true), Arg::Object(*set, true)};
        drawing->Call(L"Wblock", wblock);
    }

    EXPECT_TRUE(
        host.WaitForLog(L"call SelectionSet.Select [METHOD] (VT_I4 5, VT_ERROR 0x80020004, "
                        L"VT_ERROR 0x80020004, VT_ERROR 0x80020004, VT_ERROR 0x80020004)"));
    EXPECT_TRUE(host.WaitForLog(L"call Document.Wblock [METHOD] (VT_BYREF|VT_BSTR \"" + target +
                                L"\", VT_BYREF|VT_DISPATCH SelectionSet[b.dwg])"));
    // The host writes the target file itself, recording the current drawing's path and the count
    // of selected objects (4).
    EXPECT_EQ(FileText(target), "simhost wblock\nsource=C:\\work\\b.dwg\nobjects=4\n");
}

// The host may write into by-reference arguments; what it writes belongs to the caller, who must
// release it: the object written back has to die on the host's side once the call is over.
TEST_F(HostLinkTest, ObjectsWrittenBackIntoArgumentsAreReleased) {
    SimHostConfig config = ThreeDrawings();
    config.writeBack = true;
    SimHost& host = Start(config);
    {
        const AutoObjectPtr drawing = ReadObject(*link_.GetHostApplication(), L"ActiveDocument");
        const AutoObjectPtr set = ReadObject(*drawing, L"ActiveSelectionSet");
        set->Call(L"Select", std::array{Arg::Int(5), Arg::Missing(), Arg::Missing(), Arg::Missing(), Arg::Missing()});
        drawing->Call(L"Wblock",
                      std::array{Arg::Text((folder_ / L"out.dwg").wstring(), true), Arg::Object(*set, true)});
        // The test waits for the host to finish Wblock before the block ends. Only then do drawing
        // and set go out of scope and get released.
        ASSERT_TRUE(host.WaitForLog(L"wblock "));
    }
    // One drawing object from ActiveDocument, one written back by Wblock.
    EXPECT_TRUE(WaitUntil([&] { return host.LinesContaining(L"drop Document[b.dwg]").size() == 2; }, 5s))
        << host.LinesContaining(L"drop ").size() << " objects dropped";
    // The selection set passed in by reference must be dropped as well once the block has released
    // it.
    EXPECT_TRUE(host.WaitForLog(L"drop SelectionSet[b.dwg]"));
}

TEST_F(HostLinkTest, UnregisteredProgIdRaisesOleError) {
    try {
        // The ProgID is registered nowhere, so the lookup has to fail with the class-string code.
        automation_.ClassIdFromProgId(L"Vosktel.NoSuchHost.Application");
        ADD_FAILURE() << "an unregistered ProgID gave a class id";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code(), ClassString);
        // The message is a prefix followed by the code in lowercase hex.
        EXPECT_EQ(error.message(), L"OLE エラー 800401f3");
    }
}

TEST_F(HostLinkTest, HostOutsideTheRunningObjectTableIsNotRunning) {
    struct Row {
        const char* name;
        bool startHost;
    } rows[] = {{"no host process", false}, {"host with its window, not registered", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // This ends the host left over from the previous row, so each row starts with nothing
        // running.
        host_.reset();
        if (row.startHost) {
            SimHostConfig config = ThreeDrawings();
            config.registerObject = false;
            Start(config);
        }
        // Both rows are "not running", even though the second one has a window. Running is judged
        // by the registered object, not by the window, which FindHostMainWindow still finds.
        EXPECT_FALSE(link_.IsHostRunning());
        EXPECT_EQ(link_.FindHostMainWindow() != 0, row.startHost);
        try {
            link_.GetHostApplication();
            ADD_FAILURE() << "got an application object";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.code(), Unavailable);
        }
    }
}

// A failure is set up in one of two ways: as a config line of the form "fail = member code", or as
// the command "fail member code" sent to the running host. An empty message means only the code is
// checked.
TEST_F(HostLinkTest, FailingMemberRaisesTheHostsCode) {
    struct Row {
        const char* name;
        std::vector<std::wstring> configLines;
        std::wstring command;  // sent while the host runs
        std::function<void(AutoObject& app)> call;
        std::int32_t code;
        std::wstring message;  // empty: not compared
    } rows[] = {
        {"call rejected, from the config",
         {L"fail = Application.FullName 0x80010001"},
         L"",
         [](AutoObject& app) { app.Read(L"FullName"); },
         CallRejected,
         L""},
        {"call rejected, told while running",
         {},
         L"fail Application.GetAcadState 0x80010001",
         [](AutoObject& app) { app.Read(L"GetAcadState"); },
         CallRejected,
         L""},
        {"host exception with its description",
         {L"fail = Document.Wblock 0x80004005 ディスクに書き込めません"},
         L"",
         [](AutoObject& app) {
             const AutoObjectPtr drawing = ReadObject(app, L"ActiveDocument");
             const AutoObjectPtr set = ReadObject(*drawing, L"ActiveSelectionSet");
             drawing->Call(L"Wblock", std::array{Arg::Text(L"C:\\x.dwg", true), Arg::Object(*set, true)});
         },
         static_cast<std::int32_t>(0x80004005u),
         L"ディスクに書き込めません"},
        {"member the object lacks", {}, L"", [](AutoObject& app) { app.Read(L"NoSuchMember"); }, UnknownName, L""},
        {"HWND absent", {L"hwnd = absent"}, L"", [](AutoObject& app) { app.Read(L"HWND"); }, UnknownName, L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SimHostConfig config = ThreeDrawings();
        config.extraLines = row.configLines;
        // Each row needs a fresh host, because its failures come from that host's config or
        // commands.
        host_.reset();
        SimHost& host = Start(config);
        if (!row.command.empty()) {
            ASSERT_TRUE(host.Send(row.command));
        }
        try {
            // The application object is fetched anew for each row, from the host process that this
            // row started.
            row.call(*link_.GetHostApplication());
            ADD_FAILURE() << "the call succeeded";
        } catch (const PlatformError& error) {
            // Both sides are compared as unsigned 32-bit values, so a mismatch prints as a
            // positive number rather than a negative one.
            EXPECT_EQ(static_cast<std::uint32_t>(error.code()), static_cast<std::uint32_t>(row.code));
            if (!row.message.empty()) {
                EXPECT_EQ(error.message(), row.message);
            }
        }
    }
}

}  // namespace

/*
 * Tests drive WblockExport::ExportCurrentDrawing against a fake platform whose log records every
 * automation, dialog, file and host-object call in order. ExportBench wires up a fake application,
 * drawing and selection set so that an unchanged run succeeds; single tests then change answers or
 * make one call fail. Each test compares the log, the messages shown and the references still
 * held. The expected flow is: connect to the running host, read the active drawing and its full
 * name, propose a name and ask for a target, and confirm only when the chosen file exists. Then it
 * selects into the set, writes with Wblock, clears the set again and releases set, drawing and
 * application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "commands/WblockExport.h"
#include "platform/Error.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using fake::FakeObject;
using Lines = std::vector<std::string>;

// Handler for host methods that only have to succeed; it returns an empty value.
platform::Value Nothing(std::span<const platform::Arg>) { return {}; }

struct ExportBench {
    fake::FakePlatform fakes;
    host::HostLink host{fakes.automation, fakes.windows};
    int launches = 0;
    // The launch callback counts calls and reports success. The command reaches it only when no
    // host instance is active (see HostNotRunningLaunchesItInstead).
    commands::WblockExport command{fakes.dialogs, fakes.files, host, [this] {
                                       ++launches;
                                       return true;
                                   }};
    // Each fake object logs its calls under its own name and counts live references, which
    // HostCalls and LiveReferences read back.
    std::shared_ptr<FakeObject> app = std::make_shared<FakeObject>("app", fakes.log);
    std::shared_ptr<FakeObject> doc = std::make_shared<FakeObject>("doc", fakes.log);
    std::shared_ptr<FakeObject> set = std::make_shared<FakeObject>("set", fakes.log);

    ExportBench() {
        fakes.automation.active = app;
        app->ReturnsObject(L"ActiveDocument", doc);
        doc->Returns(L"FullName", L"C:\\work\\plan.dwg");
        doc->ReturnsObject(L"ActiveSelectionSet", set);
        doc->On(L"Wblock", Nothing);
        set->On(L"Clear", Nothing);
        set->On(L"Select", Nothing);
        set->Returns(L"Count", std::int32_t{3});
        // The chosen file differs from the proposed name, so the log shows that FileExists and
        // Wblock receive the choice, not the proposal.
        fakes.dialogs.saveAnswer = L"D:\\out\\copy.dwg";
    }

    // Zero after a run means every reference the command took to the three host objects has been
    // released.
    int LiveReferences() const { return app->LiveReferences() + doc->LiveReferences() + set->LiveReferences(); }
    // Keeps only calls on the three host objects, dropping automation, dialog and file calls so
    // that flow rows compare host traffic alone.
    Lines HostCalls() const {
        Lines lines;
        for (const auto& line : fakes.log.Lines())
            if (line.starts_with("app.") || line.starts_with("doc.") || line.starts_with("set.")) lines.push_back(line);
        return lines;
    }
};

struct WblockExportTest : testing::Test, ExportBench {};

TEST_F(WblockExportTest, SuccessfulExportWritesEveryObjectToTheChosenFile) {
    command.ExportCurrentDrawing();
    // The class id is looked up twice, once for IsActive and once for GetActiveDispatch. Clear
    // runs both before Select and after Wblock.
    EXPECT_EQ(fakes.log.Lines(), (Lines{
                                     "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                     "automation.IsActive",
                                     "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                     "automation.GetActiveDispatch",
                                     "app.Read(ActiveDocument)",
                                     "doc.Read(FullName)",
                                     "dialogs.AskSaveFile(C:\\work, C:\\work\\plan_wblock1.dwg)",
                                     "files.FileExists(D:\\out\\copy.dwg)",
                                     "doc.Read(ActiveSelectionSet)",
                                     "set.Call(Clear)",
                                     "set.Call(Select, 5, <omitted>, <omitted>, <omitted>, <omitted>)",
                                     "set.Read(Count)",
                                     "doc.Call(Wblock, &\"D:\\out\\copy.dwg\", &set)",
                                     "set.Call(Clear)",
                                     "set.Release",
                                     "doc.Release",
                                     "app.Release",
                                 }))
        << fakes.log.Dump();
    // No reference is left over, and a running host means the launch callback is never used.
    EXPECT_EQ(LiveReferences(), 0);
    EXPECT_EQ(launches, 0);
}

struct FlowRow {
    const char* name;
    std::optional<std::wstring> saveAnswer;
    bool targetExists;
    // These are the answers the confirm box gives, in order. An empty deque stands for the box
    // being closed without an answer, which the rows expect to act like "no".
    std::deque<bool> confirmAnswers;
    // With a count of 0 the "empty drawing" row expects no Wblock call and no message.
    std::int32_t count;
    bool asked;
    Lines hostCalls;
};

// The host traffic when the user backs out: only the drawing and its full name are read before
// both are released.
const Lines untouched{"app.Read(ActiveDocument)", "doc.Read(FullName)", "doc.Release", "app.Release"};
// The full write path, with Wblock given the proposed name because the flow rows answer the dialog
// with it.
const Lines written{"app.Read(ActiveDocument)",
                    "doc.Read(FullName)",
                    "doc.Read(ActiveSelectionSet)",
                    "set.Call(Clear)",
                    "set.Call(Select, 5, <omitted>, <omitted>, <omitted>, <omitted>)",
                    "set.Read(Count)",
                    "doc.Call(Wblock, &\"C:\\work\\plan_wblock1.dwg\", &set)",
                    "set.Call(Clear)",
                    "set.Release",
                    "doc.Release",
                    "app.Release"};

TEST_F(WblockExportTest, UserAnswersDecideWhatIsWritten) {
    const FlowRow rows[] = {
        {"dialog cancelled", std::nullopt, false, {}, 3, false, untouched},
        {"existing file, answer no", L"C:\\work\\plan_wblock1.dwg", true, {false}, 3, true, untouched},
        {"existing file, box closed", L"C:\\work\\plan_wblock1.dwg", true, {}, 3, true, untouched},
        {"existing file, answer yes", L"C:\\work\\plan_wblock1.dwg", true, {true}, 3, true, written},
        {"new file, no question", L"C:\\work\\plan_wblock1.dwg", false, {}, 3, false, written},
        {"empty drawing",
         L"C:\\work\\plan_wblock1.dwg",
         false,
         {},
         0,
         false,
         {"app.Read(ActiveDocument)", "doc.Read(FullName)", "doc.Read(ActiveSelectionSet)", "set.Call(Clear)",
          "set.Call(Select, 5, <omitted>, <omitted>, <omitted>, <omitted>)", "set.Read(Count)", "set.Release",
          "doc.Release", "app.Release"}},
    };
    // All rows share one bench, so each row first resets the log, the dialog answers, the existing
    // files and Count.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.log.Clear();
        fakes.dialogs.saveAnswer = row.saveAnswer;
        fakes.dialogs.confirmAnswers = row.confirmAnswers;
        fakes.files.existing.clear();
        // targetExists is true only on rows that carry a save answer, which the dereference relies
        // on.
        if (row.targetExists) fakes.files.existing.insert(*row.saveAnswer);
        set->Returns(L"Count", row.count);

        command.ExportCurrentDrawing();

        EXPECT_EQ(HostCalls(), row.hostCalls) << fakes.log.Dump();
        // No row shows a message: cancelling, declining, closing the box and an empty drawing all
        // end quietly.
        EXPECT_TRUE(fakes.dialogs.messages.empty());
        EXPECT_EQ(fakes.log.Matching("dialogs.Confirm"),
                  row.asked ? Lines{"dialogs.Confirm(すでに存在します．上書きしますか？)"} : Lines{});
        EXPECT_EQ(LiveReferences(), 0);
    }
}

// The proposed name exists but the chosen D:\out\copy.dwg does not, so no confirm box appears and
// Wblock runs once.
TEST_F(WblockExportTest, OnlyTheChosenTargetIsTestedForExistence) {
    fakes.files.existing.insert(L"C:\\work\\plan_wblock1.dwg");  // the proposal exists, the choice does not
    command.ExportCurrentDrawing();
    EXPECT_EQ(fakes.log.Count("dialogs.Confirm"), 0u);
    EXPECT_EQ(fakes.log.Count("doc.Call(Wblock"), 1u);
}

struct DialogRow {
    const char* name;
    const wchar_t* fullName;
    const char* askLine;
};

// "marker in the folder" shows that the name rule works on the whole full name:
// C:\proj_wblock\plan.dwg proposes C:\proj_wblock1.dwg, and the dialog opens in C:\. A drawing
// that was never saved gives an empty folder and the bare proposal "_wblock1".
TEST_F(WblockExportTest, DialogOpensOnTheProposalInItsFolder) {
    const DialogRow rows[] = {
        {"folder", L"C:\\work\\plan.dwg", "dialogs.AskSaveFile(C:\\work, C:\\work\\plan_wblock1.dwg)"},
        {"drive root", L"C:\\plan.dwg", "dialogs.AskSaveFile(C:\\, C:\\plan_wblock1.dwg)"},
        {"never saved", L"", "dialogs.AskSaveFile(, _wblock1)"},
        {"marker in the folder", L"C:\\proj_wblock\\plan.dwg", "dialogs.AskSaveFile(C:\\, C:\\proj_wblock1.dwg)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.log.Clear();
        doc->Returns(L"FullName", row.fullName);
        command.ExportCurrentDrawing();
        EXPECT_EQ(fakes.log.Matching("dialogs.AskSaveFile"), Lines{row.askLine});
    }
}

struct CutRow {
    const char* name;
    std::wstring proposed;
    std::wstring handed;
};

// CutForSaveDialog keeps at most 260 UTF-16 units and never splits a pair. With 259 'a' the pair
// would end at unit 261, so it is dropped whole and 259 units remain. With 258 'a' the pair ends
// exactly at 260 and stays.
TEST(SaveDialogName, LongProposalsAreCutToTheDialogsLimit) {
    const std::wstring pair{static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
    const CutRow rows[] = {
        {"short", L"C:\\plan_wblock1.dwg", L"C:\\plan_wblock1.dwg"},
        {"exactly 260", std::wstring(260, L'a'), std::wstring(260, L'a')},
        {"261", std::wstring(261, L'a'), std::wstring(260, L'a')},
        {"pair across the limit", std::wstring(259, L'a') + pair + L"b", std::wstring(259, L'a')},
        {"pair ending at the limit", std::wstring(258, L'a') + pair + L"b", std::wstring(258, L'a') + pair},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(commands::CutForSaveDialog(row.proposed), row.handed);
    }
}

// A 300-character folder makes the proposal longer than 260 units. Only the proposal reaches the
// dialog cut; the folder is handed over whole.
TEST_F(WblockExportTest, LongProposalReachesTheDialogCut) {
    const std::wstring folder = L"C:\\" + std::wstring(300, L'f');
    doc->Returns(L"FullName", folder + L"\\plan.dwg");
    command.ExportCurrentDrawing();
    const auto proposal = (folder + L"\\plan_wblock1.dwg").substr(0, 260);
    EXPECT_EQ(fakes.log.Matching("dialogs.AskSaveFile"),
              Lines{"dialogs.AskSaveFile(" + fake::Narrow(folder) + ", " + fake::Narrow(proposal) + ")"});
}

// whileOpen switches the active drawing while the save dialog is open. Wblock still goes to doc
// and "other" is never touched, so the drawing is read once, before the dialog, and not read
// again.
TEST_F(WblockExportTest, ExportsTheDrawingReadBeforeTheDialog) {
    auto other = std::make_shared<FakeObject>("other", fakes.log);
    fakes.dialogs.whileOpen = [&] { app->ReturnsObject(L"ActiveDocument", other); };
    command.ExportCurrentDrawing();
    EXPECT_EQ(fakes.log.Count("doc.Call(Wblock"), 1u);
    EXPECT_EQ(fakes.log.Count("other."), 0u);
}

struct ErrorRow {
    const char* name;
    std::function<void(ExportBench&)> breakIt;
    const char* failingLine;  // its last occurrence: nothing but releases and the message may follow it
    std::optional<std::wstring> message;
};

// The first line names the chosen file without its folder. The second line carries the reason,
// shown here for RpcCallRejected failures.
const std::wstring NotWritten = L"copy.dwg を書き出せませんでした.\nOLE エラー 80010001";

TEST_F(WblockExportTest, AnErrorEndsTheCommandAndOnlyAnUnwrittenChosenFileIsReported) {
    // The rows up to the confirm box expect no message. From "no selection set" through Wblock the
    // chosen file is reported. The last row fails only after Wblock has written, so again nothing
    // is shown.
    const ErrorRow rows[] = {
        {"application refused", [](auto& t) { t.fakes.automation.dispatchFailure = fake::RpcCallRejected; },
         "automation.GetActiveDispatch", std::nullopt},
        {"no current drawing", [](auto& t) { t.app->Fails(L"ActiveDocument", fake::RpcCallRejected); },
         "app.Read(ActiveDocument)", std::nullopt},
        {"full name unreadable", [](auto& t) { t.doc->Fails(L"FullName", fake::RpcCallRejected); },
         "doc.Read(FullName)", std::nullopt},
        {"full name not text", [](auto& t) { t.doc->ReturnsObject(L"FullName", t.set); }, "doc.Read(FullName)",
         std::nullopt},
        {"dialog failed", [](auto& t) { t.fakes.dialogs.whileOpen = [] { throw platform::Error(L"ダイアログ"); }; },
         "dialogs.AskSaveFile(C:\\work, C:\\work\\plan_wblock1.dwg)", std::nullopt},
        {"confirmation box failed",
         [](auto& t) {
             // The target exists, so the confirm box is shown.
             t.fakes.files.existing.insert(L"D:\\out\\copy.dwg");
             // whileOpen runs for every dialog shown. Call 1 is the save dialog and call 2 is the
             // confirm box, which throws.
             t.fakes.dialogs.whileOpen = [calls = 0]() mutable {
                 if (++calls == 2) throw platform::Error(L"確認");
             };
         },
         "dialogs.Confirm(すでに存在します．上書きしますか？)", std::nullopt},
        {"no selection set", [](auto& t) { t.doc->Fails(L"ActiveSelectionSet", fake::RpcCallRejected); },
         "doc.Read(ActiveSelectionSet)", NotWritten},
        {"clear refused", [](auto& t) { t.set->Fails(L"Clear", fake::RpcCallRejected); }, "set.Call(Clear)",
         NotWritten},
        {"select refused", [](auto& t) { t.set->Fails(L"Select", fake::RpcCallRejected); },
         "set.Call(Select, 5, <omitted>, <omitted>, <omitted>, <omitted>)", NotWritten},
        {"count refused", [](auto& t) { t.set->Fails(L"Count", fake::RpcCallRejected); }, "set.Read(Count)",
         NotWritten},
        {"count not a number", [](auto& t) { t.set->Returns(L"Count", L"many"); }, "set.Read(Count)",
         L"copy.dwg を書き出せませんでした.\nOLE エラー 80020005"},
        {"wblock refused", [](auto& t) { t.doc->Fails(L"Wblock", fake::RpcCallRejected); },
         "doc.Call(Wblock, &\"D:\\out\\copy.dwg\", &set)", NotWritten},
        {"wblock failing with the host's reason",
         [](auto& t) {
             t.doc->On(L"Wblock", [](auto) -> platform::Value {
                 // An error carrying the host's own text puts that text on the second line instead
                 // of an error code.
                 throw platform::PlatformError(static_cast<std::int32_t>(0x80004005u), L"書き込みが拒否されました");
             });
         },
         "doc.Call(Wblock, &\"D:\\out\\copy.dwg\", &set)",
         L"copy.dwg を書き出せませんでした.\n書き込みが拒否されました"},
        {"wblock failing without a reason",
         [](auto& t) { t.doc->On(L"Wblock", [](auto) -> platform::Value { throw platform::Error(L""); }); },
         "doc.Call(Wblock, &\"D:\\out\\copy.dwg\", &set)", L"copy.dwg を書き出せませんでした."},
        {"second clear refused: the file is written",
         [](auto& t) {
             // The first Clear, before Select, succeeds; the second, after Wblock, fails.
             t.set->On(L"Clear", [calls = 0](auto) mutable -> platform::Value {
                 if (++calls == 2) throw platform::PlatformError(fake::RpcCallRejected, L"");
                 return {};
             });
         },
         "set.Call(Clear)", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh bench per row, because breakIt changes the fakes for good.
        ExportBench t;
        row.breakIt(t);

        // Every failure in this table is handled inside the command.
        // UnregisteredHostClassEscapesWithoutLaunchOrDialog shows one that is not.
        EXPECT_NO_THROW(t.command.ExportCurrentDrawing());

        const auto& lines = t.fakes.log.Lines();
        // The search runs from the end to find the last occurrence, since a successful run logs
        // set.Call(Clear) twice.
        const auto failing = std::find(lines.rbegin(), lines.rend(), std::string(row.failingLine));
        ASSERT_NE(failing, lines.rend()) << t.fakes.log.Dump();
        // base() of the reverse iterator points just past the found line, so after holds only what
        // was logged behind the failing call.
        Lines after(failing.base(), lines.end());
        if (row.message) {
            // The message comes last, once the host is let go.
            ASSERT_FALSE(after.empty()) << t.fakes.log.Dump();
            EXPECT_EQ(after.back(), "dialogs.ShowMessage(" + fake::Narrow(*row.message) + ")");
            after.pop_back();
        }
        // Only releases may follow the failing call, so no further host call is made after a
        // failure.
        for (const auto& line : after) EXPECT_TRUE(line.ends_with(".Release")) << line << "\n" << t.fakes.log.Dump();
        EXPECT_EQ(t.fakes.dialogs.messages,
                  row.message ? std::vector<std::wstring>{*row.message} : std::vector<std::wstring>{});
        EXPECT_EQ(t.LiveReferences(), 0);
        // Failures surface as the single message checked above; nothing reaches the fake dialogs'
        // errors list.
        EXPECT_TRUE(t.fakes.dialogs.errors.empty());
    }
}

struct NotWrittenRow {
    const char* name;
    std::wstring target;
    std::wstring reason;
    std::wstring text;
};

// The folder is cut at the last backslash or at a drive colon ("D:plan.dxf" keeps "plan.dxf"). An
// empty reason drops the newline and second line.
TEST(WblockNotWritten, NamesTheFileWithoutItsFolderAndTheReasonBelow) {
    const NotWrittenRow rows[] = {
        {"folder and reason", L"C:\\work\\plan_wblock1.dwg", L"アクセスが拒否されました。",
         L"plan_wblock1.dwg を書き出せませんでした.\nアクセスが拒否されました。"},
        {"no reason, no second line", L"C:\\work\\plan_wblock1.dwg", L"", L"plan_wblock1.dwg を書き出せませんでした."},
        {"drive only", L"D:plan.dxf", L"x", L"plan.dxf を書き出せませんでした.\nx"},
        {"no folder", L"plan.dwg", L"", L"plan.dwg を書き出せませんでした."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(commands::NotWrittenText(row.target, row.reason), row.text);
    }
}

// The last four log lines are set, drawing and application releases in that order, followed by the
// message, so the message appears only once the host is let go.
TEST_F(WblockExportTest, ReleasesInOrderSetDrawingApplicationWhenAStepFails) {
    set->Fails(L"Count", fake::RpcCallRejected);
    command.ExportCurrentDrawing();
    const auto& lines = fakes.log.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.end() - 4, lines.end() - 1), (Lines{"set.Release", "doc.Release", "app.Release"}));
    EXPECT_TRUE(lines.back().starts_with("dialogs.ShowMessage(")) << fakes.log.Dump();
}

// With no active host the command calls the launch callback once and stops after IsActive. No
// dispatch is fetched and no dialog is opened.
TEST_F(WblockExportTest, HostNotRunningLaunchesItInstead) {
    fakes.automation.active = nullptr;
    command.ExportCurrentDrawing();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(fakes.log.Lines(),
              (Lines{"automation.ClassIdFromProgId(BricscadApp.AcadApplication)", "automation.IsActive"}));
}

// When ClassIdFromProgId fails, the PlatformError escapes ExportCurrentDrawing before any launch,
// dialog or IsActive call, unlike the handled failures above.
TEST_F(WblockExportTest, UnregisteredHostClassEscapesWithoutLaunchOrDialog) {
    fakes.automation.registered.clear();
    EXPECT_THROW(command.ExportCurrentDrawing(), platform::PlatformError);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(fakes.log.Lines(), (Lines{"automation.ClassIdFromProgId(BricscadApp.AcadApplication)"}));
}

}  // namespace
}  // namespace vosktel

/*
 * Tests commands::DocumentSwitcher::ChooseDrawing against the fake platform, whose log records
 * every automation, window, popup and system call in order. SwitcherBench builds a running host:
 * an application object with a window handle, a Documents collection whose Item hands out new
 * references to per-drawing fake objects, a topmost tool view and a list popup owned by it. Each
 * test scripts the user through fakes.popup.user. It then checks the logged call sequence, which
 * drawing received Activate, that the topmost and foreground states are given back, and that
 * LiveReferences ends at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "commands/DocumentSwitcher.h"
#include "platform/Error.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using fake::FakeObject;
using platform::ModalResult;
using Lines = std::vector<std::string>;

// A running host with open drawings doc0, doc1, ... in its collection order.
struct SwitcherBench {
    // Declared first, because members are built in declaration order and host and command take
    // references into fakes.
    fake::FakePlatform fakes;
    host::HostLink host{fakes.automation, fakes.windows};
    commands::DocumentSwitcher command{fakes.windows, fakes.system, host, fakes.popup, fakes.view};
    // The fakes log under these names ("app", "docs", "doc0"...), which is how the expected lines
    // refer to them.
    std::shared_ptr<FakeObject> app = std::make_shared<FakeObject>("app", fakes.log);
    std::shared_ptr<FakeObject> documents = std::make_shared<FakeObject>("docs", fakes.log);
    std::vector<std::shared_ptr<FakeObject>> drawings;
    // The handle the app's HWND member returns; the command brings this window to the front and
    // gives it the front back at the end.
    platform::WindowHandle hostWindow = fakes.windows.AddTopLevel(L"BricscadMainWindow");

    // Each drawing lies in a folder of its own unless fullNames says where.
    explicit SwitcherBench(std::vector<std::wstring> names = {L"b.dwg", L"A.dwg", L"c.dwg"}, std::size_t current = 0,
                           std::vector<std::wstring> fullNames = {}) {
        // The view starts topmost and owns the popup window, so the tests can check that topmost
        // passes to the popup while it is shown and back afterwards.
        fakes.view.handle = fakes.windows.AddTopLevel(L"TVosktelFrom");
        fakes.windows.Get(fakes.view.handle).topmost = true;
        fakes.popup.handle = fakes.windows.AddTopLevel(L"TInputListForm", L"入力候補", fakes.view.handle);
        fakes.automation.active = app;
        // The handle is handed over as a 64-bit integer, like the simulated host's HWND member.
        app->Returns(L"HWND", static_cast<std::int64_t>(hostWindow));
        app->ReturnsObject(L"Documents", documents);
        for (const auto& name : names) {
            const auto i = drawings.size();
            auto drawing = std::make_shared<FakeObject>("doc" + std::to_string(i), fakes.log);
            drawing->Returns(L"Name", name);
            // Unless fullNames gives one, drawing i lies in C:\work<i>, e.g. C:\work1\A.dwg.
            drawing->Returns(L"FullName",
                             i < fullNames.size() ? fullNames[i] : L"C:\\work" + std::to_wstring(i) + L"\\" + name);
            // Activate succeeds with an empty result unless a test makes it fail.
            drawing->On(L"Activate", [](auto) { return platform::Value{}; });
            drawings.push_back(drawing);
        }
        // at() needs current to be a valid index; the choice table appends a drawing when the
        // current one must be missing from the list.
        app->ReturnsObject(L"ActiveDocument", drawings.at(current));
        documents->Returns(L"Count", static_cast<std::int32_t>(drawings.size()));
        // Item takes only an int32 position, as in the logged "docs.Read(Item, 0)". Each call
        // hands out a new reference that the command must release, which the doc<i>.Release lines
        // show.
        documents->On(L"Item", [this](std::span<const platform::Arg> args) {
            const auto index = std::get<std::int32_t>(args[0].data);
            return platform::Value{drawings.at(static_cast<std::size_t>(index))->NewReference()};
        });
    }

    // The user picks the item with this text.
    void UserChooses(std::wstring text) {
        // With no break, the last item with exactly that text is selected; with no match the
        // preselection stays. The dialog is always confirmed.
        fakes.popup.user = [text](fake::FakeListPopup& popup) {
            for (std::size_t i = 0; i < popup.items.size(); ++i)
                if (popup.items[i] == text) popup.selected = static_cast<int>(i);
            return ModalResult::Ok;
        };
    }
    // Zero once every reference handed out by the fakes, each Item result included, has been
    // released.
    int LiveReferences() const {
        int live = app->LiveReferences() + documents->LiveReferences();
        for (const auto& drawing : drawings) live += drawing->LiveReferences();
        return live;
    }
    std::string Handle(platform::WindowHandle window) const { return fake::HandleText(window); }
    // The three calls that undo the popup's setup: the popup no longer topmost, the view topmost
    // again and the host window in front.
    Lines Restoring() const {
        return {"windows.SetTopmost(" + Handle(fakes.popup.handle) + ", off)",
                "windows.SetTopmost(" + Handle(fakes.view.handle) + ", on)",
                "windows.SetForeground(" + Handle(hostWindow) + ")"};
    }
    // At most the last count lines; min keeps the iterator inside a shorter log.
    Lines LastLines(std::size_t count) const {
        const auto& lines = fakes.log.Lines();
        return Lines(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end());
    }
};

// Default bench: b.dwg, A.dwg and c.dwg as doc0 to doc2, with doc0 current.
struct DocumentSwitcherTest : testing::Test, SwitcherBench {};

// While the list is shown it holds the sorted items, with the current b.dwg preselected at its
// sorted place 1. The popup is topmost and in front, and the view is no longer topmost. The user
// then picks sorted place 2.
TEST_F(DocumentSwitcherTest, ChoosingADrawingActivatesIt) {
    const auto popupWindow = fakes.popup.handle, toolWindow = fakes.view.handle;
    fakes.popup.user = [&](fake::FakeListPopup& popup) {
        EXPECT_EQ(popup.items, (std::vector<std::wstring>{L"A.dwg", L"b.dwg", L"c.dwg"}));
        EXPECT_EQ(popup.selected, 1);
        EXPECT_TRUE(fakes.windows.Get(popupWindow).topmost);
        EXPECT_FALSE(fakes.windows.Get(toolWindow).topmost);
        EXPECT_EQ(fakes.windows.CurrentForeground(), popupWindow);
        popup.selected = 2;
        return ModalResult::Ok;
    };
    command.ChooseDrawing();

    const auto host = Handle(hostWindow), tool = Handle(toolWindow), list = Handle(popupWindow);
    // The command finds the application, brings the host forward, reads the current name, and
    // fills the list in collection order with each index as tag, releasing every item after
    // reading its name. Then the list sorts and preselects. After the dialog, Tag(2) maps the
    // chosen place back to collection index 2. That drawing's name is read again before Activate,
    // and the window states are restored before the last references go.
    EXPECT_EQ(fakes.log.Lines(), (Lines{
                                     "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                     "automation.IsActive",
                                     "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                     "automation.GetActiveDispatch",
                                     "app.Read(HWND)",
                                     "windows.IsIconic(" + host + ")",
                                     "windows.SetForeground(" + host + ")",
                                     "app.Read(ActiveDocument)",
                                     "doc0.Read(Name)",
                                     "app.Read(Documents)",
                                     "popup.Clear",
                                     "docs.Read(Count)",
                                     "docs.Read(Item, 0)",
                                     "doc0.Read(Name)",
                                     "doc0.Release",
                                     "docs.Read(Item, 1)",
                                     "doc1.Read(Name)",
                                     "doc1.Release",
                                     "docs.Read(Item, 2)",
                                     "doc2.Read(Name)",
                                     "doc2.Release",
                                     "popup.Add(b.dwg, 0)",
                                     "popup.Add(A.dwg, 1)",
                                     "popup.Add(c.dwg, 2)",
                                     "popup.EnableSorting",
                                     "popup.FindExact(b.dwg)",
                                     "popup.Select(1)",
                                     "windows.SetTopmost(" + tool + ", off)",
                                     "windows.SetTopmost(" + list + ", on)",
                                     "windows.SetForeground(" + list + ")",
                                     "popup.ShowModal",
                                     "popup.Tag(2)",
                                     "docs.Read(Item, 2)",
                                     "doc2.Read(Name)",
                                     "doc2.Call(Activate)",
                                     "doc2.Release",
                                     "windows.SetTopmost(" + list + ", off)",
                                     "windows.SetTopmost(" + tool + ", on)",
                                     "windows.SetForeground(" + host + ")",
                                     "docs.Release",
                                     "doc0.Release",
                                     "app.Release",
                                 }))
        << fakes.log.Dump();
    EXPECT_EQ(LiveReferences(), 0);
    EXPECT_TRUE(fakes.windows.Get(toolWindow).topmost);
    EXPECT_FALSE(fakes.windows.Get(popupWindow).topmost);
    EXPECT_EQ(fakes.windows.CurrentForeground(), hostWindow);
}

struct ChoiceRow {
    const char* name;
    std::vector<std::wstring> drawings;
    std::size_t current;
    std::function<ModalResult(fake::FakeListPopup&)> user;
    Lines activations;
};

// Picks the item at that sorted place and confirms.
ModalResult Choose(fake::FakeListPopup& popup, int index) {
    popup.selected = index;
    return ModalResult::Ok;
}

TEST(DocumentSwitcher, TheChosenItemDecidesWhichDrawingIsActivated) {
    // Confirming the preselection still activates the current drawing. In the same-name row x.dwg
    // is current and the two plan.dwg items carry their folders C:\work0 and C:\work2, so sorted
    // place 1 is the second plan.dwg in collection order, doc2.
    const ChoiceRow rows[] = {
        {"cancel activates nothing",
         {L"b.dwg", L"A.dwg", L"c.dwg"},
         0,
         [](auto& popup) {
             popup.selected = 2;
             return ModalResult::Cancel;
         },
         {}},
        {"the current drawing is activated all the same",
         {L"b.dwg", L"A.dwg"},
         0,
         [](auto& popup) { return Choose(popup, popup.selected); },
         {"doc0.Call(Activate)"}},
        {"same names: the chosen one, not the first in collection order",
         {L"plan.dwg", L"x.dwg", L"plan.dwg"},
         1,
         [](auto& popup) { return Choose(popup, 1); },
         {"doc2.Call(Activate)"}},
        {"names differing in case: the exact text, second item",
         {L"Plan.dwg", L"plan.dwg"},
         1,
         [](auto& popup) { return Choose(popup, 1); },
         {"doc1.Call(Activate)"}},
        {"names differing in case: the exact text, first item",
         {L"Plan.dwg", L"plan.dwg"},
         1,
         [](auto& popup) { return Choose(popup, 0); },
         {"doc0.Call(Activate)"}},
        {"current name not listed, enter: nothing selected",
         {L"b.dwg", L"A.dwg"},
         2,
         [](auto& popup) {
             EXPECT_EQ(popup.selected, -1);
             return ModalResult::Ok;
         },
         {}},
        {"no drawings at all", {}, 0, [](auto&) { return ModalResult::Ok; }, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto names = row.drawings;
        // A row whose current index lies past its drawings gets an extra closed.dwg as the current
        // drawing, and Count is then cut back so the collection never lists it; e.g. the empty row
        // has closed.dwg current and Count 0.
        const bool currentListed = row.current < names.size();
        if (!currentListed) names.push_back(L"closed.dwg");
        const auto current = currentListed ? row.current : names.size() - 1;
        SwitcherBench bench(names, current);
        if (!currentListed) bench.documents->Returns(L"Count", static_cast<std::int32_t>(row.drawings.size()));
        bench.fakes.popup.user = row.user;

        bench.command.ChooseDrawing();

        Lines activations;
        for (const auto& line : bench.fakes.log.Lines())
            if (line.ends_with(".Call(Activate)")) activations.push_back(line);
        EXPECT_EQ(activations, row.activations) << bench.fakes.log.Dump();
        // In every row the run ends with the window states restored and the collection, the
        // current drawing and the application released, in that order.
        EXPECT_EQ(bench.LastLines(6),
                  (Lines{bench.Restoring()[0], bench.Restoring()[1], bench.Restoring()[2], "docs.Release",
                         bench.drawings[current]->Name() + ".Release", "app.Release"}))
            << bench.fakes.log.Dump();
        EXPECT_EQ(bench.LiveReferences(), 0);
    }
}

// A minimised host is restored with OpenIcon and given 500 ms before SetForeground, all before the
// current drawing is read.
TEST_F(DocumentSwitcherTest, MinimisedHostIsRestoredThenBroughtToTheFrontBeforeTheList) {
    fakes.windows.Get(hostWindow).iconic = true;
    command.ChooseDrawing();
    const auto host = Handle(hostWindow);
    const auto& lines = fakes.log.Lines();
    const auto read = std::find(lines.begin(), lines.end(), "app.Read(HWND)");
    ASSERT_NE(read, lines.end());
    EXPECT_EQ(Lines(read + 1, read + 6),
              (Lines{"windows.IsIconic(" + host + ")", "windows.OpenIcon(" + host + ")", "system.Sleep(500)",
                     "windows.SetForeground(" + host + ")", "app.Read(ActiveDocument)"}))
        << fakes.log.Dump();
    EXPECT_FALSE(fakes.windows.Get(hostWindow).iconic);
}

TEST_F(DocumentSwitcherTest, HostWindowHandleIsReadAsAnUnsigned64BitNumber) {
    app->Returns(L"HWND", std::int64_t{-0x7FFFEFF0});  // a handle with its top bit set, sign-extended
    command.ChooseDrawing();
    // -0x7FFFEFF0 is 0xFFFFFFFF80001010 in two's complement, and the expected text shows all 64
    // bits kept. The count of 2 covers bringing the host forward and giving it the front back.
    EXPECT_EQ(fakes.log.Count("windows.SetForeground(0xffffffff80001010)"), 2u) << fakes.log.Dump();
}

// The second run clears and refills the list from fresh reads, so the renamed drawing appears as
// d.dwg and b.dwg is again preselected at place 1.
TEST_F(DocumentSwitcherTest, SecondRunRefillsTheSortedList) {
    command.ChooseDrawing();
    drawings[2]->Returns(L"Name", L"d.dwg");
    command.ChooseDrawing();
    EXPECT_EQ(fakes.popup.items, (std::vector<std::wstring>{L"A.dwg", L"b.dwg", L"d.dwg"}));
    EXPECT_EQ(fakes.popup.selected, 1);
}

constexpr auto rejected = fake::RpcCallRejected;

// breakIt makes one fake fail at a different step of the command.
struct ErrorRow {
    const char* name;
    std::function<void(SwitcherBench&)> breakIt;
    bool shown;  // the error came after the popup was shown
};

// Every failure, before or after the dialog, ends the command without an exception or error dialog
// and with all references released. Shown rows also expect two SetTopmost calls to set up the
// dialog and two to undo it.
TEST(DocumentSwitcher, AnErrorEndsTheCommandSilentlyAndReleasesEverything) {
    const ErrorRow rows[] = {
        {"application refused", [](auto& b) { b.fakes.automation.dispatchFailure = rejected; }, false},
        {"window handle unreadable", [](auto& b) { b.app->Fails(L"HWND", rejected); }, false},
        {"window handle not a number", [](auto& b) { b.app->Returns(L"HWND", L"main"); }, false},
        {"no current drawing", [](auto& b) { b.app->Fails(L"ActiveDocument", rejected); }, false},
        {"current name unreadable", [](auto& b) { b.drawings[0]->Fails(L"Name", rejected); }, false},
        {"no drawings collection", [](auto& b) { b.app->Fails(L"Documents", rejected); }, false},
        {"count refused", [](auto& b) { b.documents->Fails(L"Count", rejected); }, false},
        {"item refused while filling", [](auto& b) { b.documents->Fails(L"Item", rejected); }, false},
        {"item name refused while filling", [](auto& b) { b.drawings[2]->Fails(L"Name", rejected); }, false},
        {"list refuses an item", [](auto& b) { b.fakes.popup.refuseAt = 1; }, false},
        {"shared name's full name refused while filling",
         [](auto& b) {
             // A second b.dwg makes the names shared, so full names are read, and doc2's refusal
             // stops the fill.
             b.drawings[2]->Returns(L"Name", L"b.dwg");
             b.drawings[2]->Fails(L"FullName", rejected);
         },
         false},
        {"current drawing's full name refused",
         [](auto& b) {
             b.drawings[2]->Returns(L"Name", L"b.dwg");
             // doc0's first full-name read succeeds and its second fails, so the command gets past
             // one read of the current drawing's folder and fails on the next.
             b.drawings[0]->On(L"FullName", [calls = 0](auto) mutable -> platform::Value {
                 if (++calls == 2) throw platform::PlatformError(rejected, L"");
                 return {std::wstring(L"C:\\work0\\b.dwg")};
             });
         },
         false},
        {"activation refused",
         [](auto& b) {
             // The user picks c.dwg, so the refusal comes from the Activate call itself, after the
             // dialog.
             b.drawings[2]->Fails(L"Activate", rejected);
             b.UserChooses(L"c.dwg");
         },
         true},
        {"drawing closed while the popup was open",
         [](auto& b) {
             // Item starts failing while the dialog is open, so reading the chosen drawing again
             // fails. The bench is captured by reference because Fails is called during the run.
             b.fakes.popup.user = [&b](fake::FakeListPopup& popup) {
                 b.documents->Fails(L"Item", rejected);
                 popup.selected = 2;
                 return ModalResult::Ok;
             };
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SwitcherBench bench;
        row.breakIt(bench);

        EXPECT_NO_THROW(bench.command.ChooseDrawing());

        const auto& log = bench.fakes.log;
        EXPECT_EQ(log.Count("popup.ShowModal"), row.shown ? 1u : 0u) << log.Dump();
        // Once the popup was shown, the topmost states and the host's place in front are given back
        // as after a choice; before it, nothing was taken away.
        EXPECT_EQ(log.Count("windows.SetTopmost"), row.shown ? 4u : 0u) << log.Dump();
        if (row.shown) {
            EXPECT_EQ(bench.LastLines(6), (Lines{bench.Restoring()[0], bench.Restoring()[1], bench.Restoring()[2],
                                                 "docs.Release", "doc0.Release", "app.Release"}))
                << log.Dump();
            EXPECT_TRUE(bench.fakes.windows.Get(bench.fakes.view.handle).topmost);
            EXPECT_FALSE(bench.fakes.windows.Get(bench.fakes.popup.handle).topmost);
            EXPECT_EQ(bench.fakes.windows.CurrentForeground(), bench.hostWindow);
        }
        // Only the refused activation reaches Activate at all.
        EXPECT_EQ(log.Count("doc2.Call(Activate)"), row.name == std::string("activation refused") ? 1u : 0u);
        EXPECT_EQ(bench.LiveReferences(), 0);
        EXPECT_TRUE(bench.fakes.dialogs.errors.empty());
    }
}

// Two drawings named plan.dwg from different folders, and x.dwg between them in the host's order.
struct SameNameRow {
    // preselected and chosen are places in the sorted list; current and activated refer to
    // collection order.
    const char* name;
    std::size_t current;
    int preselected;
    int chosen;
    const char* activated;
};

TEST(DocumentSwitcher, SameNamedDrawingsShowTheirFoldersAndTheChoiceActivatesThatDrawing) {
    const SameNameRow rows[] = {
        {"current Alpha, Beta chosen", 0, 0, 1, "doc2.Call(Activate)"},
        {"current Beta, Alpha chosen", 2, 1, 0, "doc0.Call(Activate)"},
        {"current Beta chosen again", 2, 1, 1, "doc2.Call(Activate)"},
        {"current x.dwg, Beta chosen", 1, 2, 1, "doc2.Call(Activate)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SwitcherBench bench({L"plan.dwg", L"x.dwg", L"plan.dwg"}, row.current,
                            {L"C:\\Alpha\\plan.dwg", L"C:\\Gamma\\x.dwg", L"C:\\Beta\\plan.dwg"});
        std::vector<std::wstring> shown;
        // -2 is neither a place nor -1 for no selection, so the check fails if the dialog never
        // runs.
        int preselected = -2;
        bench.fakes.popup.user = [&](fake::FakeListPopup& popup) {
            shown = popup.items;
            preselected = popup.selected;
            return Choose(popup, row.chosen);
        };

        bench.command.ChooseDrawing();

        // Shared names get their folder after two spaces, and the items sort by that text, Alpha
        // before Beta.
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"plan.dwg  (C:\\Alpha)", L"plan.dwg  (C:\\Beta)", L"x.dwg"}));
        EXPECT_EQ(preselected, row.preselected);
        Lines activations;
        for (const auto& line : bench.fakes.log.Lines())
            if (line.ends_with(".Call(Activate)")) activations.push_back(line);
        EXPECT_EQ(activations, Lines{row.activated}) << bench.fakes.log.Dump();
        EXPECT_EQ(bench.fakes.log.Count("doc1.Read(FullName)"), 0u) << "a name of its own needs no folder";
        EXPECT_EQ(bench.LastLines(6),
                  (Lines{bench.Restoring()[0], bench.Restoring()[1], bench.Restoring()[2], "docs.Release",
                         bench.drawings[row.current]->Name() + ".Release", "app.Release"}));
        EXPECT_EQ(bench.LiveReferences(), 0);
    }
}

TEST(DocumentSwitcher, FoldersAreReadOnlyForSharedNamesAndShownFromTheRoot) {
    // Only the two plan.dwg drawings have their full name read. A folder at a drive root keeps its
    // backslash, D:\, while a share root shows as \\server\share.
    SwitcherBench bench({L"a.dwg", L"plan.dwg", L"plan.dwg", L"b.dwg"}, 0,
                        {L"C:\\a.dwg", L"D:\\plan.dwg", L"\\\\server\\share\\plan.dwg", L"C:\\b.dwg"});
    bench.command.ChooseDrawing();
    EXPECT_EQ(bench.fakes.popup.items,
              (std::vector<std::wstring>{L"a.dwg", L"b.dwg", L"plan.dwg  (\\\\server\\share)", L"plan.dwg  (D:\\)"}));
    // Tags give each sorted item's collection index: a.dwg 0, b.dwg 3, the share's plan.dwg 2 and
    // the D: plan.dwg 1.
    EXPECT_EQ(bench.fakes.popup.tags, (std::vector<int>{0, 3, 2, 1}));
    Lines fullNameReads;
    for (const auto& line : bench.fakes.log.Lines())
        if (line.ends_with(".Read(FullName)")) fullNameReads.push_back(line);
    EXPECT_EQ(fullNameReads, (Lines{"doc1.Read(FullName)", "doc2.Read(FullName)"})) << bench.fakes.log.Dump();
    // a.dwg is current and stays preselected at place 0.
    EXPECT_EQ(bench.fakes.popup.selected, 0);
}

TEST_F(DocumentSwitcherTest, DrawingAtTheChosenPlaceWithAnotherNameIsLeftAlone) {
    fakes.popup.user = [&](fake::FakeListPopup& popup) {
        drawings[2]->Returns(L"Name", L"other.dwg");  // c.dwg closed meanwhile, the next one moved up
        return Choose(popup, 2);
    };
    // The name at the chosen place is checked before Activate; a different name leaves that
    // drawing alone, while restoring and releasing still happen.
    command.ChooseDrawing();
    EXPECT_EQ(fakes.log.Count("doc2.Call(Activate)"), 0u) << fakes.log.Dump();
    EXPECT_EQ(LastLines(6),
              (Lines{Restoring()[0], Restoring()[1], Restoring()[2], "docs.Release", "doc0.Release", "app.Release"}));
}

// With the ProgID not registered the command stops after the class-id lookup, and no error is
// raised.
TEST_F(DocumentSwitcherTest, UnregisteredHostClassIsSilent) {
    fakes.automation.registered.clear();
    EXPECT_NO_THROW(command.ChooseDrawing());
    EXPECT_EQ(fakes.log.Lines(), (Lines{"automation.ClassIdFromProgId(BricscadApp.AcadApplication)"}));
}

// With no active host, IsActive is the last call and no dispatch is fetched.
TEST_F(DocumentSwitcherTest, HostNotRunningDoesNothing) {
    fakes.automation.active = nullptr;
    command.ChooseDrawing();
    EXPECT_EQ(fakes.log.Lines(),
              (Lines{"automation.ClassIdFromProgId(BricscadApp.AcadApplication)", "automation.IsActive"}));
}

}  // namespace
}  // namespace vosktel

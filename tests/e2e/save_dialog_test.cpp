/*
 * Drives the save-file dialog of DialogsAdapter through the common file dialog's own controls.
 * Helpers set the file name, choose a file type and press OK or Cancel by sending the dialog the
 * messages its controls would send. Each test then checks the path AskSaveFile returns, or
 * nothing, and where the dialog sat. Ask passes DialogClass to Drive along with the call. The
 * fixture's temporary folder is the starting folder and its OwnerWindow owns every dialog. Some
 * tests call Ask several times on the same adapter to see what a dialog offers after an earlier
 * one.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "harness/ModalBoxDriver.h"
#include "harness/SharedNames.h"
#include "harness/TempFolder.h"
#include "platform/win32/DialogsAdapter.h"

namespace {

using namespace e2e::boxes;
using vosktel::win32::DialogsAdapter;
using Answer = std::optional<std::wstring>;
using e2e::DialogClass;

// Control ids of the common file dialog (cmb1, cmb13, edt1 and chx1 of dlgs.h).
constexpr int FileTypeList = 0x470;
constexpr int FileNameCombo = 0x47c;
constexpr int FileNameEdit = 0x480;
constexpr int ReadOnlyBox = 0x410;

// The explorer-style dialog shows the file name in a combo box or, on some systems, an edit.
HWND FileNameControl(HWND dialog) {
    // GetDlgItem gives null when the dialog has no control with that id, which is how a missing
    // combo box falls through to the edit.
    HWND control = GetDlgItem(dialog, FileNameCombo);
    return control != nullptr ? control : GetDlgItem(dialog, FileNameEdit);
}

// Sets the text directly, without any key events.
void TypeName(HWND dialog, const std::wstring& name) { SetWindowTextW(FileNameControl(dialog), name.c_str()); }

// Posted, not sent, so the action returns before the dialog handles OK and closes.
void Accept(HWND dialog) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

// What a pick from the drop-down list sends.
void SelectType(HWND dialog, int index) {
    HWND types = GetDlgItem(dialog, FileTypeList);
    // CB_SETCURSEL sends no notification of its own, so the dialog would not learn of the change
    // without the two messages below.
    SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (WORD notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FileTypeList, notification), reinterpret_cast<LPARAM>(types));
    }
}

int SelectedType(HWND dialog) {
    // A zero-based index, or CB_ERR (-1) when nothing is selected.
    return static_cast<int>(SendMessageW(GetDlgItem(dialog, FileTypeList), CB_GETCURSEL, 0, 0));
}

std::wstring ShownName(HWND dialog) { return e2e::CaptionOf(FileNameControl(dialog)); }

class SaveDialogTest : public ::testing::Test {
protected:
    Outcome<Answer> Ask(const std::wstring& name, const std::function<void(HWND)>& act) {
        return Drive<Answer>([&] { return dialogs.AskSaveFile(Folder(), name); }, act, DialogClass);
    }
    std::wstring Folder() const { return folder.Path().wstring(); }
    std::wstring In(const std::wstring& name) const { return Folder() + L"\\" + name; }

    e2e::TempFolder folder;
    OwnerWindow owner;
    DialogsAdapter dialogs{[this] { return owner.Handle(); }};
};

TEST_F(SaveDialogTest, ProposedNameAccepted) {
    std::wstring shown;
    // Starts true so the check fails if the action never ran.
    bool readOnlyBoxShown = true;
    const auto outcome = Ask(In(L"plan_wblock1.dwg"), [&](HWND dialog) {
        shown = ShownName(dialog);
        readOnlyBoxShown = IsWindowVisible(GetDlgItem(dialog, ReadOnlyBox));
        Accept(dialog);
    });
    ASSERT_TRUE(outcome.closedByAction);
    EXPECT_EQ(outcome.view.owner, owner.Handle());
    // Searched for rather than compared, since the control may show the name alone and not the
    // full path.
    EXPECT_NE(shown.find(L"plan_wblock1.dwg"), std::wstring::npos) << "shown: " << testing::PrintToString(shown);
    EXPECT_EQ(outcome.result, In(L"plan_wblock1.dwg"));
    EXPECT_FALSE(readOnlyBoxShown);
}

TEST_F(SaveDialogTest, CancelGivesNothing) {
    const auto outcome = Ask(In(L"plan_wblock1.dwg"), [](HWND dialog) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    ASSERT_TRUE(outcome.closedByAction);
    EXPECT_EQ(outcome.result, std::nullopt);
}

TEST_F(SaveDialogTest, NameWithoutExtensionTakesTheSelectedTypes) {
    auto outcome = Ask(In(L"plan_wblock1.dwg"), [](HWND dialog) {
        // No extension is typed, so the result takes that of the selected type: index 0 gives
        // .dwg, index 1 gives .dxf.
        TypeName(dialog, L"typed");
        Accept(dialog);
    });
    EXPECT_EQ(outcome.result, In(L"typed.dwg"));

    outcome = Ask(In(L"plan_wblock1.dwg"), [](HWND dialog) {
        SelectType(dialog, 1);
        TypeName(dialog, L"typed");
        Accept(dialog);
    });
    EXPECT_EQ(outcome.result, In(L"typed.dxf"));
}

TEST_F(SaveDialogTest, AcceptedTypeIsOfferedNextTime) {
    // Start at -1 so a dialog that never ran cannot pass as index 0.
    int firstType = -1, secondType = -1, thirdType = -1;
    Ask(In(L"a.dwg"), [&](HWND dialog) {
        firstType = SelectedType(dialog);
        SelectType(dialog, 1);
        Accept(dialog);
    });
    Ask(In(L"b.dwg"), [&](HWND dialog) {
        secondType = SelectedType(dialog);
        // Changed to 0 and then cancelled, so the third dialog must still offer 1.
        SelectType(dialog, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Ask(In(L"c.dwg"), [&](HWND dialog) {
        thirdType = SelectedType(dialog);
        Accept(dialog);
    });
    EXPECT_EQ(firstType, 0) << "*.dwg at first";
    EXPECT_EQ(secondType, 1) << "*.dxf after it was accepted";
    EXPECT_EQ(thirdType, 1) << "a cancelled dialog changes nothing";
}

TEST_F(SaveDialogTest, PlacedAThirdDownTheOwnersMonitorAndCentred) {
    const auto outcome = Ask(In(L"p.dwg"), [](HWND dialog) { Accept(dialog); });
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcMonitor;
    const RECT& r = outcome.view.bounds;
    EXPECT_NEAR(r.left - area.left, (area.right - r.right), 1);
    // The gap above is a third of the height left over; e.g. a 1080-pixel monitor and a 600-pixel
    // dialog leave 480, putting the top 160 pixels down.
    EXPECT_NEAR(r.top - area.top, (area.bottom - area.top - (r.bottom - r.top)) / 3, 1);
}

// The dialog takes at most 260 characters; a longer proposal must not break it.
TEST_F(SaveDialogTest, OverlongProposedNameStillLetsTheUserChoose) {
    // 300 n's plus .dwg make 304 characters before the folder is added; the action replaces that
    // with a short full path.
    const auto outcome = Ask(In(std::wstring(300, L'n') + L".dwg"), [&](HWND dialog) {
        TypeName(dialog, In(L"short.dwg"));
        Accept(dialog);
    });
    EXPECT_EQ(outcome.result, In(L"short.dwg"));
}

}  // namespace

#include "platform/win32/SaveDialog.h"

#include <commdlg.h>

#include "platform/win32/LibraryFunction.h"

namespace vosktel::win32 {

namespace {
constexpr wchar_t Filter[] = L"*.dwg\0*.dwg\0*.dxf\0*.dxf\0";
constexpr wchar_t DefaultExtension[] = L".dwg";
constexpr std::size_t ProposedNameLimit = MAX_PATH;
constexpr DWORD FileBufferSize = 32768;

// Centred horizontally on the owner's monitor, with one third of the height left over above it.
void PlaceOnOwnerMonitor(HWND dialog, HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT bounds;
    GetWindowRect(dialog, &bounds);
    const RECT& area = monitor.rcMonitor;
    const LONG left = area.left + (area.right - area.left - (bounds.right - bounds.left)) / 2;
    const LONG top = area.top + (area.bottom - area.top - (bounds.bottom - bounds.top)) / 3;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The hook sits in a child of the explorer-style dialog; its parent is the dialog itself.
UINT_PTR CALLBACK SaveDialogHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto* notify = reinterpret_cast<const OFNOTIFYW*>(lParam);
        if (notify->hdr.code == CDN_INITDONE) {
            PlaceOnOwnerMonitor(GetParent(child), reinterpret_cast<HWND>(notify->lpOFN->lCustData));
        }
    }
    return 0;
}

// The common dialog library is loaded at the first export rather than at start-up: it and the
// controls library it pulls in are a large part of an idle tool's private memory.
using GetSaveFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
GetSaveFileNameFunction LoadGetSaveFileName() {
    static const LoadedLibrary commonDialogs(L"comdlg32.dll");
    return commonDialogs.Find<GetSaveFileNameFunction>("GetSaveFileNameW");
}
}  // namespace

std::optional<std::wstring> SaveDialog::Ask(HWND owner, std::wstring_view initialFolder, std::wstring_view fileName) {
    std::wstring file(fileName.substr(0, ProposedNameLimit));
    file.resize(FileBufferSize, L'\0');
    const std::wstring folder(initialFolder);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = Filter;
    dialog.nFilterIndex = filterIndex_;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = FileBufferSize;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = DefaultExtension;
    dialog.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLEHOOK;
    dialog.lpfnHook = SaveDialogHook;
    dialog.lCustData = reinterpret_cast<LPARAM>(owner);
    const auto getSaveFileName = LoadGetSaveFileName();
    if (getSaveFileName == nullptr || !getSaveFileName(&dialog)) return std::nullopt;
    filterIndex_ = dialog.nFilterIndex;
    return std::wstring(file.c_str());
}

}  // namespace vosktel::win32

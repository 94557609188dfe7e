/*
 * Implements the simulated host's automation objects on DispatchBase: each constructor registers
 * named members as lambdas that read or change the shared host_.state. Application hands out
 * Documents, AcadState and new Document objects; Documents hands out Document objects by name or
 * position, and a Document hands out its SelectionSet. Document and SelectionSet keep only an
 * index into state.drawings and look the drawing up again on every call. They therefore see later
 * changes to the state, but rely on that index staying within the vector.
 */
#include "tests/simhost/ObjectModel.h"

#include "platform/win32/Unique.h"
#include "tests/simhost/Text.h"

namespace simhost {

namespace {
constexpr int SelectAll = 5;

// Exact, case-sensitive match on the short name; the first match wins, and -1 means none, which
// Item turns into DISP_E_BADINDEX.
int FindDrawing(const HostState& state, const std::wstring& name) {
    for (std::size_t i = 0; i < state.drawings.size(); ++i)
        if (state.drawings[i].name == name) return static_cast<int>(i);
    return -1;
}

// Replaces any existing file, opened without sharing, and writes the text as UTF-8. A failure to
// open or write comes back as the Win32 error wrapped in an HRESULT.
HRESULT WriteFileText(const std::wstring& path, const std::wstring& text) {
    vosktel::win32::UniqueFile file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return HRESULT_FROM_WIN32(GetLastError());
    const std::string bytes = WideToUtf8(text);
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return HRESULT_FROM_WIN32(GetLastError());
    return S_OK;
}
}  // namespace

Application::Application(Host& host) : DispatchBase(host, L"Application") {
    AddMember(L"FullName", [this](Invocation& call) {
        call.ReturnText(host_.state.fullName);
        return S_OK;
    });
    // Without this branch the HWND member is not registered at all. Number mode returns the
    // configured value, any other mode the stored main window handle.
    if (host.state.hwndMode != HwndMode::Absent) {
        AddMember(L"HWND", [this](Invocation& call) {
            const HostState& state = host_.state;
            call.ReturnInt64(state.hwndMode == HwndMode::Number ? state.hwndNumber
                                                                : reinterpret_cast<LONG_PTR>(state.mainWindow));
            return S_OK;
        });
    }
    AddMember(L"ActiveDocument", [this](Invocation& call) {
        // With no current drawing the read fails with E_FAIL rather than returning an object.
        if (host_.state.CurrentDrawing() == nullptr) return E_FAIL;
        call.ReturnObject(new Document(host_, host_.state.current));
        return S_OK;
    });
    AddMember(L"Documents", [this](Invocation& call) {
        call.ReturnObject(new Documents(host_));
        return S_OK;
    });
    AddMember(L"GetAcadState", [this](Invocation& call) {
        call.ReturnObject(new AcadState(host_));
        return S_OK;
    });
}

AcadState::AcadState(Host& host) : DispatchBase(host, L"AcadState") {
    AddMember(L"IsQuiescent", [this](Invocation& call) {
        call.ReturnBool(host_.state.quiescent);
        return S_OK;
    });
}

Documents::Documents(Host& host) : DispatchBase(host, L"Documents") {
    AddMember(L"Count", [this](Invocation& call) {
        call.ReturnInt(static_cast<LONG>(host_.state.drawings.size()));
        return S_OK;
    });
    AddMember(L"Item", [this](Invocation& call) {
        if (call.Count() != 1) return DISP_E_BADPARAMCOUNT;
        LONG index = -1;
        std::wstring name;
        // The mask also lets a BSTR passed by reference through. Text is looked up by name;
        // anything else, including text that TextArg refuses, must convert to an integer position.
        if ((call.Arg(0).vt & VT_TYPEMASK) == VT_BSTR && call.TextArg(0, name))
            index = FindDrawing(host_.state, name);
        else if (!call.IntArg(0, index))
            return DISP_E_TYPEMISMATCH;
        // Both an unknown name (-1) and a position outside 0..Count-1 end here; e.g. Item(3) with
        // three drawings fails.
        if (index < 0 || index >= static_cast<LONG>(host_.state.drawings.size())) return DISP_E_BADINDEX;
        call.ReturnObject(new Document(host_, index));
        return S_OK;
    });
}

Document::Document(Host& host, int index) : DispatchBase(host, L"Document"), index_(index) {
    AddMember(L"GetVariable", [this](Invocation& call) {
        std::wstring name;
        // A wrong argument count and a non-text argument both report DISP_E_BADPARAMCOUNT. Only
        // ACADPREFIX and DWGNAME, in any letter case, are known; other names give E_INVALIDARG.
        if (call.Count() != 1 || !call.TextArg(0, name)) return DISP_E_BADPARAMCOUNT;
        if (_wcsicmp(name.c_str(), L"ACADPREFIX") == 0)
            call.ReturnText(host_.state.acadPrefix);
        else if (_wcsicmp(name.c_str(), L"DWGNAME") == 0)
            call.ReturnText(Own().name);
        else
            return E_INVALIDARG;
        return S_OK;
    });
    AddMember(L"FullName", [this](Invocation& call) {
        call.ReturnText(Own().fullName);
        return S_OK;
    });
    AddMember(L"Name", [this](Invocation& call) {
        call.ReturnText(Own().name);
        return S_OK;
    });
    AddMember(L"ActiveSelectionSet", [this](Invocation& call) {
        call.ReturnObject(new SelectionSet(host_, index_));
        return S_OK;
    });
    AddMember(L"Wblock", [this](Invocation& call) { return Wblock(call); });
    // Makes this drawing current, repaints the main window when there is one, and logs the new
    // current name.
    AddMember(L"Activate", [this](Invocation&) {
        host_.state.current = index_;
        if (host_.state.mainWindow != nullptr) InvalidateRect(host_.state.mainWindow, nullptr, TRUE);
        host_.log.Line(L"current " + Own().name);
        return S_OK;
    });
}

std::wstring Document::Describe() const {
    return L"Document[" + host_.state.drawings[static_cast<std::size_t>(index_)].name + L"]";
}

// Writes a small file standing for the drawing: its source and the number of objects of the set given.
HRESULT Document::Wblock(Invocation& call) {
    std::wstring path;
    if (call.Count() != 2) return DISP_E_BADPARAMCOUNT;
    if (!call.TextArg(0, path)) return DISP_E_TYPEMISMATCH;
    VARIANT& setArgument = call.Arg(1);
    IDispatch* set = nullptr;
    // The set may come by value or by reference; any other variant type is a type mismatch.
    if (setArgument.vt == VT_DISPATCH)
        set = setArgument.pdispVal;
    else if (setArgument.vt == (VT_BYREF | VT_DISPATCH))
        set = *setArgument.ppdispVal;
    else
        return DISP_E_TYPEMISMATCH;

    int objects = -1;
    // Only a SelectionSet of this host gives a count, and it is the count of the drawing that set
    // belongs to, which may differ from this document. The object FromInterface returns is
    // released once it has been read.
    if (DispatchBase* own = FromInterface(set)) {
        if (auto* selection = dynamic_cast<SelectionSet*>(own))
            objects = host_.state.drawings[static_cast<std::size_t>(selection->Index())].selected;
        own->Release();
    }
    if (objects < 0) return E_INVALIDARG;

    // E.g. a source of C:\a.dwg with 4 objects selected writes the lines "simhost wblock",
    // "source=C:\a.dwg" and "objects=4".
    const HRESULT written = WriteFileText(
        path, L"simhost wblock\nsource=" + Own().fullName + L"\nobjects=" + std::to_wstring(objects) + L"\n");
    if (FAILED(written)) return written;
    host_.log.Line(L"wblock \"" + path + L"\" objects=" + std::to_wstring(objects));

    // With writeBack set and the write done, by-reference arguments are changed: the set is
    // released and replaced by a new Document, and the path string becomes "written back".
    if (host_.state.writeBack && setArgument.vt == (VT_BYREF | VT_DISPATCH)) {
        if (*setArgument.ppdispVal != nullptr) (*setArgument.ppdispVal)->Release();
        *setArgument.ppdispVal = new Document(host_, index_);
    }
    VARIANT& nameArgument = call.Arg(0);
    if (host_.state.writeBack && nameArgument.vt == (VT_BYREF | VT_BSTR)) {
        SysFreeString(*nameArgument.pbstrVal);
        *nameArgument.pbstrVal = SysAllocString(L"written back");
    }
    return S_OK;
}

SelectionSet::SelectionSet(Host& host, int index) : DispatchBase(host, L"SelectionSet"), index_(index) {
    AddMember(L"Clear", [this](Invocation&) {
        Own().selected = 0;
        return S_OK;
    });
    // Only mode 5 selects, taking every object of the drawing. Other modes succeed without
    // changing the selection, and arguments after the first are ignored.
    AddMember(L"Select", [this](Invocation& call) {
        LONG mode = 0;
        if (call.Count() < 1 || !call.IntArg(0, mode)) return DISP_E_BADPARAMCOUNT;
        if (mode == SelectAll) Own().selected = Own().objectCount;
        return S_OK;
    });
    AddMember(L"Count", [this](Invocation& call) {
        call.ReturnInt(Own().selected);
        return S_OK;
    });
}

std::wstring SelectionSet::Describe() const {
    return L"SelectionSet[" + host_.state.drawings[static_cast<std::size_t>(index_)].name + L"]";
}

}  // namespace simhost

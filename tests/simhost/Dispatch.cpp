/*
 * Implements a table-driven IDispatch for the simulated host's automation objects, plus the
 * VARIANT formatting its log uses. A member's DISPID is its table position plus one, which is how
 * GetIDsOfNames and Invoke agree. Invoke logs the call with its arguments in natural order and
 * sleeps for any configured delay. It then either reports a configured failure or passes an
 * Invocation wrapping the arguments and result to the member's handler. A private IID lets host
 * code recover its own DispatchBase from an interface pointer.
 */
#include "tests/simhost/Dispatch.h"

#include "platform/win32/Unique.h"
#include "tests/simhost/Text.h"

namespace simhost {

using vosktel::win32::UniqueVariant;

namespace {

// QueryInterface with this IID hands out the DispatchBase itself; only works inside the host.
const IID IID_SimHostObject = {0x3b1e7f64, 0x52c0, 0x4d8e, {0x9a, 0x17, 0x6e, 0x2f, 0x0c, 0x91, 0xd4, 0x58}};

// The Windows SDK declares the source of VariantChangeType and VariantCopyInd const; MinGW does not.
VARIANT* Source(const VARIANT& value) { return const_cast<VARIANT*>(&value); }

// Unlisted types give nullptr, which DescribeArgument prints as "VT_" plus the number.
const wchar_t* TypeName(VARTYPE type) {
    switch (type) {
        case VT_EMPTY: return L"VT_EMPTY";
        case VT_NULL: return L"VT_NULL";
        case VT_I1: return L"VT_I1";
        case VT_I2: return L"VT_I2";
        case VT_I4: return L"VT_I4";
        case VT_I8: return L"VT_I8";
        case VT_UI1: return L"VT_UI1";
        case VT_UI2: return L"VT_UI2";
        case VT_UI4: return L"VT_UI4";
        case VT_UI8: return L"VT_UI8";
        case VT_INT: return L"VT_INT";
        case VT_UINT: return L"VT_UINT";
        case VT_R4: return L"VT_R4";
        case VT_R8: return L"VT_R8";
        case VT_CY: return L"VT_CY";
        case VT_DATE: return L"VT_DATE";
        case VT_BSTR: return L"VT_BSTR";
        case VT_DISPATCH: return L"VT_DISPATCH";
        case VT_ERROR: return L"VT_ERROR";
        case VT_BOOL: return L"VT_BOOL";
        case VT_VARIANT: return L"VT_VARIANT";
        case VT_UNKNOWN: return L"VT_UNKNOWN";
        case VT_DECIMAL: return L"VT_DECIMAL";
        default: return nullptr;
    }
}

std::wstring DescribeObject(IUnknown* object) {
    if (object == nullptr) return L"null";
    // FromInterface adds a reference, which is released once the description is taken. Objects
    // from outside the host show as "foreign".
    DispatchBase* own = DispatchBase::FromInterface(object);
    if (own == nullptr) return L"foreign";
    std::wstring text = own->Describe();
    own->Release();
    return text;
}

std::wstring DescribeValue(const VARIANT& value) {
    switch (value.vt) {
        case VT_BSTR:
            return L"\"" + std::wstring(value.bstrVal, value.bstrVal ? SysStringLen(value.bstrVal) : 0) + L"\"";
        case VT_ERROR: return Hex32(static_cast<std::uint32_t>(value.scode));
        case VT_BOOL: return value.boolVal ? L"True" : L"False";
        case VT_DISPATCH: return DescribeObject(value.pdispVal);
        case VT_UNKNOWN: return DescribeObject(value.punkVal);
        case VT_EMPTY:
        // Empty text tells DescribeArgument to print the type alone.
        case VT_NULL: return L"";
        default: {
            UniqueVariant text;
            // Other scalars are printed through a conversion to BSTR, or as "?" when that fails.
            if (FAILED(VariantChangeType(text.put(), Source(value), 0, VT_BSTR))) return L"?";
            return std::wstring(text.get().bstrVal, SysStringLen(text.get().bstrVal));
        }
    }
}

// e.g. flags 3 give "METHOD|PROPERTYGET"; bits other than the four listed are not shown.
std::wstring FlagNames(WORD flags) {
    std::wstring names;
    const auto add = [&](WORD flag, const wchar_t* name) {
        if ((flags & flag) == 0) return;
        if (!names.empty()) names += L"|";
        names += name;
    };
    add(DISPATCH_METHOD, L"METHOD");
    add(DISPATCH_PROPERTYGET, L"PROPERTYGET");
    add(DISPATCH_PROPERTYPUT, L"PROPERTYPUT");
    add(DISPATCH_PROPERTYPUTREF, L"PROPERTYPUTREF");
    return names;
}

// A by-value copy of an argument that may be passed by reference.
bool Dereferenced(const VARIANT& argument, VARTYPE type, UniqueVariant& out) {
    UniqueVariant plain;
    // Strips the reference first, then converts the plain copy.
    if (FAILED(VariantCopyInd(plain.put(), Source(argument)))) return false;
    return SUCCEEDED(VariantChangeType(out.put(), Source(plain.get()), 0, type));
}

}  // namespace

std::wstring DescribeArgument(const VARIANT& argument) {
    // The mask drops the BYREF and ARRAY flags so the base type can be named. Arrays stop at the
    // type and never list elements.
    const VARTYPE base = argument.vt & VT_TYPEMASK;
    const wchar_t* name = TypeName(base);
    std::wstring text = (argument.vt & VT_BYREF) ? L"VT_BYREF|" : L"";
    text += name ? name : L"VT_" + std::to_wstring(base);
    if ((argument.vt & (VT_ARRAY | VT_VECTOR)) != 0) return text + L" (array)";
    UniqueVariant plain;
    // By-reference arguments are copied to a plain value before formatting; a failed copy prints
    // "?".
    if ((argument.vt & VT_BYREF) != 0 && FAILED(VariantCopyInd(plain.put(), Source(argument)))) return text + L" ?";
    const std::wstring value = DescribeValue((argument.vt & VT_BYREF) != 0 ? plain.get() : argument);
    return value.empty() ? text : text + L" " + value;
}

bool Invocation::TextArg(UINT index, std::wstring& out) {
    UniqueVariant text;
    // Out-of-range indexes and failed conversions return false without touching out.
    if (index >= Count() || !Dereferenced(Arg(index), VT_BSTR, text)) return false;
    out.assign(text.get().bstrVal, SysStringLen(text.get().bstrVal));
    return true;
}

bool Invocation::IntArg(UINT index, LONG& out) {
    UniqueVariant number;
    // Conversion follows VariantChangeType, so a VT_BSTR "12" yields 12 while "abc" fails.
    if (index >= Count() || !Dereferenced(Arg(index), VT_I4, number)) return false;
    out = number.get().lVal;
    return true;
}

void Invocation::ReturnText(const std::wstring& text) {
    result_.vt = VT_BSTR;
    // The new BSTR belongs to the result; Invoke initialised it, so nothing earlier is lost.
    result_.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

void Invocation::ReturnInt(LONG value) {
    result_.vt = VT_I4;
    result_.lVal = value;
}

void Invocation::ReturnInt64(LONGLONG value) {
    result_.vt = VT_I8;
    result_.llVal = value;
}

void Invocation::ReturnBool(bool value) {
    result_.vt = VT_BOOL;
    result_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void Invocation::ReturnObject(IDispatch* object) {
    result_.vt = VT_DISPATCH;
    // No AddRef: the caller's reference passes to the result.
    result_.pdispVal = object;
}

HRESULT DispatchBase::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    // IUnknown and IDispatch share one pointer. The private IID yields the DispatchBase address
    // itself, which FromInterface casts straight back.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
        *object = static_cast<IDispatch*>(this);
    } else if (IsEqualIID(iid, IID_SimHostObject)) {
        *object = this;
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// The count starts at 1, so the creator holds the first reference without calling AddRef.
ULONG DispatchBase::AddRef() { return ++references_; }

ULONG DispatchBase::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        host_.log.Line(L"drop " + Describe());
        delete this;
    }
    return left;
}

HRESULT DispatchBase::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DispatchBase::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT DispatchBase::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    // Only the member name is resolved. Any named-argument names get DISPID_UNKNOWN and make the
    // whole lookup fail, even though ids[0] is set.
    for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (_wcsicmp(members_[i].first.c_str(), names[0]) == 0) {
            ids[0] = static_cast<DISPID>(i + 1);
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    ids[0] = DISPID_UNKNOWN;
    host_.log.Line(L"unknown " + objectName_ + L"." + names[0]);
    return DISP_E_UNKNOWNNAME;
}

HRESULT DispatchBase::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                             EXCEPINFO* exception, UINT*) {
    // DISPIDs run from 1 to the member count, so DISPID_VALUE (0) and negative ids are not found.
    if (id < 1 || static_cast<std::size_t>(id) > members_.size()) return DISP_E_MEMBERNOTFOUND;
    if (params == nullptr) return E_INVALIDARG;
    const auto& [name, handler] = members_[static_cast<std::size_t>(id - 1)];
    const std::wstring member = objectName_ + L"." + name;

    std::wstring line = L"call " + member + L" [" + FlagNames(flags) + L"] (";
    // rgvarg holds the last argument first. For Open("a.dwg", 1), rgvarg[0] is the VT_I4, and the
    // log reads (VT_BSTR "a.dwg", VT_I4 1).
    for (UINT i = 0; i < params->cArgs; ++i)
        line += (i ? L", " : L"") + DescribeArgument(params->rgvarg[params->cArgs - 1 - i]);
    host_.log.Line(line + L") t=" + std::to_wstring(MillisecondsNow()));

    // The delay comes first, so a member that is both slow and failing still sleeps on this thread
    // before it fails.
    if (const auto delay = host_.state.delays.find(member); delay != host_.state.delays.end()) Sleep(delay->second);
    if (const auto failure = host_.state.failures.find(member); failure != host_.state.failures.end())
        return Fail(member, failure->second, exception);

    // When the caller wants no result, handlers write here instead, and VariantClear frees
    // whatever they returned.
    VARIANT ignored;
    VariantInit(&ignored);
    if (result != nullptr) VariantInit(result);
    Invocation invocation(*params, result != nullptr ? *result : ignored);
    const HRESULT hr = handler(invocation);
    VariantClear(&ignored);
    return hr;
}

HRESULT DispatchBase::Fail(const std::wstring& member, const Failure& failure, EXCEPINFO* exception) {
    host_.log.Line(L"fail " + member + L" " + Hex32(static_cast<std::uint32_t>(failure.code)));
    // Without a description or an EXCEPINFO to fill, the code goes back as the HRESULT.
    if (failure.description.empty() || exception == nullptr) return failure.code;
    *exception = EXCEPINFO{};
    exception->bstrSource = SysAllocString(L"simhost");
    exception->bstrDescription = SysAllocString(failure.description.c_str());
    exception->scode = failure.code;
    return DISP_E_EXCEPTION;
}

DispatchBase* DispatchBase::FromInterface(IUnknown* object) {
    void* own = nullptr;
    // Foreign objects refuse the private IID, giving nullptr. On success QueryInterface has added
    // a reference that the caller must release.
    if (object == nullptr || FAILED(object->QueryInterface(IID_SimHostObject, &own))) return nullptr;
    return static_cast<DispatchBase*>(own);
}

void DispatchBase::AddMember(std::wstring name, Handler handler) {
    members_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace simhost

#include "platform/win32/DispatchCall.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/win32/AutomationLibrary.h"
#include "platform/win32/ComAutomation.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

UniqueBstr AllocateText(const std::wstring& text) {
    UniqueBstr copy(automation::SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!copy) ThrowHresult(E_OUTOFMEMORY);
    return copy;
}

ComPtr<IDispatch> AddRefDispatch(platform::AutoObject* object) {
    auto* own = dynamic_cast<DispatchObject*>(object);
    if (own == nullptr || own->get() == nullptr) ThrowHresult(E_INVALIDARG);
    own->get()->AddRef();
    return ComPtr<IDispatch>(own->get());
}

// The arguments as Invoke wants them: reversed, each VARIANT cleared on every exit path.
// By-reference arguments point into storage of their own, which also owns whatever the
// callee writes back.
class ArgumentList {
public:
    explicit ArgumentList(std::span<const platform::Arg> args) {
        variants_.items.reserve(args.size());
        for (auto arg = args.rbegin(); arg != args.rend(); ++arg) Add(*arg);
    }

    DISPPARAMS Params() noexcept {
        return DISPPARAMS{variants_.items.data(), nullptr, static_cast<UINT>(variants_.items.size()), 0};
    }

private:
    struct Variants {
        std::vector<VARIANT> items;
        ~Variants() {
            for (auto& item : items) automation::VariantClear(&item);
        }
    };

    void Add(const platform::Arg& arg) {
        VARIANT v;
        automation::VariantInit(&v);
        std::visit(Overload{
                       [&](std::int32_t value) {
                           v.vt = VT_I4;
                           v.lVal = value;
                       },
                       [&](const std::wstring& text) { SetText(v, text, arg.byRef); },
                       [&](platform::Omitted) {
                           v.vt = VT_ERROR;
                           v.scode = DISP_E_PARAMNOTFOUND;
                       },
                       [&](platform::AutoObject* object) { SetObject(v, object, arg.byRef); },
                   },
                   arg.data);
        variants_.items.push_back(v);
    }

    void SetText(VARIANT& v, const std::wstring& text, bool byRef) {
        UniqueBstr copy = AllocateText(text);
        if (byRef) {
            UniqueBstr& slot = referencedTexts_.emplace_back(std::move(copy));
            v.vt = VT_BYREF | VT_BSTR;
            v.pbstrVal = &slot.get();
        } else {
            v.vt = VT_BSTR;
            v.bstrVal = copy.release();
        }
    }

    void SetObject(VARIANT& v, platform::AutoObject* object, bool byRef) {
        ComPtr<IDispatch> reference = AddRefDispatch(object);
        if (byRef) {
            ComPtr<IDispatch>& slot = referencedObjects_.emplace_back(std::move(reference));
            v.vt = VT_BYREF | VT_DISPATCH;
            v.ppdispVal = &slot.get();
        } else {
            v.vt = VT_DISPATCH;
            v.pdispVal = reference.release();
        }
    }

    // Declared before the variants so that they outlive them.
    std::deque<UniqueBstr> referencedTexts_;
    std::deque<ComPtr<IDispatch>> referencedObjects_;
    Variants variants_;
};

// EXCEPINFO whose strings are freed however the call ends.
class ExceptionInfo {
public:
    ExceptionInfo() noexcept : info_{} {}
    ~ExceptionInfo() {
        automation::SysFreeString(info_.bstrSource);
        automation::SysFreeString(info_.bstrDescription);
        automation::SysFreeString(info_.bstrHelpFile);
    }
    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;

    EXCEPINFO* put() noexcept { return &info_; }

    [[noreturn]] void Throw() {
        if (info_.pfnDeferredFillIn != nullptr) {
            info_.pfnDeferredFillIn(&info_);
            info_.pfnDeferredFillIn = nullptr;
        }
        const HRESULT code = FAILED(info_.scode) ? info_.scode : DISP_E_EXCEPTION;
        std::wstring description;
        if (info_.bstrDescription != nullptr)
            description.assign(info_.bstrDescription, automation::SysStringLen(info_.bstrDescription));
        throw platform::PlatformError(static_cast<std::int32_t>(code),
                                      description.empty() ? SystemMessage(code) : description);
    }

private:
    EXCEPINFO info_;
};

DISPID LookUp(IDispatch& object, std::wstring_view member) {
    std::wstring name(member);
    LPOLESTR names[] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    Check(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
    return id;
}

platform::Value ObjectValue(IUnknown* object) {
    platform::Value value;
    if (object != nullptr) value.data = std::make_unique<DispatchObject>(QueryDispatch(*object));
    return value;
}

platform::Value Converted(VARIANT& v, VARTYPE type) {
    UniqueVariant copy;
    Check(automation::VariantChangeType(copy.put(), &v, 0, type));
    return ToValue(std::move(copy));
}

template <class T>
platform::Value Of(T value) {
    platform::Value result;
    result.data = value;
    return result;
}

}  // namespace

ComPtr<IDispatch> QueryDispatch(IUnknown& object) {
    ComPtr<IDispatch> dispatch;
    Check(object.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.put())));
    return dispatch;
}

UniqueVariant InvokeByName(IDispatch& object, std::wstring_view member, WORD flags,
                           std::span<const platform::Arg> args) {
    const DISPID id = LookUp(object, member);
    ArgumentList arguments(args);
    DISPPARAMS params = arguments.Params();
    UniqueVariant result;
    ExceptionInfo exception;
    UINT badArgument = 0;
    const HRESULT hr =
        object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.put(), exception.put(), &badArgument);
    if (hr == DISP_E_EXCEPTION) exception.Throw();
    Check(hr);
    return result;
}

platform::Value ToValue(UniqueVariant result) {
    VARIANT& v = result.get();
    if ((v.vt & VT_BYREF) != 0) {
        UniqueVariant target;
        Check(automation::VariantCopyInd(target.put(), &v));
        return ToValue(std::move(target));
    }
    switch (v.vt) {
        case VT_EMPTY:
        case VT_NULL: return {};
        case VT_BOOL: return Of(v.boolVal != VARIANT_FALSE);
        case VT_I1: return Of(std::int32_t{v.cVal});
        case VT_UI1: return Of(std::int32_t{v.bVal});
        case VT_I2: return Of(std::int32_t{v.iVal});
        case VT_UI2: return Of(std::int32_t{v.uiVal});
        case VT_I4: return Of(std::int32_t{v.lVal});
        case VT_INT: return Of(std::int32_t{v.intVal});
        case VT_UI4: return Of(std::int64_t{v.ulVal});
        case VT_UINT: return Of(std::int64_t{v.uintVal});
        case VT_I8: return Of(std::int64_t{v.llVal});
        case VT_UI8: return Of(static_cast<std::int64_t>(v.ullVal));
        case VT_R4: return Of(double{v.fltVal});
        case VT_R8: return Of(v.dblVal);
        case VT_CY:
        case VT_DATE:
        case VT_DECIMAL: return Converted(v, VT_R8);
        case VT_BSTR:
            return Of(v.bstrVal == nullptr ? std::wstring()
                                           : std::wstring(v.bstrVal, automation::SysStringLen(v.bstrVal)));
        case VT_DISPATCH: return ObjectValue(v.pdispVal);
        case VT_UNKNOWN: return ObjectValue(v.punkVal);
        default: ThrowHresult(DISP_E_TYPEMISMATCH);
    }
}

}  // namespace vosktel::win32

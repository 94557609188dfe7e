#pragma once
#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/simhost/HostState.h"
#include "tests/simhost/Log.h"

namespace simhost {

// What every automation object of the simulated host shares.
struct Host {
    HostState& state;
    Log& log;
};

// One call as a member handler sees it: arguments in their natural order.
class Invocation {
public:
    Invocation(DISPPARAMS& params, VARIANT& result) : params_(params), result_(result) {}

    UINT Count() const { return params_.cArgs; }
    VARIANT& Arg(UINT index) { return params_.rgvarg[params_.cArgs - 1 - index]; }
    // The argument (by value or by reference) converted to the type; false when it cannot be.
    bool TextArg(UINT index, std::wstring& out);
    bool IntArg(UINT index, LONG& out);

    void ReturnText(const std::wstring& text);
    void ReturnInt(LONG value);
    void ReturnInt64(LONGLONG value);
    void ReturnBool(bool value);
    // Takes over the reference.
    void ReturnObject(IDispatch* object);

private:
    DISPPARAMS& params_;
    VARIANT& result_;
};

// A hand-made IDispatch: members looked up by name (case-insensitive) in a table, each call logged
// with its arguments, then failed, delayed or handled as the host state says.
class DispatchBase : public IDispatch {
public:
    using Handler = std::function<HRESULT(Invocation&)>;

    DispatchBase(Host& host, std::wstring objectName) : host_(host), objectName_(std::move(objectName)) {}
    virtual ~DispatchBase() = default;
    DispatchBase(const DispatchBase&) = delete;
    DispatchBase& operator=(const DispatchBase&) = delete;

    // How the log shows this object, e.g. "Document[plan.dwg]".
    virtual std::wstring Describe() const { return objectName_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;

    // The simulated host's own object behind an interface pointer, or nullptr (AddRef'd).
    static DispatchBase* FromInterface(IUnknown* object);

protected:
    void AddMember(std::wstring name, Handler handler);
    Host& host_;

private:
    HRESULT Fail(const std::wstring& member, const Failure& failure, EXCEPINFO* exception);

    ULONG references_ = 1;
    std::wstring objectName_;
    std::vector<std::pair<std::wstring, Handler>> members_;
};

// How the log shows an argument: "VT_I4 5", "VT_ERROR 0x80020004", "VT_BYREF|VT_BSTR \"a.dwg\"".
std::wstring DescribeArgument(const VARIANT& argument);

}  // namespace simhost

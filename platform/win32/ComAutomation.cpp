/*
 * Connects the platform automation interface to COM. Program IDs become class IDs, running objects
 * are found by class ID, and each is wrapped as a DispatchObject. Its Read and Call invoke members
 * by name through InvokeByName and turn the result into a platform value.
 */
#include "platform/win32/ComAutomation.h"

#include <cstring>
#include <string>

#include "platform/win32/AutomationLibrary.h"
#include "platform/win32/DispatchCall.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {

namespace {
CLSID ToClsid(const platform::ClassId& id) {
    // The platform class ID is a byte array the size of a CLSID, so the bytes copy across
    // unchanged.
    static_assert(sizeof(CLSID) == std::tuple_size_v<platform::ClassId>);
    CLSID clsid;
    std::memcpy(&clsid, id.data(), sizeof clsid);
    return clsid;
}
}  // namespace

platform::Value DispatchObject::Read(std::wstring_view member, std::span<const platform::Arg> args) {
    // Allowing both a method and a property get lets the same call read a property or call a
    // method without arguments.
    return ToValue(InvokeByName(*dispatch_.get(), member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args));
}

platform::Value DispatchObject::Call(std::wstring_view member, std::span<const platform::Arg> args) {
    return ToValue(InvokeByName(*dispatch_.get(), member, DISPATCH_METHOD, args));
}

platform::ClassId ComAutomation::ClassIdFromProgId(std::wstring_view progId) {
    // The copy supplies the terminator that a string view may lack.
    const std::wstring name(progId);
    CLSID clsid{};
    Check(CLSIDFromProgID(name.c_str(), &clsid));
    platform::ClassId id;
    std::memcpy(id.data(), &clsid, sizeof clsid);
    return id;
}

bool ComAutomation::IsActive(const platform::ClassId& id) {
    const CLSID clsid = ToClsid(id);
    ComPtr<IUnknown> running;
    // Only success matters here, so any failing HRESULT, including a missing library, reads as not
    // running.
    return SUCCEEDED(automation::GetActiveObject(clsid, nullptr, running.put()));
}

platform::AutoObjectPtr ComAutomation::GetActiveDispatch(const platform::ClassId& id) {
    const CLSID clsid = ToClsid(id);
    ComPtr<IUnknown> running;
    Check(automation::GetActiveObject(clsid, nullptr, running.put()));
    // The running object is asked for its IDispatch, and only that interface is kept in the
    // wrapper.
    return std::make_unique<DispatchObject>(QueryDispatch(*running.get()));
}

}  // namespace vosktel::win32

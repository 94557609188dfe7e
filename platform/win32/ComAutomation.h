#pragma once
#include "platform/Automation.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// A late-bound object reached through its IDispatch; owns one reference.
class DispatchObject final : public platform::AutoObject {
public:
    explicit DispatchObject(ComPtr<IDispatch> dispatch) noexcept : dispatch_(std::move(dispatch)) {}

    platform::Value Read(std::wstring_view member, std::span<const platform::Arg> args = {}) override;
    platform::Value Call(std::wstring_view member, std::span<const platform::Arg> args = {}) override;

    IDispatch* get() const noexcept { return dispatch_.get(); }

private:
    ComPtr<IDispatch> dispatch_;
};

// The running object table and the class registry, through ole32 and oleaut32.
class ComAutomation final : public platform::Automation {
public:
    platform::ClassId ClassIdFromProgId(std::wstring_view progId) override;
    bool IsActive(const platform::ClassId& id) override;
    platform::AutoObjectPtr GetActiveDispatch(const platform::ClassId& id) override;
};

}  // namespace vosktel::win32

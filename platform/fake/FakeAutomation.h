#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/Automation.h"
#include "platform/fake/CallLog.h"

namespace vosktel::fake {

// An automation object of the fake host: members answer with values, objects or failures, and
// every call and every release of a reference is logged as "<name>.Read(Member, args)",
// "<name>.Call(Member, args)" and "<name>.Release".
class FakeObject {
public:
    using Handler = std::function<platform::Value(std::span<const platform::Arg>)>;

    FakeObject(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}
    const std::string& Name() const { return name_; }

    void On(const std::wstring& member, Handler handler) { handlers_[member] = std::move(handler); }
    void Returns(const std::wstring& member, bool value);
    void Returns(const std::wstring& member, std::int32_t value);
    void Returns(const std::wstring& member, std::int64_t value);
    void Returns(const std::wstring& member, std::wstring value);
    void Returns(const std::wstring& member, const wchar_t* value) { Returns(member, std::wstring(value)); }
    void ReturnsObject(const std::wstring& member, std::shared_ptr<FakeObject> object);
    // The member raises PlatformError(code).
    void Fails(const std::wstring& member, std::int32_t code) { failures_[member] = code; }

    // A new reference to this object, as the platform would hand it out.
    platform::AutoObjectPtr NewReference();
    int LiveReferences() const { return liveReferences_; }

    platform::Value Invoke(const char* kind, std::wstring_view member, std::span<const platform::Arg> args);

private:
    friend class FakeReference;
    std::string name_;
    CallLog& log_;
    std::map<std::wstring, Handler, std::less<>> handlers_;
    std::map<std::wstring, std::int32_t, std::less<>> failures_;
    int liveReferences_ = 0;
};

// The class registry and the running object table.
class FakeAutomation : public platform::Automation {
public:
    explicit FakeAutomation(CallLog& log) : log_(log) {}

    std::set<std::wstring, std::less<>> registered{L"BricscadApp.AcadApplication"};
    // The running object; none when the host is not running.
    std::shared_ptr<FakeObject> active;
    // GetActiveDispatch fails with this code, when set.
    std::optional<std::int32_t> dispatchFailure;

    platform::ClassId ClassIdFromProgId(std::wstring_view progId) override;
    bool IsActive(const platform::ClassId& id) override;
    platform::AutoObjectPtr GetActiveDispatch(const platform::ClassId& id) override;

private:
    CallLog& log_;
};

inline constexpr std::int32_t CoInvalidClassString = static_cast<std::int32_t>(0x800401F3u);
inline constexpr std::int32_t RpcCallRejected = static_cast<std::int32_t>(0x80010001u);

// An argument as the fakes log it: 5, "text", &"text" (by reference), <omitted>, set (an object).
std::string ArgText(const platform::Arg& arg);

}  // namespace vosktel::fake

/*
 * Fakes the host's automation objects and the running object table. A FakeReference is the
 * AutoObject the logic holds, and it forwards Read and Call to its FakeObject. The FakeObject logs
 * the call, then throws a registered failure, throws a fixed code for an unknown member, or runs
 * the member's handler. A live count rises when a reference is made and falls, with a logged
 * Release, when the reference is destroyed, so tests can check that every object handed out is let
 * go.
 */
#include "platform/fake/FakeAutomation.h"

#include "platform/Error.h"

namespace vosktel::fake {

class FakeReference : public platform::AutoObject {
public:
    explicit FakeReference(FakeObject& object) : object_(&object) { ++object_->liveReferences_; }
    ~FakeReference() override {
        // Logging the release lets a test see when, and in what order, the logic drops each
        // object.
        --object_->liveReferences_;
        object_->log_.Add(object_->name_ + ".Release");
    }
    platform::Value Read(std::wstring_view member, std::span<const platform::Arg> args) override {
        return object_->Invoke("Read", member, args);
    }
    platform::Value Call(std::wstring_view member, std::span<const platform::Arg> args) override {
        return object_->Invoke("Call", member, args);
    }
    FakeObject& Object() { return *object_; }

private:
    FakeObject* object_;  // owned by the test, which outlives every reference
};

std::string ArgText(const platform::Arg& arg) {
    std::string text = arg.byRef ? "&" : "";
    if (const auto* i = std::get_if<std::int32_t>(&arg.data)) return text + std::to_string(*i);
    if (const auto* s = std::get_if<std::wstring>(&arg.data)) return text + "\"" + Narrow(*s) + "\"";
    if (std::holds_alternative<platform::Omitted>(arg.data)) return text + "<omitted>";
    // After int, text and omitted, only an object pointer is left. One made by these fakes is
    // logged by its object's name; any other is logged as <object>.
    auto* object = std::get<platform::AutoObject*>(arg.data);
    auto* reference = dynamic_cast<FakeReference*>(object);
    return text + (reference != nullptr ? reference->Object().Name() : std::string("<object>"));
}

void FakeObject::Returns(const std::wstring& member, bool value) {
    On(member, [value](auto) { return platform::Value{value}; });
}
void FakeObject::Returns(const std::wstring& member, std::int32_t value) {
    On(member, [value](auto) { return platform::Value{value}; });
}
void FakeObject::Returns(const std::wstring& member, std::int64_t value) {
    On(member, [value](auto) { return platform::Value{value}; });
}
void FakeObject::Returns(const std::wstring& member, std::wstring value) {
    On(member, [value](auto) { return platform::Value{value}; });
}
void FakeObject::ReturnsObject(const std::wstring& member, std::shared_ptr<FakeObject> object) {
    // Each read hands out a fresh reference, so every read adds one to the object's live count
    // until the logic destroys that reference.
    On(member, [object](auto) { return platform::Value{object->NewReference()}; });
}

platform::AutoObjectPtr FakeObject::NewReference() { return std::make_unique<FakeReference>(*this); }

platform::Value FakeObject::Invoke(const char* kind, std::wstring_view member, std::span<const platform::Arg> args) {
    std::string line = name_ + "." + kind + "(" + Narrow(member);
    for (const auto& arg : args) line += ", " + ArgText(arg);
    log_.Add(line + ")");
    // Failures are checked before handlers, so Fails wins over a handler on the same member; the
    // call is logged either way.
    if (auto f = failures_.find(member); f != failures_.end()) throw platform::PlatformError(f->second, L"");
    auto h = handlers_.find(member);
    if (h == handlers_.end()) throw platform::PlatformError(static_cast<std::int32_t>(0x80020006u), L"");
    return h->second(args);
}

platform::ClassId FakeAutomation::ClassIdFromProgId(std::wstring_view progId) {
    log_.Add("automation.ClassIdFromProgId(" + Narrow(progId) + ")");
    // Only registered ProgIds resolve. The class id is always 1, and IsActive and
    // GetActiveDispatch ignore it.
    if (registered.find(progId) == registered.end()) throw platform::PlatformError(CoInvalidClassString, L"");
    return platform::ClassId{1};
}

bool FakeAutomation::IsActive(const platform::ClassId&) {
    log_.Add("automation.IsActive");
    return active != nullptr;
}

platform::AutoObjectPtr FakeAutomation::GetActiveDispatch(const platform::ClassId&) {
    log_.Add("automation.GetActiveDispatch");
    // A set dispatchFailure wins even when an active object exists.
    if (dispatchFailure) throw platform::PlatformError(*dispatchFailure, L"");
    if (active == nullptr) throw platform::PlatformError(static_cast<std::int32_t>(0x800401E3u), L"");
    return active->NewReference();
}

}  // namespace vosktel::fake

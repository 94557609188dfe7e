#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vosktel::platform {

class AutoObject;
using AutoObjectPtr = std::unique_ptr<AutoObject>;

// An optional argument that is not given (VT_ERROR with DISP_E_PARAMNOTFOUND).
struct Omitted {
    friend bool operator==(Omitted, Omitted) = default;
};

// A value read from an automation member. An object is owned: its reference is released
// when the value (or whoever took the object out of it) is destroyed.
struct Value {
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::wstring, AutoObjectPtr> data;

    // The conversions the logic needs; each raises PlatformError(DISP_E_TYPEMISMATCH) when impossible.
    std::wstring AsText() const;
    std::int64_t AsInteger() const;
    bool AsBool() const;
    AutoObjectPtr TakeObject();
};

inline constexpr std::int32_t DispTypeMismatch = static_cast<std::int32_t>(0x80020005u);
inline constexpr std::int32_t DispParamNotFound = static_cast<std::int32_t>(0x80020004u);

// An argument of a late-bound call. Strings and objects may be passed by reference.
struct Arg {
    std::variant<std::int32_t, std::wstring, Omitted, AutoObject*> data;
    bool byRef = false;

    static Arg Int(std::int32_t v) { return {v, false}; }
    static Arg Text(std::wstring v, bool byRef = false) { return {std::move(v), byRef}; }
    static Arg Object(AutoObject& v, bool byRef = false) { return {&v, byRef}; }
    static Arg Missing() { return {Omitted{}, false}; }
};

// A late-bound automation object (IDispatch): members are looked up by name, then invoked.
class AutoObject {
public:
    virtual ~AutoObject() = default;
    // Invoked as a method or property get (DISPATCH_METHOD | DISPATCH_PROPERTYGET).
    virtual Value Read(std::wstring_view member, std::span<const Arg> args = {}) = 0;
    // Invoked as a method (DISPATCH_METHOD); its result, empty when it gives none.
    virtual Value Call(std::wstring_view member, std::span<const Arg> args = {}) = 0;
};

using ClassId = std::array<std::uint8_t, 16>;

// The running object table and the class registry (ole32, oleaut32).
class Automation {
public:
    virtual ~Automation() = default;
    // CLSIDFromProgID; raises PlatformError when the name is not registered.
    virtual ClassId ClassIdFromProgId(std::wstring_view progId) = 0;
    // GetActiveObject, the reference released at once: true when it succeeded.
    virtual bool IsActive(const ClassId& id) = 0;
    // GetActiveObject, then QueryInterface for IDispatch; raises PlatformError when a step fails.
    virtual AutoObjectPtr GetActiveDispatch(const ClassId& id) = 0;
};

}  // namespace vosktel::platform

#pragma once
#include <windows.h>
#include <oleauto.h>

#include <utility>

#include "platform/win32/AutomationLibrary.h"

namespace vosktel::win32 {

// One move-only owner for every kind of platform resource. Traits give the stored type,
// its empty value and how to let it go.
template <class Traits>
class Unique {
public:
    using Type = typename Traits::Type;

    Unique() noexcept : value_(Traits::Empty()) {}
    explicit Unique(Type value) noexcept : value_(value) {}
    Unique(Unique&& other) noexcept : value_(std::exchange(other.value_, Traits::Empty())) {}
    Unique& operator=(Unique&& other) noexcept {
        if (this != &other) reset(std::exchange(other.value_, Traits::Empty()));
        return *this;
    }
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
    ~Unique() { reset(); }

    const Type& get() const noexcept { return value_; }
    Type& get() noexcept { return value_; }
    explicit operator bool() const noexcept { return !Traits::IsEmpty(value_); }

    void reset(Type value = Traits::Empty()) noexcept {
        Type old = std::exchange(value_, value);
        if (!Traits::IsEmpty(old)) Traits::Close(old);
    }
    [[nodiscard]] Type release() noexcept { return std::exchange(value_, Traits::Empty()); }
    // For out-parameters: lets go of the present value and hands out its storage.
    Type* put() noexcept {
        reset();
        return &value_;
    }

private:
    Type value_;
};

template <class T, auto CloseFunction, T EmptyValue = T{}>
struct HandleTraits {
    using Type = T;
    static Type Empty() noexcept { return EmptyValue; }
    static bool IsEmpty(const Type& value) noexcept { return value == EmptyValue; }
    static void Close(Type value) noexcept { CloseFunction(value); }
};

template <class Interface>
struct ComTraits {
    using Type = Interface*;
    static Type Empty() noexcept { return nullptr; }
    static bool IsEmpty(Type value) noexcept { return value == nullptr; }
    static void Close(Type value) noexcept { value->Release(); }
};

struct VariantTraits {
    using Type = VARIANT;
    static Type Empty() noexcept {
        VARIANT v;
        automation::VariantInit(&v);
        return v;
    }
    static bool IsEmpty(const Type& value) noexcept { return value.vt == VT_EMPTY; }
    static void Close(Type& value) noexcept { automation::VariantClear(&value); }
};

inline void CloseKernelHandle(HANDLE h) noexcept { CloseHandle(h); }
inline void DestroyWindowHandle(HWND h) noexcept { DestroyWindow(h); }
inline void DestroyMenuHandle(HMENU h) noexcept { DestroyMenu(h); }
inline void DeleteGdiObject(HGDIOBJ h) noexcept { DeleteObject(h); }
inline void DestroyIconHandle(HICON h) noexcept { DestroyIcon(h); }
inline void FreeLibraryHandle(HMODULE h) noexcept { FreeLibrary(h); }
inline void FreeBstr(BSTR s) noexcept { automation::SysFreeString(s); }
inline void CloseFindHandle(HANDLE h) noexcept { FindClose(h); }

using UniqueHandle = Unique<HandleTraits<HANDLE, CloseKernelHandle>>;
// INVALID_HANDLE_VALUE is a cast, which a template argument cannot hold: its own traits.
template <auto CloseFunction>
struct InvalidHandleTraits {
    using Type = HANDLE;
    static Type Empty() noexcept { return INVALID_HANDLE_VALUE; }
    static bool IsEmpty(Type value) noexcept { return value == INVALID_HANDLE_VALUE; }
    static void Close(Type value) noexcept { CloseFunction(value); }
};
using UniqueFile = Unique<InvalidHandleTraits<CloseKernelHandle>>;
// A search from FindFirstFileW.
using UniqueFind = Unique<InvalidHandleTraits<CloseFindHandle>>;
using UniqueWindow = Unique<HandleTraits<HWND, DestroyWindowHandle>>;
using UniqueMenu = Unique<HandleTraits<HMENU, DestroyMenuHandle>>;
using UniqueFont = Unique<HandleTraits<HFONT, DeleteGdiObject>>;
using UniqueBrush = Unique<HandleTraits<HBRUSH, DeleteGdiObject>>;
using UniquePen = Unique<HandleTraits<HPEN, DeleteGdiObject>>;
using UniqueIcon = Unique<HandleTraits<HICON, DestroyIconHandle>>;
using UniqueLibrary = Unique<HandleTraits<HMODULE, FreeLibraryHandle>>;
using UniqueBstr = Unique<HandleTraits<BSTR, FreeBstr>>;
using UniqueVariant = Unique<VariantTraits>;
template <class Interface>
using ComPtr = Unique<ComTraits<Interface>>;

// The guards below hold a second value the release needs: the window a DC came from, the paint
// record, the object a selection replaced.
struct WindowDcTraits {
    struct Type {
        HWND window;
        HDC dc;
    };
    static Type Empty() noexcept { return {nullptr, nullptr}; }
    static bool IsEmpty(const Type& value) noexcept { return value.dc == nullptr; }
    static void Close(const Type& value) noexcept { ReleaseDC(value.window, value.dc); }
};

// A device context from GetDC (of the whole screen for a null window) or GetWindowDC, given back
// to the window it came from.
class WindowDc : public Unique<WindowDcTraits> {
public:
    explicit WindowDc(HWND window) noexcept : Unique({window, GetDC(window)}) {}
    // The whole window, frame included.
    static WindowDc OfWholeWindow(HWND window) noexcept { return WindowDc(Type{window, GetWindowDC(window)}); }
    HDC get() const noexcept { return Unique::get().dc; }

private:
    explicit WindowDc(Type value) noexcept : Unique(value) {}
};

struct PaintDcTraits {
    struct Type {
        HWND window;
        PAINTSTRUCT paint;
    };
    static Type Empty() noexcept { return {nullptr, {}}; }
    static bool IsEmpty(const Type& value) noexcept { return value.window == nullptr; }
    static void Close(const Type& value) noexcept { EndPaint(value.window, &value.paint); }
};

// BeginPaint for WM_PAINT, ended on scope exit.
class PaintDc : public Unique<PaintDcTraits> {
public:
    explicit PaintDc(HWND window) noexcept : Unique({window, {}}) { BeginPaint(window, &Unique::get().paint); }
    HDC get() const noexcept { return Unique::get().paint.hdc; }
};

struct SelectedObjectTraits {
    struct Type {
        HDC dc;
        HGDIOBJ previous;
    };
    static Type Empty() noexcept { return {nullptr, nullptr}; }
    static bool IsEmpty(const Type& value) noexcept { return value.dc == nullptr; }
    static void Close(const Type& value) noexcept { SelectObject(value.dc, value.previous); }
};

// SelectObject undone on scope exit.
class SelectedObject : public Unique<SelectedObjectTraits> {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept : Unique({dc, SelectObject(dc, object)}) {}
};

}  // namespace vosktel::win32

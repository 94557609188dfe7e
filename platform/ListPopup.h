#pragma once
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace vosktel::platform {

enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

// The candidate list popup as the document switcher drives it.
class ListPopup {
public:
    virtual ~ListPopup() = default;
    virtual void Clear() = 0;
    // Raises Error when the list control refuses the item. The tag stays with the item wherever
    // sorting puts it.
    virtual void Add(const std::wstring& text, int tag) = 0;
    virtual void EnableSorting() = 0;
    // The first item from the top equal to text when case is ignored, or -1.
    virtual int FindExact(const std::wstring& text) = 0;
    // Selects without reporting a click; -1 selects nothing.
    virtual void Select(int index) = 0;
    virtual int Selected() = 0;
    virtual std::wstring Text(int index) = 0;
    // The tag the item was added with, or -1 when there is no such item.
    virtual int Tag(int index) = 0;
    // The first item from the top added with this tag, or -1.
    virtual int FindTag(int tag) = 0;
    virtual WindowHandle Handle() = 0;
    virtual ModalResult ShowModal() = 0;
};

}  // namespace vosktel::platform

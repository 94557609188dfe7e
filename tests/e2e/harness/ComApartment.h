#pragma once
#include <ole2.h>

#include <stdexcept>

namespace e2e {

// The test thread as the tool's user-interface thread: a single-threaded apartment with OLE.
class ComApartment {
public:
    ComApartment() {
        if (FAILED(OleInitialize(nullptr))) throw std::runtime_error("OleInitialize failed");
    }
    ~ComApartment() { OleUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

}  // namespace e2e

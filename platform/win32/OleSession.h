#pragma once
#include <ole2.h>

#include "platform/win32/Failure.h"

namespace vosktel::win32 {

// The user-interface thread's single-threaded apartment, from OleInitialize to OleUninitialize.
class OleSession {
public:
    OleSession() { Check(OleInitialize(nullptr)); }
    ~OleSession() { OleUninitialize(); }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
};

}  // namespace vosktel::win32

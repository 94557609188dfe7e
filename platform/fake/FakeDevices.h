/*
 * Declares the fakes for the keyboard, input method, system, files, shell and processes. Each one
 * logs every platform call into the shared CallLog and answers from fields or maps that the test
 * fills beforehand. A test therefore arranges state, runs the logic, then inspects the log and the
 * recorded effects.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/InputMethod.h"
#include "platform/Keyboard.h"
#include "platform/Processes.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/fake/CallLog.h"

namespace vosktel::fake {

// A keyboard whose keys the test holds down; injected keys are recorded, not applied.
class FakeKeyboard : public platform::Keyboard {
public:
    explicit FakeKeyboard(CallLog& log) : log_(log) {}
    // Press and Release change only what later snapshots report; injected keys never alter this
    // set.
    void Press(int virtualKey) { down_.insert(virtualKey); }
    void Release(int virtualKey) { down_.erase(virtualKey); }
    void ReleaseAll() { down_.clear(); }

    platform::KeyStates Snapshot() override;
    void InjectKey(int virtualKey, bool up) override;

    struct Injected {
        int virtualKey;
        bool up;
        friend bool operator==(const Injected&, const Injected&) = default;
    };
    // Keeps order and duplicates, so a test can compare the exact sequence of down and up events.
    const std::vector<Injected>& Injections() const { return injected_; }

private:
    CallLog& log_;
    // A set: pressing a key twice holds it once, and a single Release lets it go.
    std::set<int> down_;
    std::vector<Injected> injected_;
};

// Input methods attached to edit windows, each open or closed.
class FakeInputMethod : public platform::InputMethod {
public:
    explicit FakeInputMethod(CallLog& log) : log_(log) {}
    // Gives the edit window a default input-method window and sets its open status.
    platform::WindowHandle Attach(platform::WindowHandle edit, bool open);
    // at throws for a window that Attach or SetOpen never gave a status.
    bool IsOpen(platform::WindowHandle imeWindow) const { return open_.at(imeWindow); }
    // Sets the status without a log line. A window given a status only here answers Control, but
    // no edit window maps to it.
    void SetOpen(platform::WindowHandle imeWindow, bool open) { open_[imeWindow] = open; }

    platform::WindowHandle DefaultImeWindow(platform::WindowHandle window) override;
    std::intptr_t Control(platform::WindowHandle imeWindow, unsigned command, std::intptr_t argument) override;

private:
    CallLog& log_;
    // Maps each edit window to its input-method window; DefaultImeWindow answers 0 for an edit
    // that was not attached.
    std::map<platform::WindowHandle, platform::WindowHandle> imeOf_;
    std::map<platform::WindowHandle, bool> open_;
    // The last handle handed out; Attach adds 0x10 before using it.
    platform::WindowHandle next_ = 0x9000;
};

class FakeSystem : public platform::System {
public:
    explicit FakeSystem(CallLog& log) : log_(log) {}
    // The test may change these values before the logic asks for them.
    std::wstring exePath = L"C:\\Tools\\Vosktel.exe";
    platform::Size screen{1920, 1080};

    // Only logs, so tests do not wait and can check the requested delays.
    void Sleep(unsigned milliseconds) override { log_.Add("system.Sleep(" + std::to_string(milliseconds) + ")"); }
    std::wstring OwnExecutablePath() override { return exePath; }
    platform::Size PrimaryScreenSize() override { return screen; }

private:
    CallLog& log_;
};

class FakeFiles : public platform::Files {
public:
    explicit FakeFiles(CallLog& log) : log_(log) {}
    // FileExists matches the whole path exactly and with case; nothing here tells files from
    // folders.
    std::set<std::wstring> existing;
    bool FileExists(const std::wstring& path) override {
        log_.Add("files.FileExists(" + Narrow(path) + ")");
        return existing.count(path) != 0;
    }

private:
    CallLog& log_;
};

class FakeShell : public platform::Shell {
public:
    explicit FakeShell(CallLog& log) : log_(log) {}
    void Open(platform::WindowHandle owner, const std::wstring& path) override {
        log_.Add("shell.Open(" + HandleText(owner) + ", " + Narrow(path) + ")");
    }

private:
    CallLog& log_;
};

class FakeProcesses : public platform::Processes {
public:
    explicit FakeProcesses(CallLog& log) : log_(log) {}
    std::map<platform::WindowHandle, std::wstring> classModulePaths;
    std::map<platform::WindowHandle, platform::ProcessId> windowProcesses;  // unknown windows: no process
    // Process ids listed here count as elevated; any unlisted id, including 0, does not.
    std::set<platform::ProcessId> elevated;
    bool ownElevated = false;

    platform::ProcessId WindowProcess(platform::WindowHandle window) override {
        log_.Add("processes.WindowProcess(" + HandleText(window) + ")");
        auto at = windowProcesses.find(window);
        return at == windowProcesses.end() ? 0 : at->second;
    }
    bool IsElevated(platform::ProcessId process) override {
        log_.Add("processes.IsElevated(" + std::to_string(process) + ")");
        return elevated.count(process) != 0;
    }
    bool OwnProcessIsElevated() override {
        log_.Add("processes.OwnProcessIsElevated");
        return ownElevated;
    }
    std::wstring WindowClassModulePath(platform::WindowHandle window) override {
        log_.Add("processes.WindowClassModulePath(" + HandleText(window) + ")");
        // A window not listed gives an empty path, the interface's answer when the path cannot be
        // read.
        auto at = classModulePaths.find(window);
        return at == classModulePaths.end() ? std::wstring() : at->second;
    }

private:
    CallLog& log_;
};

}  // namespace vosktel::fake

#pragma once
#include "tests/simhost/Dispatch.h"

namespace simhost {

// The host's automation objects. Drawing objects refer to a drawing by its place in
// the host's collection; a new object is made for every read, as a real host may do.

class Application final : public DispatchBase {
public:
    explicit Application(Host& host);
};

class AcadState final : public DispatchBase {
public:
    explicit AcadState(Host& host);
};

class Documents final : public DispatchBase {
public:
    explicit Documents(Host& host);
};

class Document final : public DispatchBase {
public:
    Document(Host& host, int index);
    std::wstring Describe() const override;

private:
    HRESULT Wblock(Invocation& call);
    Drawing& Own() { return host_.state.drawings[static_cast<std::size_t>(index_)]; }
    int index_;
};

class SelectionSet final : public DispatchBase {
public:
    SelectionSet(Host& host, int index);
    std::wstring Describe() const override;
    int Index() const { return index_; }

private:
    Drawing& Own() { return host_.state.drawings[static_cast<std::size_t>(index_)]; }
    int index_;
};

}  // namespace simhost

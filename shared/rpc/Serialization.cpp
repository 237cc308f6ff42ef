// Tree <-> PbMessage. Requests are composed and replies decomposed on the
// calling threads; the I/O thread only moves bytes.
#include <google/protobuf/arena.h>
#include <google/protobuf/stubs/common.h>

#include <stdexcept>

#include "PbMessage.pb.h"
#include "rpc/RecursiveAttribute.h"

namespace Quandrel {
namespace RPC {

namespace {

// Shuts the protobuf library down at process exit, after every static that
// was made later (function-local statics included) is gone.
class Cleanup {
public:
    Cleanup() { GOOGLE_PROTOBUF_VERIFY_VERSION; }
    ~Cleanup() { google::protobuf::ShutdownProtobufLibrary(); }
};
Cleanup sCleanup;

class Composer {
public:
    explicit Composer(PbMessage& m) : m_(m) {}
    void operator()(const std::vector<int>& e) {
        auto* f = m_.mutable_int32value();
        f->Reserve(static_cast<int>(e.size()));
        f->Add(e.begin(), e.end());
        m_.set_type(PbMessage::INT32);
    }
    void operator()(const std::vector<long long>& e) {
        auto* f = m_.mutable_int64value();
        f->Reserve(static_cast<int>(e.size()));
        for (long long v : e) f->AddAlreadyReserved(v);
        m_.set_type(PbMessage::INT64);
    }
    void operator()(const std::vector<double>& e) {
        auto* f = m_.mutable_doublevalue();
        f->Reserve(static_cast<int>(e.size()));
        f->Add(e.begin(), e.end());
        m_.set_type(PbMessage::DOUBLE);
    }
    void operator()(const std::vector<std::string>& e) {
        auto* f = m_.mutable_stringvalue();
        f->Reserve(static_cast<int>(e.size()));
        for (const auto& s : e) f->Add()->assign(s);
        m_.set_type(PbMessage::STRING);
    }
    void operator()(const std::vector<RecursiveAttribute>& children) {
        auto* f = m_.mutable_list();
        f->Reserve(static_cast<int>(children.size()));
        for (const auto& child : children) {
            if (child.empty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
            Composer c(*f->Add());
            child.visit(c);
        }
        m_.set_type(PbMessage::LIST);
    }

private:
    PbMessage& m_;
};

template <class T, class Field>
RecursiveAttribute fromField(const Field& f) {
    return RecursiveAttribute(std::vector<T>(f.begin(), f.end()));
}

RecursiveAttribute DecomposePbMessage(const PbMessage& m) {
    switch (m.type()) {
        case PbMessage::LIST: {
            std::vector<RecursiveAttribute> children;
            children.reserve(m.list_size());
            for (const auto& child : m.list()) children.push_back(DecomposePbMessage(child));
            return RecursiveAttribute(std::move(children));
        }
        case PbMessage::INT32:
            return fromField<int>(m.int32value());
        case PbMessage::INT64:
            return fromField<long long>(m.int64value());
        case PbMessage::DOUBLE:
            return fromField<double>(m.doublevalue());
        case PbMessage::STRING:
            return fromField<std::string>(m.stringvalue());
    }
    throw std::logic_error("Invalid PbMessage type.");
}

// The nodes of one message tree live in an arena and go in one release: a
// batch reply has tens of thousands of nodes, and allocating and freeing
// each on the heap cost more than everything else in its decoding.
google::protobuf::ArenaOptions TreeArena() {
    google::protobuf::ArenaOptions options;
    options.start_block_size = 4096;
    options.max_block_size = 1 << 20;
    return options;
}

}  // namespace

void Serialize(const RecursiveAttribute& tree, std::string& out) {
    if (tree.empty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
    google::protobuf::Arena arena(TreeArena());
    PbMessage& root = *google::protobuf::Arena::CreateMessage<PbMessage>(&arena);
    Composer c(root);
    tree.visit(c);
    out.clear();
    root.SerializeToString(&out);
}

std::string Serialize(const RecursiveAttribute& tree) {
    std::string out;
    Serialize(tree, out);
    return out;
}

void Deserialize(const char* data, std::size_t size, RecursiveAttribute& out) {
    google::protobuf::Arena arena(TreeArena());
    PbMessage& m = *google::protobuf::Arena::CreateMessage<PbMessage>(&arena);
    // The partial parse plus the explicit check of required fields is what a
    // full parse does, without protobuf writing a diagnostic to stderr for
    // every malformed message a peer sends.
    if (size > static_cast<std::size_t>(INT32_MAX) || !m.ParsePartialFromArray(data, static_cast<int>(size)) ||
        !m.IsInitialized())
        throw std::runtime_error("Failed to deserialize message.");
    out = DecomposePbMessage(m);
}

void Deserialize(const std::string& bytes, RecursiveAttribute& out) { Deserialize(bytes.data(), bytes.size(), out); }

RecursiveAttribute Deserialize(const std::string& bytes) {
    RecursiveAttribute out;
    Deserialize(bytes, out);
    return out;
}

}  // namespace RPC
}  // namespace Quandrel

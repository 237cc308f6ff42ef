#pragma once
// A traffic server in the test process: the library's own serving side on
// 127.0.0.1 and an ephemeral port, answering the first profile (interfaces,
// users, clock, service texts, interface speed and switch, port and packet
// dump creation) from a Profile the test may change at any time.
//
// Every request is noted in a journal (wire name and argument tree). A test
// can leave commands out of the handshake list, make a command fail with a
// server error, answer it with a tree of its own, or hold its reply until
// the server stops. Extra commands (result reads and their "/Batch" forms)
// are registered through Options::extra before serving starts.
//
// Threads: the server runs on its own thread; every accessor locks.
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "communication/Batch.h"
#include "communication/InterfaceTypes.h"
#include "communication/PacketDumpTypes.h"
#include "communication/PortTypes.h"
#include "communication/ServerTypes.h"
#include "rpc/Server.h"

namespace TrafficServer {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::RemoteId;
using Descriptor = C::Server::PhysicalInterfaceDescriptor;

inline Descriptor MakeDescriptor(const std::string& type, const std::string& mac, std::vector<RemoteId> ids,
                                 const std::string& linkStatus = "Online", RemoteId physicalId = RemoteId(1)) {
    Descriptor d;
    d.setServerId(RemoteId(100));
    d.setPhysicalInterfaceId(physicalId);
    d.setInterfaceIds(ids);
    d.setInterfaceType(type);
    d.setLinkStatus(linkStatus);
    d.setMACAddress(mac);
    d.setVendorName("Vendor");
    d.setProductName("Product " + type);
    return d;
}

// What the server answers.
struct Profile {
    // A trunk of four members (11 to 14) and one interface on the server (21).
    std::vector<Descriptor> interfaces{
        MakeDescriptor("trunk", "00:11:22:33:44:01", {RemoteId(11), RemoteId(12), RemoteId(13), RemoteId(14)},
                       "Online", RemoteId(1)),
        MakeDescriptor("nontrunk", "00:11:22:33:44:02", {RemoteId(21)}, "Offline", RemoteId(2))};
    std::map<RemoteId, std::vector<std::string>> users;
    long long timestamp = 1700000000000000000LL;
    std::map<std::string, std::string> texts{{"Server.GetVersion", "2.21.0"},
                                             {"Server.GetType", "Loadweaver Series X"},
                                             {"Server.GetServiceType", "Loadweaver"},
                                             {"Server.GetSeries", "Series X"},
                                             {"Server.GetMachineId", "machine-7"},
                                             {"Server.GetServiceID", "service-9"}};
    std::map<RemoteId, long long> speeds;
    std::map<RemoteId, long long> switchIds;
    std::string dumpFilter = "tcp";
    int dumpSnapshotLength = 1514;
};

struct Request {
    std::string name;
    RecursiveAttribute arguments;
};

// Replies a create decodes to no identifier (identifiers travel as INT64 or
// STRING), by name: an INT32 array, an empty list, a list holding an
// identifier, and the default node (a reply with no value).
inline std::vector<std::pair<std::string, RecursiveAttribute>> NotAnIdentifier() {
    return {{"int32", RecursiveAttribute(std::vector<int>{7})},
            {"empty list", RecursiveAttribute(std::vector<RecursiveAttribute>{})},
            {"list of an id", RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(
                                  std::vector<long long>{7})})},
            {"no value", RecursiveAttribute()}};
}

class Server {
public:
    struct Options {
        // Command names left out of the handshake list (never registered).
        std::set<std::string> omit;
        // Further commands, registered before serving starts.
        std::function<void(Server&)> extra;
    };

    Server() : Server(Options()) {}
    explicit Server(Options options) : omit_(std::move(options.omit)) {
        server_.setExceptionMapper([] {
            try {
                throw;
            } catch (const Quandrel::RPC::Exception&) {
                throw;
            } catch (const std::exception& e) {
                throw Quandrel::RPC::Exception(e.what(), {"TechnicalError"});
            }
        });
        RegisterProfile();
        if (options.extra) options.extra(*this);
        std::promise<std::uint16_t> bound;
        auto port = bound.get_future();
        server_.post_task([&] { bound.set_value(server_.getLocalPort()); });
        thread_ = std::thread([this] { server_.listen("127.0.0.1", 0); });
        port_ = port.get();
    }
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t port() const { return port_; }

    // Closes every connection; held replies are never sent.
    void stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    // Changes the profile under the lock.
    template <class F>
    void edit(F change) {
        std::lock_guard<std::mutex> lock(mutex_);
        change(profile_);
    }

    // Every later request of `name` fails with this chain and message.
    void fail(const std::string& name, std::vector<std::string> chain, const std::string& message) {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_[name] = Quandrel::RPC::Exception(message, std::move(chain));
    }
    // Every later request of `name` is answered with `tree`.
    void answer(const std::string& name, RecursiveAttribute tree) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[name] = std::move(tree);
    }
    // Later requests of `name` get no reply.
    void hold(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.insert(name);
    }
    void clear(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_.erase(name);
        answers_.erase(name);
        held_.erase(name);
    }

    std::vector<Request> journal() {
        std::lock_guard<std::mutex> lock(mutex_);
        return journal_;
    }
    std::vector<std::string> names() {
        std::vector<std::string> list;
        for (const auto& r : journal()) list.push_back(r.name);
        return list;
    }
    std::size_t count(const std::string& name) {
        std::size_t n = 0;
        for (const auto& r : journal()) n += r.name == name;
        return n;
    }
    // The argument trees of every request of `name`, in arrival order.
    std::vector<RecursiveAttribute> arguments(const std::string& name) {
        std::vector<RecursiveAttribute> list;
        for (const auto& r : journal())
            if (r.name == name) list.push_back(r.arguments);
        return list;
    }
    void forget() {
        std::lock_guard<std::mutex> lock(mutex_);
        journal_.clear();
    }
    // Waits until `n` requests of `name` have arrived (requests sent without
    // waiting for their reply); false if they do not come at all.
    bool awaitCount(const std::string& name, std::size_t n) {
        std::unique_lock<std::mutex> lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(30), [&] {
            std::size_t seen = 0;
            for (const auto& r : journal_) seen += r.name == name;
            return seen >= n;
        });
    }

    // Serves Cmd with `f(arguments...)`, through the journal and the scripts.
    template <class Cmd, class F>
    void serve(F f) {
        const std::string name = Quandrel::RPC::WireName<Cmd>::get();
        if (omit_.count(name) != 0) return;
        server_.registerCommandImpl(name, [this, name, f](Quandrel::RPC::ClientSession&, RecursiveAttribute tree,
                                                          Quandrel::RPC::Server::Completion done) {
            std::optional<RecursiveAttribute> scripted;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                journal_.push_back({name, tree});
                arrived_.notify_all();
                if (held_.count(name) != 0) {
                    heldReplies_.push_back(std::move(done));
                    return;
                }
                auto failure = failures_.find(name);
                if (failure != failures_.end()) throw failure->second;
                auto answer = answers_.find(name);
                if (answer != answers_.end()) scripted = answer->second;
            }
            if (scripted) {
                done(Quandrel::RPC::Detail::MakeReadyFuture(*scripted));
                return;
            }
            typename Cmd::argument_type arguments;
            Quandrel::RPC::Unpack(tree, arguments);
            done(Quandrel::RPC::Detail::MakeReadyFuture(Reply<typename Cmd::result_type>(f, arguments)));
        });
    }

    // The profile, read under the lock.
    template <class T>
    T read(T Profile::*member) {
        std::lock_guard<std::mutex> lock(mutex_);
        return profile_.*member;
    }

private:
    template <class R, class F, class Args>
    static RecursiveAttribute Reply(F& f, Args& arguments) {
        if constexpr (std::is_void<R>::value) {
            std::apply(f, arguments);
            return RecursiveAttribute(std::vector<int>{});
        } else {
            return Quandrel::RPC::Pack(std::apply(f, arguments));
        }
    }

    std::string text(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        return profile_.texts[name];
    }

    template <class Cmd>
    void serveText() {
        serve<Cmd>([this] { return text(Quandrel::RPC::WireName<Cmd>::get()); });
    }

    void RegisterProfile() {
        namespace S = C::Server;
        serve<S::GetInterfaces>([this] { return read(&Profile::interfaces); });
        serve<S::GetUsers>([this] { return read(&Profile::users); });
        serve<S::GetCurrentTimestamp>([this] { return read(&Profile::timestamp); });
        serve<S::StartPorts>([](const std::vector<RemoteId>&) {});
        serve<S::StopPorts>([](const std::vector<RemoteId>&) {});
        serveText<S::GetVersion>();
        serveText<S::GetType>();
        serveText<S::GetServiceType>();
        serveText<S::GetSeries>();
        serveText<S::GetMachineId>();
        serveText<S::GetServiceID>();
        serve<C::Interface::GetSpeed>([this](const RemoteId& id) {
            auto speeds = read(&Profile::speeds);
            return speeds.count(id) ? speeds[id] : 1000000000LL;
        });
        serve<C::Interface::GetSwitchId>([this](const RemoteId& id) {
            auto switches = read(&Profile::switchIds);
            return switches.count(id) ? switches[id] : 0LL;
        });
        serve<C::Port::Create>([this](const RemoteId&, const std::string&) {
            std::lock_guard<std::mutex> lock(mutex_);
            return RemoteId(nextPort_++);
        });
        serve<C::Port::Destroy>([](const RemoteId&) {});
        serve<C::PacketDump::Create>([this](const RemoteId&) {
            std::lock_guard<std::mutex> lock(mutex_);
            return RemoteId(nextDump_++);
        });
        serve<C::PacketDump::Destroy>([](const RemoteId&) {});
        serve<C::PacketDump::GetFilter>([this](const RemoteId&) { return read(&Profile::dumpFilter); });
        serve<C::PacketDump::GetSnapshotLength>([this](const RemoteId&) { return read(&Profile::dumpSnapshotLength); });
    }

    std::set<std::string> omit_;
    Quandrel::RPC::Server server_;
    std::thread thread_;
    std::uint16_t port_ = 0;

    std::mutex mutex_;
    std::condition_variable arrived_;
    Profile profile_;
    std::vector<Request> journal_;
    std::map<std::string, Quandrel::RPC::Exception> failures_;
    std::map<std::string, RecursiveAttribute> answers_;
    std::set<std::string> held_;
    std::vector<Quandrel::RPC::Server::Completion> heldReplies_;
    long long nextPort_ = 1000;
    long long nextDump_ = 5000;
};

}  // namespace TrafficServer

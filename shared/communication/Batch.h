#pragma once
// The batched form of a read command: one request that reads many objects.
//
// Bound<Cmd> is Cmd applied to one existing object (its first argument the
// object's identifier): the same arguments, result and wire name as Cmd; a
// Bound of a Bound is the same as one Bound. Batch<Bound<Cmd>> gathers the
// arguments of many such calls as one list per argument of Cmd (a record of
// lists, not a list of records), in the order the objects were appended. It
// travels as "<Cmd's wire name>/Batch" with those lists as its arguments,
// LIST[array of first arguments, array of second arguments, ...], and its
// reply is the list of Cmd's results, one per object, in the same order.
//
// A server offers the batched form of a command only where it lists the
// "/Batch" name in its handshake; callers ask the client before they send.
//
// A batch is a value built and sent by one thread.
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {

template <class Cmd>
struct Bound {
    using command_type = Cmd;
    using argument_type = typename Cmd::argument_type;
    using result_type = typename Cmd::result_type;
};

// Binding twice binds once.
template <class Cmd>
struct Bound<Bound<Cmd>> : Bound<Cmd> {};

template <class B>
class Batch;

template <class Cmd>
class Batch<Bound<Cmd>> {
private:
    template <class Tuple>
    struct ListsOf;
    template <class... A>
    struct ListsOf<std::tuple<A...>> {
        using type = std::tuple<std::vector<A>...>;
    };

public:
    using command_type = typename Bound<Cmd>::command_type;
    // One list per argument of the command.
    using argument_type = typename ListsOf<typename Bound<Cmd>::argument_type>::type;
    // One result per appended call.
    using result_type = std::vector<typename Bound<Cmd>::result_type>;

    // Appends one call: one value to each argument list.
    template <class... A>
    void append(A&&... arguments) {
        static_assert(sizeof...(A) == std::tuple_size<argument_type>::value,
                      "a batched call gives one value per argument of the command");
        appendEach(std::index_sequence_for<A...>{}, std::forward<A>(arguments)...);
    }

    // The number of calls appended.
    std::size_t size() const { return std::get<0>(lists_).size(); }
    bool empty() const { return size() == 0; }

    // What is packed for the wire.
    const argument_type& arguments() const { return lists_; }

private:
    template <std::size_t... I, class... A>
    void appendEach(std::index_sequence<I...>, A&&... arguments) {
        (std::get<I>(lists_).push_back(std::forward<A>(arguments)), ...);
    }

    argument_type lists_;
};

}  // namespace Communication

namespace RPC {

template <class Cmd>
struct WireName<Communication::Bound<Cmd>> {
    static const std::string& get() { return WireName<typename Communication::Bound<Cmd>::command_type>::get(); }
};

template <class B>
struct WireName<Communication::Batch<B>> {
    static const std::string& get() {
        // Never destroyed, like every wire name (rpc/Command.h).
        static const std::string* const name = new std::string(WireName<B>::get() + "/Batch");
        return *name;
    }
};

}  // namespace RPC
}  // namespace Quandrel

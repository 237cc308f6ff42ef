// The two command bases: what a one-line command declares, and that its wire
// name is its own, however deep its area and whatever it derives from.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "rpc/Command.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Shape {
struct Ping : Command<void> {};
struct Take : Command<std::string, std::vector<RPC::RemoteId>, int> {};
struct Get : OnObject<long long> {};
struct Set : OnObject<void, int, std::string> {};
// A command that reuses another's shape still travels under its own name.
struct GetAgain : Get {};
namespace Client {
namespace Page {
struct Get : OnObject<std::vector<std::string>, long long> {};
}  // namespace Page
}  // namespace Client
}  // namespace Shape
}  // namespace Communication
}  // namespace Quandrel

namespace {

namespace S = Quandrel::Communication::Shape;
using Quandrel::RPC::RemoteId;

template <class Cmd, class R, class... A>
constexpr bool Declares() {
    return std::is_same<typename Cmd::argument_type, std::tuple<A...>>::value &&
           std::is_same<typename Cmd::result_type, R>::value;
}

static_assert(Declares<S::Ping, void>(), "a command without arguments");
static_assert(Declares<S::Take, std::string, std::vector<RemoteId>, int>(), "arguments in their order");
static_assert(Declares<S::Get, long long, RemoteId>(), "the target's identifier comes first");
static_assert(Declares<S::Set, void, RemoteId, int, std::string>(), "then the command's own arguments");
static_assert(Declares<S::Client::Page::Get, std::vector<std::string>, RemoteId, long long>(), "");
static_assert(std::is_empty<S::Set>::value, "a command is a type, never a value with state");

template <class Cmd>
std::string NameOf() {
    return Quandrel::Communication::GetTypeName(Quandrel::RPC::Identity<Cmd>());
}

TEST(Command, WireNameIsTheDerivedStructsOwnQualifiedName) {
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {NameOf<S::Ping>(), "Shape.Ping"},
        {NameOf<S::Take>(), "Shape.Take"},
        {NameOf<S::Get>(), "Shape.Get"},
        {NameOf<S::Set>(), "Shape.Set"},
        {NameOf<S::GetAgain>(), "Shape.GetAgain"},
        {NameOf<S::Client::Page::Get>(), "Shape.Client.Page.Get"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace

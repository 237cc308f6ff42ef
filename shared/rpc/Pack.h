#pragma once
// How every carried type is put into an attribute tree and read back.
//
// One rule per carried shape, selected by Codec<T>; the free functions Pack,
// Unpack and Extract are the only entry points. Other areas teach the
// library a new type by specialising Codec<T> (remote identifiers, addresses,
// maps) or, for plain records, by giving the record a `tie()` member that
// returns a tuple of references to its members in wire order.
//
// Reading never converts between node kinds: an empty handle throws
// std::runtime_error, a node of another kind std::bad_cast, a missing element
// or member std::out_of_range. Extra elements and members are ignored.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "rpc/RecursiveAttribute.h"

namespace Quandrel {
namespace RPC {

template <class T, class Enable = void>
struct Codec;

template <class T>
RecursiveAttribute Pack(T&& value) {
    return Codec<std::decay_t<T>>::pack(std::forward<T>(value));
}

inline RecursiveAttribute Pack(const char* text) { return RecursiveAttribute(std::vector<std::string>{text}); }

template <class T>
void Unpack(const RecursiveAttribute& node, T& out) {
    Codec<T>::unpack(node, out);
}

template <class T>
T Extract(const RecursiveAttribute& node) {
    T out{};
    Codec<T>::unpack(node, out);
    return out;
}

namespace Detail {

template <class T>
const T& first(const std::vector<T>& elements) {
    return elements.at(0);
}

// A record type exposes its members in wire order through `tie()`.
template <class T, class = void>
struct HasTie : std::false_type {};
template <class T>
struct HasTie<T, std::void_t<decltype(std::declval<T&>().tie())>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class Tuple, std::size_t... I>
RecursiveAttribute PackTuple(Tuple&& t, std::index_sequence<I...>) {
    std::vector<RecursiveAttribute> children;
    children.reserve(sizeof...(I));
    (children.push_back(Pack(std::get<I>(std::forward<Tuple>(t)))), ...);
    return RecursiveAttribute(std::move(children));
}

// Tuples read their members first to last; a missing child throws after the
// earlier members were written.
template <class Tuple, std::size_t... I>
void UnpackTuple(const std::vector<RecursiveAttribute>& children, Tuple& t, std::index_sequence<I...>) {
    (Unpack(children.at(I), std::get<I>(t)), ...);
}

// The struct reader: members are read from the last to the first, so a list
// shorter than the record fails before any member is written.
template <class Tuple, std::size_t... I>
void UnpackStructImpl(const std::vector<RecursiveAttribute>& children, Tuple&& t, std::index_sequence<I...>) {
    constexpr std::size_t n = sizeof...(I);
    (Unpack(children.at(n - 1 - I), std::get<n - 1 - I>(t)), ...);
}

}  // namespace Detail

// Scalars: a one-element array of their kind.
template <class T>
struct ScalarCodec {
    static RecursiveAttribute pack(T v) { return RecursiveAttribute(std::vector<T>{v}); }
    static void unpack(const RecursiveAttribute& n, T& out) { out = Detail::first(n.elements<T>()); }
};
template <> struct Codec<int> : ScalarCodec<int> {};
template <> struct Codec<long long> : ScalarCodec<long long> {};
template <> struct Codec<double> : ScalarCodec<double> {};

template <>
struct Codec<bool> {
    static RecursiveAttribute pack(bool v) { return RecursiveAttribute(std::vector<int>{v ? 1 : 0}); }
    static void unpack(const RecursiveAttribute& n, bool& out) { out = Detail::first(n.elements<int>()) != 0; }
};

template <>
struct Codec<std::string> {
    static RecursiveAttribute pack(const std::string& v) { return RecursiveAttribute(std::vector<std::string>{v}); }
    static RecursiveAttribute pack(std::string&& v) {
        std::vector<std::string> e;
        e.push_back(std::move(v));
        return RecursiveAttribute(std::move(e));
    }
    static void unpack(const RecursiveAttribute& n, std::string& out) { out = Detail::first(n.elements<std::string>()); }
};

// Enumerations travel as their numeric value, read back without a range check.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum<E>::value>> {
    static RecursiveAttribute pack(E v) { return RecursiveAttribute(std::vector<int>{static_cast<int>(v)}); }
    static void unpack(const RecursiveAttribute& n, E& out) { out = static_cast<E>(Detail::first(n.elements<int>())); }
};

// A handle packs as itself (shared) and reads as a copy of the handle.
template <>
struct Codec<RecursiveAttribute> {
    static RecursiveAttribute pack(const RecursiveAttribute& v) { return v; }
    static RecursiveAttribute pack(RecursiveAttribute&& v) { return std::move(v); }
    static void unpack(const RecursiveAttribute& n, RecursiveAttribute& out) { out = n; }
};

// A byte list is one string holding all bytes; empty gives STRING [""].
// The bytes are copied as bytes of one type (one block move), not converted
// element by element between char and unsigned char.
template <>
struct Codec<std::vector<unsigned char>> {
    static RecursiveAttribute pack(const std::vector<unsigned char>& v) {
        return RecursiveAttribute(
            std::vector<std::string>{std::string(reinterpret_cast<const char*>(v.data()), v.size())});
    }
    static void unpack(const RecursiveAttribute& n, std::vector<unsigned char>& out) {
        const std::string& s = Detail::first(n.elements<std::string>());
        const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
        out.assign(bytes, bytes + s.size());
    }
};

// Vectors of the node element types are the node itself; reading replaces.
template <class T>
struct ArrayCodec {
    static RecursiveAttribute pack(const std::vector<T>& v) { return RecursiveAttribute(std::vector<T>(v)); }
    static RecursiveAttribute pack(std::vector<T>&& v) { return RecursiveAttribute(std::move(v)); }
    static void unpack(const RecursiveAttribute& n, std::vector<T>& out) { out = n.elements<T>(); }
};
template <> struct Codec<std::vector<int>> : ArrayCodec<int> {};
template <> struct Codec<std::vector<long long>> : ArrayCodec<long long> {};
template <> struct Codec<std::vector<double>> : ArrayCodec<double> {};
template <> struct Codec<std::vector<std::string>> : ArrayCodec<std::string> {};
template <> struct Codec<std::vector<RecursiveAttribute>> : ArrayCodec<RecursiveAttribute> {};

// A vector of an enumeration is one INT32 array; reading appends.
template <class E>
struct Codec<std::vector<E>, std::enable_if_t<std::is_enum<E>::value>> {
    static RecursiveAttribute pack(const std::vector<E>& v) {
        std::vector<int> e;
        e.reserve(v.size());
        for (E x : v) e.push_back(static_cast<int>(x));
        return RecursiveAttribute(std::move(e));
    }
    static void unpack(const RecursiveAttribute& n, std::vector<E>& out) {
        const auto& e = n.elements<int>();
        out.reserve(out.size() + e.size());
        for (int x : e) out.push_back(static_cast<E>(x));
    }
};

// Any other vector (records, addresses, nested vectors) is a LIST with one
// child per element; reading appends fresh (zeroed) elements in order.
template <class T>
struct ListCodec {
    static RecursiveAttribute pack(const std::vector<T>& v) {
        std::vector<RecursiveAttribute> children;
        children.reserve(v.size());
        for (const auto& x : v) children.push_back(Pack(x));
        return RecursiveAttribute(std::move(children));
    }
    static void unpack(const RecursiveAttribute& n, std::vector<T>& out) {
        const auto& children = n.elements<RecursiveAttribute>();
        out.reserve(out.size() + children.size());
        for (const auto& child : children) {
            T element{};
            Unpack(child, element);
            out.push_back(std::move(element));
        }
    }
};

template <class T>
struct IsArrayElement
    : std::integral_constant<bool, std::is_same<T, int>::value || std::is_same<T, long long>::value ||
                                       std::is_same<T, double>::value || std::is_same<T, std::string>::value ||
                                       std::is_same<T, RecursiveAttribute>::value ||
                                       std::is_same<T, unsigned char>::value || std::is_enum<T>::value> {};

template <class T>
struct Codec<std::vector<T>, std::enable_if_t<!IsArrayElement<T>::value && !std::is_same<T, bool>::value>>
    : ListCodec<T> {};

template <class... T>
struct Codec<std::tuple<T...>> {
    template <class Tuple>
    static RecursiveAttribute pack(Tuple&& t) {
        return Detail::PackTuple(std::forward<Tuple>(t), std::index_sequence_for<T...>{});
    }
    static void unpack(const RecursiveAttribute& n, std::tuple<T...>& out) {
        Detail::UnpackTuple(n.elements<RecursiveAttribute>(), out, std::index_sequence_for<T...>{});
    }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
    template <class Pair>
    static RecursiveAttribute pack(Pair&& p) {
        return Pack(std::make_tuple(std::forward<Pair>(p).first, std::forward<Pair>(p).second));
    }
    static void unpack(const RecursiveAttribute& n, std::pair<A, B>& out) {
        auto refs = std::tie(out.first, out.second);
        Detail::UnpackTuple(n.elements<RecursiveAttribute>(), refs, std::index_sequence<0, 1>{});
    }
};

// Records: a LIST of their members in order; read last member first.
template <class R>
struct Codec<R, std::enable_if_t<Detail::HasTie<R>::value>> {
    static RecursiveAttribute pack(const R& r) {
        auto refs = const_cast<R&>(r).tie();
        return Detail::PackTuple(refs, std::make_index_sequence<std::tuple_size<decltype(refs)>::value>{});
    }
    static void unpack(const RecursiveAttribute& n, R& out) {
        auto refs = out.tie();
        Detail::UnpackStructImpl(n.elements<RecursiveAttribute>(), refs,
                                 std::make_index_sequence<std::tuple_size<decltype(refs)>::value>{});
    }
};

}  // namespace RPC
}  // namespace Quandrel

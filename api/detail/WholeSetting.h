#pragma once
// A setting that one command carries whole (a frame's size setting, a
// stream's timing setting): changing one value sends them all, and the
// stored values change only once the server accepted the command.
//
//     WholeSetting<Frame::SetRandomSizeModifier, 2> size({60, 1514});
//     size.Commit(frame, size.With(kMaximum, 9000));  // sends (id, 60, 9000)
//
// Threads: that of its owner; nothing is locked.
#include <array>
#include <cstddef>
#include <tuple>

#include "api/detail/SendTo.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

template <class Cmd, std::size_t N>
class WholeSetting {
public:
    using Values = std::array<long long, N>;

    explicit WholeSetting(const Values& values) : fValues(values) {}

    long long operator[](std::size_t index) const { return fValues.at(index); }
    const Values& values() const noexcept { return fValues; }

    // The stored values with the one at `index` replaced: a candidate.
    Values With(std::size_t index, long long value) const {
        Values candidate = fValues;
        candidate.at(index) = value;
        return candidate;
    }

    // Sends `values` in their order after the identifier of `target` (the
    // object whose server object the setting belongs to), then stores them.
    // A refused command stores nothing.
    void Commit(const Quandrel::RPC::AbstractClientObject& target, const Values& values) {
        std::apply([&target](auto... value) { SendTo<Cmd>(target, value...); }, values);
        fValues = values;
    }

private:
    Values fValues;
};

}  // namespace Detail
}  // namespace API

#pragma once
// Base of a frame's size modifiers, which make the server vary the size of
// the frames one frame of a stream produces: growing
// (FrameSizeModifierGrowing) or random (FrameSizeModifierRandom).
//
// A size modifier owns no server object: it is a setting of the frame's
// server object, sent whole on the frame's identifier. The frame keeps at
// most one, of either kind; a new one replaces it, and a removed one stays in
// force on the server (no command removes it). Its minimum and maximum are
// checked here before anything is sent: at least DEFAULT_MIN_SIZE bytes and
// at most the port's maximum MDL, asked of the port on every check (both
// bounds inclusive). Every other rule is the server's.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/WholeSetting.h"

namespace API {

class Frame;
class FrameSizeModifierResultSnapshot;

class FrameSizeModifier : public AbstractObject {
public:
    static constexpr std::int32_t DEFAULT_MIN_SIZE = 60;
    static constexpr std::int32_t DEFAULT_MAX_SIZE = 1514;

    // A child of `frame` in the description tree.
    FrameSizeModifier(Frame& frame, const std::string& typeName);
    ~FrameSizeModifier() override;

    // Nothing of their own; true.
    bool Initialize() override;
    bool Finalize() override;

    // The frame the modifier belongs to.
    Frame* FrameGet();
    // Clears the modifier's result snapshot locally when it has one; sends
    // nothing.
    void ResultClear();
    // Made on the first call (the constructor reads the result once, on the
    // frame's identifier), kept as a child and returned again without a
    // request; a failing first read keeps nothing.
    FrameSizeModifierResultSnapshot* ResultGet();

protected:
    // PrivateExceptions::FrameTooSmall below DEFAULT_MIN_SIZE (nothing
    // asked); otherwise one "Port.GetMaximumMDL" and
    // PrivateExceptions::FrameSizeExceedsMDL above it. The information text
    // is the size in signed decimal.
    void checkSize(std::int64_t size) const;

    // A setter's work: checks the candidate's minimum (first value), then
    // its maximum (second), sends it whole, then stores it.
    template <class Cmd, std::size_t N>
    void CheckAndCommit(Detail::WholeSetting<Cmd, N>& setting, const std::array<long long, N>& candidate) {
        checkSize(candidate[0]);
        checkSize(candidate[1]);
        setting.Commit(FrameObject(), candidate);
    }

private:
    const Quandrel::RPC::AbstractClientObject& FrameObject() const;

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

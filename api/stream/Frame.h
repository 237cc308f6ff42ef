#pragma once
// One frame template of a transmit stream: the bytes the stream sends (an
// Ethernet frame without its frame check sequence) and four switches that
// make the server recompute, before each transmission, the layer 3 header
// checksum, the layer 3 length, the layer 4 checksum and the layer 4 length.
//
// Mirrors the server-side frame "Frame.Create" made under the stream. The
// stream owns the frame (FrameAdd, FrameGet, FrameDestroy); the frame owns
// its tags, modifiers and results once they are made; everything it hands
// out is borrowed. Finalize sends "Frame.Destroy" without waiting; the
// children go right after, when the frame is deleted, so their own destroy
// commands follow the frame's.
//
// Kept here and answered without a request: the contents (60 zero bytes at
// first; stored as soon as a text converts, so contents the server refuses
// stay stored) and the four switches (off, or what the server reported at
// construction; changed only after the server accepted a new value).
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class Stream;
class FrameTagTx;
class FrameFieldModifier;
class FrameFieldModifierIncremental;
class FrameFieldModifierRandom;
class FrameSizeModifier;
class FrameSizeModifierGrowing;
class FrameSizeModifierRandom;
class FrameResultSnapshot;
class FrameResultHistory;

class Frame : public AbstractObject, public Quandrel::RPC::ClientObject<Frame>, public proxy::Proxiable<Frame> {
public:
    // Sends "Frame.Create" with the stream's identifier, then, for each
    // switch whose get command the server lists, that command, in the order
    // layer 3 checksum, layer 3 length, layer 4 checksum, layer 4 length. A
    // failed read sends "Frame.Destroy" (unawaited) for the frame just made
    // before its error propagates, so no server frame is left that nothing
    // mirrors.
    explicit Frame(Stream& stream);
    ~Frame() override;

    // Registers the description attributes "Contents" and the four
    // "Enable<Switch>" ("1" or "0"); sends nothing.
    bool Initialize() override;
    // Sends "Frame.Destroy" unawaited.
    bool Finalize() override;

    Stream* StreamGet();
    const Stream* StreamGet() const;

    // Hexadecimal text: blanks, tabs and lower-case "0x" prefixes are
    // dropped, digits of either case. PrivateExceptions::InvalidArgumentException
    // (odd number of digits) or OutOfRange (any other character) before
    // anything is stored or sent; otherwise the bytes are stored, then sent
    // with "Frame.SetBytes" (the server judges the length: 60 to 8192).
    void BytesSet(const std::string& text);
    // Two lower-case digits per byte, no separator.
    std::string BytesGet() const;

    // Each sends "Frame.Set<Switch>Enabled", then stores the switch.
    void SetL3AutoChecksum(bool enable);
    void SetL3AutoLength(bool enable);
    void SetL4AutoChecksum(bool enable);
    void SetL4AutoLength(bool enable);
    // The same operations under their other names.
    void L3AutoChecksumEnable(bool enable);
    void L3AutoLengthEnable(bool enable);
    void L4AutoChecksumEnable(bool enable);
    void L4AutoLengthEnable(bool enable);

    // The stored switches.
    bool IsL3AutoChecksumEnabled() const;
    bool IsL3AutoLengthEnabled() const;
    bool IsL4AutoChecksumEnabled() const;
    bool IsL4AutoLengthEnabled() const;
    bool L3AutoChecksumGet() const;
    bool L3AutoLengthGet() const;
    bool L4AutoChecksumGet() const;
    bool L4AutoLengthGet() const;

    // "Frame.ClearCounters", then, once the server cleared the counters,
    // the local history and snapshot where they exist and the size
    // modifier's result.
    void ResultClear();
    // Made on the first call (the constructor reads the result once), kept
    // as a child and returned again without a request; a failing first read
    // keeps nothing, so the next call tries again.
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();

    // The frame's time-stamp and sequence-number tags, made on the first
    // call: that call sends the new tag's "Frame.EnableTag" (false), and a
    // refusal keeps no tag, so the next call tries again. Later calls send
    // nothing and return the same tag until the frame goes.
    FrameTagTx* FrameTagTimeGet();
    FrameTagTx* FrameTagSequenceGet();

    // ---- Modifiers ----
    // The field-modifier slot holds one modifier of either kind. An add
    // while it is taken raises Quandrel::Communication::UnsupportedConfig
    // "Multiple Frame Field Modifiers" before anything is made or sent;
    // otherwise the new modifier (its constructor creates the server
    // modifier and reads it back) is initialised and put in the slot. A
    // failure leaves the slot empty.
    FrameFieldModifierIncremental* ModifierFieldIncrementalAdd();
    FrameFieldModifierRandom* ModifierFieldRandomAdd();
    // The slot's modifier when it is of that kind: one element, else none.
    std::vector<FrameFieldModifierIncremental*> ModifierFieldIncrementalGet();
    std::vector<FrameFieldModifierRandom*> ModifierFieldRandomGet();
    // The slot's modifier of either kind (T = FrameFieldModifier), or null.
    template <class T>
    T* ModifierFieldGet();
    // Empty the slot, whatever it holds (the argument is not looked at):
    // the modifier sends its destroy command unawaited.
    void ModifierFieldIncrementalDestroy(FrameFieldModifierIncremental& modifier);
    void ModifierFieldRandomDestroy(FrameFieldModifierRandom& modifier);

    // The size-modifier slot holds one modifier of either kind. A set
    // constructs the new one (its size checks and set command), initialises
    // it and puts it in the slot, and only then releases the previous one; a
    // failure keeps the previous one. Nothing is sent when a size modifier
    // goes: the server keeps the size setting it last received.
    FrameSizeModifierGrowing* ModifierSizeGrowingSet();
    FrameSizeModifierRandom* ModifierSizeRandomSet();
    // The slot's modifier, or null; the kind getters give null for the
    // other kind.
    FrameSizeModifier* ModifierSizeGet();
    FrameSizeModifierGrowing* ModifierSizeGrowingGet();
    FrameSizeModifierRandom* ModifierSizeRandomGet();
    // Empty the slot, whatever it holds (the argument is not looked at).
    void ModifierSizeGrowingDestroy(FrameSizeModifierGrowing& modifier);
    void ModifierSizeRandomDestroy(FrameSizeModifierRandom& modifier);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

template <>
FrameFieldModifier* Frame::ModifierFieldGet<FrameFieldModifier>();

}  // namespace API

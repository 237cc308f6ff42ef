#pragma once
// One frame downloaded from a capture: the server's time stamp and the
// frame's bytes (without CRC), fixed at construction. A local value object:
// no server object, no request.
//
// Frames a capture's result snapshot downloads belong to the snapshot until
// its Clear or teardown. A frame made by a script (the constructor is
// offered to Python) belongs to its Python object and to no snapshot; it
// joins its parent's description as a child, and whichever of the two goes
// first, neither reaches the other afterwards (the description tree's
// parent link is an observer pointer, and a node leaves its parent's list
// when it is destroyed).
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/Proxy.h"

namespace API {

class CapturedFrame : public AbstractObject, public proxy::Proxiable<CapturedFrame> {
public:
    CapturedFrame(AbstractObject& parent, long long timestamp, std::vector<unsigned char> bytes);
    ~CapturedFrame() override;

    // Registers "Bytes", "Length" and "Timestamp".
    bool Initialize() override;
    bool Finalize() override;

    // Nanoseconds, as the server reported it.
    long long TimestampGet() const;
    // The frame's own bytes.
    const std::vector<unsigned char>& BufferGet() const;
    std::size_t LengthGet() const;
    // Two lower-case hexadecimal digits per byte.
    std::string BytesGet() const;

private:
    const long long fTimestamp;
    const std::vector<unsigned char> fBytes;
};

}  // namespace API

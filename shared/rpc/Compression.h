#pragma once
// zlib compression of message bodies: plain zlib streams (two-byte header,
// Adler-32 trailer), no length prefix.
#include <cstddef>
#include <memory>
#include <string>

struct z_stream_s;

namespace Quandrel {
namespace RPC {

// Largest body Uncompress produces; a peer's stream that inflates past it is
// refused as a data error instead of exhausting memory. A decoded tree costs
// up to about 45 bytes of memory per body byte (many empty strings), so the
// bound is kept at a small multiple of the largest uncompressed frame.
constexpr std::size_t MaxUncompressedSize = std::size_t(256) << 20;

std::string Compress(const std::string& text);
// Compresses [data, data + size) and appends the result to `out`.
void CompressAppend(const char* data, std::size_t size, std::string& out);

std::string Uncompress(const char* begin, const char* end, std::size_t limit = MaxUncompressedSize);
std::string Uncompress(const std::string& text);

// Inflates stream after stream into one output buffer and one zlib state kept
// from call to call. A large body then lands in memory that is already mapped
// instead of in fresh pages zero-filled and copied at every doubling; the
// buffer grows without being filled and only keeps the inflated bytes when it
// moves. Errors, texts and the bound are those of Uncompress (which is this
// with a fresh inflater). Not thread-safe: one per reader.
class Inflater {
public:
    // `keep`: the largest buffer kept between streams (see release()). The
    // buffer's growth stops at that size once, so that a body that fits is
    // never held in a buffer that release() would free.
    explicit Inflater(std::size_t keep = 0);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Inflates [begin, end) and returns the size; the bytes are at data()
    // until the next call or release(). Throws std::runtime_error as
    // Uncompress does (std::bad_alloc when memory runs out).
    std::size_t inflate(const char* begin, const char* end, std::size_t limit = MaxUncompressedSize);
    const char* data() const { return buffer_.get(); }
    std::size_t capacity() const { return capacity_; }
    // Frees the buffer when it is larger than `keep` bytes, so that one huge
    // body does not pin its memory for the reader's lifetime.
    void release();

private:
    struct EndStream {
        void operator()(z_stream_s* zs) const;
    };
    // Makes room for `size` bytes, keeping the first `keep`.
    void grow(std::size_t size, std::size_t keep);

    std::unique_ptr<z_stream_s, EndStream> stream_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t keep_;
};

}  // namespace RPC
}  // namespace Quandrel

#pragma once
// A local copy of the HTTP data (header and payload, as bytes) that a
// capturing HTTP client received, fetched once when the copy is made
// ("HTTP.Client.GetCapture"); a refresh fetches nothing. No server object
// of its own.
//
// The client owns the copy and keeps only the newest (HTTPClient::
// CaptureGet replaces it, CaptureClear drops it); after that every operation
// raises std::runtime_error "CapturedHTTPData: the captured data has been
// released.".
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace API {

class HTTPClient;

class CapturedHTTPData : public AbstractObject, public proxy::Proxiable<CapturedHTTPData> {
public:
    // Fetches the bytes; a failing fetch leaves no object.
    explicit CapturedHTTPData(HTTPClient& client);
    ~CapturedHTTPData() override;

    // Registers "Size", the byte count in DataSize's text form.
    bool Initialize() override;
    bool Finalize() override;

    unsigned int HttpSizeGet() const;
    const std::string& HttpBytesGet() const;
    // Writes the bytes to `fileName`, created or truncated, nothing added;
    // a file that cannot be written raises (Detail::WriteLocalFile).
    void HttpBytesSave(const std::string& fileName);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

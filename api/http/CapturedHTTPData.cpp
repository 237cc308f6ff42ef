/*
 * Keeps one copy of the bytes an HTTP client captured. The constructor sends GetCapture on the
 * client's id and moves the reply into a const string in Impl. Size, bytes and save all read that
 * string, and Finalize releases it.
 */
#include "api/http/CapturedHTTPData.h"

#include "api/core/DataSize.h"
#include "api/detail/LocalFile.h"
#include "api/http/HTTPClient.h"
#include "communication/HTTPTypes.h"

namespace API {

class CapturedHTTPData::Impl {
public:
    static constexpr const char* kFinalized = "CapturedHTTPData: the captured data has been released.";

    explicit Impl(std::string b) : bytes(std::move(b)) {}

    const std::string bytes;
};

CapturedHTTPData::CapturedHTTPData(HTTPClient& client)
    : AbstractObject(client, "CapturedHTTPData"),
      fImpl(client.getClient().send<Quandrel::Communication::HTTP::Client::GetCapture>(client.getRemoteId())) {}

CapturedHTTPData::~CapturedHTTPData() = default;

bool CapturedHTTPData::Initialize() {
    RegisterAttribute("Size", [this] { return DataSize(static_cast<long long>(HttpSizeGet())); });
    return AbstractObject::Initialize();
}

bool CapturedHTTPData::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

unsigned int CapturedHTTPData::HttpSizeGet() const { return static_cast<unsigned int>(fImpl->bytes.size()); }

const std::string& CapturedHTTPData::HttpBytesGet() const { return fImpl->bytes; }

// Writes the held bytes as they are; nothing is fetched again.
void CapturedHTTPData::HttpBytesSave(const std::string& fileName) { Detail::WriteLocalFile(fileName, fImpl->bytes); }

}  // namespace API

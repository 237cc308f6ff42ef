#include "api/server/CommunicationCompatibility.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/system_error.hpp>

#include "rpc/Descriptors.h"

namespace API {
namespace CommunicationCompatibility {

namespace {
const int kPreviousGenerationPort = 9001;
const int kCurrentGenerationPort = 9002;
}  // namespace

bool CheckServer(const std::string& host, int port) {
    using boost::asio::ip::tcp;
    try {
        boost::asio::io_context loop;
        tcp::resolver resolver(loop);
        // Any family, stream sockets, TCP; an empty host is passed as absent.
        const tcp::resolver::results_type addresses =
            resolver.resolve(host, std::to_string(port), tcp::resolver::address_configured);
        if (addresses.empty()) return false;
        tcp::socket socket(loop);
        // Only the first address is tried; no data is exchanged. The socket
        // is opened close-on-exec, as all of the module's.
        const tcp::endpoint endpoint = addresses.begin()->endpoint();
        const boost::system::error_code opened = Quandrel::RPC::OpenCloseOnExec(socket, endpoint.protocol());
        if (opened) throw boost::system::system_error(opened);
        socket.connect(endpoint);
        socket.close();
        return true;
    } catch (const boost::system::system_error&) {
        return false;
    }
}

bool CheckServer1x(const std::string& host) { return CheckServer(host, kPreviousGenerationPort); }

bool CheckServer2x(const std::string& host) { return CheckServer(host, kCurrentGenerationPort); }

}  // namespace CommunicationCompatibility
}  // namespace API

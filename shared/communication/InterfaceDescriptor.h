#pragma once
// The description of one physical interface of a traffic server, as the
// reply of "Server.GetInterfaces" carries it (a LIST of these records).
//
// Wire form: LIST[server id, physical interface id, interface ids (one
// identifier array), interface type, link status, MAC address, vendor name,
// product name]. The members live in one tuple in that order, and packing
// and reading go through it.
//
// A value: copies share the immutable remote identifiers; one thread at a
// time.
#include <string>
#include <tuple>
#include <vector>

#include "rpc/Pack.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Server {

class PhysicalInterfaceDescriptor {
public:
    typedef std::tuple<RPC::RemoteId, RPC::RemoteId, std::vector<RPC::RemoteId>, std::string, std::string,
                       std::string, std::string, std::string>
        Fields;

    PhysicalInterfaceDescriptor() {}

    const RPC::RemoteId& getServerId() const { return std::get<0>(fields_); }
    void setServerId(const RPC::RemoteId& id) { std::get<0>(fields_) = id; }
    const RPC::RemoteId& getPhysicalInterfaceId() const { return std::get<1>(fields_); }
    void setPhysicalInterfaceId(const RPC::RemoteId& id) { std::get<1>(fields_) = id; }
    const std::vector<RPC::RemoteId>& getInterfaceIds() const { return std::get<2>(fields_); }
    void setInterfaceIds(const std::vector<RPC::RemoteId>& ids) { std::get<2>(fields_) = ids; }
    const std::string& getInterfaceType() const { return std::get<3>(fields_); }
    void setInterfaceType(const std::string& text) { std::get<3>(fields_) = text; }
    const std::string& getLinkStatus() const { return std::get<4>(fields_); }
    void setLinkStatus(const std::string& text) { std::get<4>(fields_) = text; }
    const std::string& getMACAddress() const { return std::get<5>(fields_); }
    void setMACAddress(const std::string& text) { std::get<5>(fields_) = text; }
    const std::string& getVendorName() const { return std::get<6>(fields_); }
    void setVendorName(const std::string& text) { std::get<6>(fields_) = text; }
    const std::string& getProductName() const { return std::get<7>(fields_); }
    void setProductName(const std::string& text) { std::get<7>(fields_) = text; }

    const Fields& fields() const { return fields_; }
    Fields& fields() { return fields_; }

private:
    Fields fields_;
};

RPC::RecursiveAttribute Pack(const PhysicalInterfaceDescriptor& descriptor);
// Reads members 0 to 7 in order; a missing element throws std::out_of_range
// after the earlier members were written.
void Unpack(const RPC::RecursiveAttribute& node, PhysicalInterfaceDescriptor& descriptor);

}  // namespace Server
}  // namespace Communication

namespace RPC {
template <>
struct Codec<Communication::Server::PhysicalInterfaceDescriptor, void> {
    static RecursiveAttribute pack(const Communication::Server::PhysicalInterfaceDescriptor& d) {
        return Communication::Server::Pack(d);
    }
    static void unpack(const RecursiveAttribute& n, Communication::Server::PhysicalInterfaceDescriptor& d) {
        Communication::Server::Unpack(n, d);
    }
};
}  // namespace RPC

}  // namespace Quandrel

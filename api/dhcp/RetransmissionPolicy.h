#pragma once
// How a port's DHCP client times its retransmissions: the DHCP standard's
// suggested back-off, or the configured time-outs unchanged. The server
// carries the policy out; Unknown is what a client reports for a wire value
// it does not know, and no client accepts it as a setting.
namespace API {

enum class RetransmissionPolicy { Unknown = 0, RfcSuggested = 1, FixedTiming = 2 };

}  // namespace API

/*
 * One table pairs each of the eleven states with its bare name, and both converters and the stream
 * operator work through it. Lookup by value gives the name, and lookup by text gives the state
 * only on an exact match.
 */
#include "api/tcp/TCPConnectionState.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<TCPConnectionState> kConnectionStateTexts[] = {
    {TCPConnectionState::CLOSED, "CLOSED"},
    {TCPConnectionState::LISTEN, "LISTEN"},
    {TCPConnectionState::SYN_RECEIVED, "SYN_RECEIVED"},
    {TCPConnectionState::SYN_SENT, "SYN_SENT"},
    {TCPConnectionState::ESTABLISHED, "ESTABLISHED"},
    {TCPConnectionState::FIN_WAIT_1, "FIN_WAIT_1"},
    {TCPConnectionState::FIN_WAIT_2, "FIN_WAIT_2"},
    {TCPConnectionState::CLOSING, "CLOSING"},
    {TCPConnectionState::CLOSE_WAIT, "CLOSE_WAIT"},
    {TCPConnectionState::LAST_ACK, "LAST_ACK"},
    {TCPConnectionState::TIME_WAIT, "TIME_WAIT"},
};
}  // namespace

std::string ConvertTCPConnectionStateToString(TCPConnectionState state) {
    return Detail::EnumToText(kConnectionStateTexts, state);
}

// Matching is exact, so "established" or " ESTABLISHED" fails even though other enumerations'
// parsers fold case.
TCPConnectionState ParseTCPConnectionStateFromString(const std::string& text) {
    return Detail::EnumFromExactText(kConnectionStateTexts, text, "");
}

// The whole name is built before anything is written, so an invalid state raises and leaves the
// stream untouched.
std::ostream& operator<<(std::ostream& os, TCPConnectionState state) {
    return os << ConvertTCPConnectionStateToString(state);
}

}  // namespace API

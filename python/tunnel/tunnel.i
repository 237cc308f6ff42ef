/* TCP tunnels and telnet clients of a port. Python never creates or deletes
 * one: LoadweaverPort_TunnelTcpAdd and ..._ProtocolTelnetClientAdd hand them
 * out borrowed, and a removed object's handle raises ReferenceError. */

#ifndef LW_TUNNEL_I
#define LW_TUNNEL_I

%{
#include "api/tunnel/TCPTunnel.h"
#include "api/tunnel/TelnetClient.h"
%}

%include "docs/tunnel/tunnel_docs.i"

/* Stop joins the tunnel's thread holding the interpreter lock: that thread
 * never calls into Python. */
LW_API_CLASS(TCPTunnel)
%include "api/tunnel/TCPTunnel.h"

LW_API_CLASS(TelnetClient)
%ignore API::TelnetClient::RxBytesGet;
%ignore API::TelnetClient::TxBytesGet;
%include "api/tunnel/TelnetClient.h"

#endif

"""The RTP and RTCP classes are reached from C++ only: the extension module
exports their operations (and the port's), and offers Python none."""

import os
import re
import subprocess

import pytest

from buildpaths import MODULE_DIR

CLASSES = ("RTPProtocol", "RTPSessionInfo", "RTPInboundResult", "RTPOutboundResult", "RTCPProtocol",
           "RTCPSessionInfo", "RTCPInboundResult", "RTCPInboundReceiverDetails", "RTCPOutboundResult")


@pytest.fixture(scope="module")
def exported():
    module = [f for f in os.listdir(MODULE_DIR) if f.startswith("_loadweaver") and f.endswith(".so")][0]
    proc = subprocess.run(["nm", "-D", "-C", "--defined-only", os.path.join(MODULE_DIR, module)],
                          capture_output=True, text=True, timeout=60, check=True)
    return proc.stdout


@pytest.mark.parametrize("symbol", [
    *("API::%s::Initialize()" % c for c in CLASSES),
    "API::RTPProtocol::SessionAddDestination(", "API::RTPProtocol::InboundGetLastPackets(int)",
    "API::RTCPProtocol::SessionWatchRtpSession(API::RTPProtocol&)", "API::RTCPProtocol::SessionInfo()",
    "API::LoadweaverPort::ProtocolRtpAdd()", "API::LoadweaverPort::ProtocolRtcpRemove(API::RTCPProtocol&)",
])
def test_the_module_exports_the_rtp_and_rtcp_operations(exported, symbol):
    assert re.search(r"^\S+ T " + re.escape(symbol), exported, re.MULTILINE), symbol


def test_python_has_no_rtp_or_rtcp_function(raw, lw):
    names = [n for n in dir(raw) if re.match(r"(RTP|RTCP)|LoadweaverPort_ProtocolRtc?p", n)]
    assert names == []
    assert not hasattr(lw, "RTPProtocol") and not hasattr(lw.LoadweaverPort, "ProtocolRtpAdd")

"""The port the PPPoE tests put their clients on: it has its layer 2
configuration, which a PPPoE client needs."""

import pytest


@pytest.fixture
def port(server):
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    return port

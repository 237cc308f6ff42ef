"""Shared set-up of the HTTP tests: a client and a server on two ports of
the emulated server, each port with an IPv4 address, and the waits' sleep
recorder."""

import pytest

from httpsupport import CLIENT_ADDRESS, SERVER_ADDRESS


def addressed(server, interface, address):
    port = server.PortCreate(interface)
    port.Layer2EthIISet()
    port.Layer3IPv4Set().IpSet(address + "/24")
    return port


@pytest.fixture
def client_port(server):
    return addressed(server, "trunk-1-1", CLIENT_ADDRESS)


@pytest.fixture
def server_port(server):
    return addressed(server, "trunk-1-2", SERVER_ADDRESS)


@pytest.fixture
def client(client_port):
    return client_port.ProtocolHttpClientAdd()


@pytest.fixture
def http_server(server_port):
    return server_port.ProtocolHttpServerAdd()


@pytest.fixture
def flow(client_port):
    """A multi-session flow on the client's port."""
    return client_port.ProtocolHttpMultiClientAdd()


@pytest.fixture
def multi_server(server_port):
    """A multi-session server on the server's port."""
    return server_port.ProtocolHttpMultiServerAdd()


@pytest.fixture
def sleeps(lwtest):
    """The sleeps the waits take, in ns, recorded instead of slept."""
    lwtest.SleepRecorderInstall()
    yield lambda: [lwtest.SleepAt(i) for i in range(lwtest.SleepCount())]
    lwtest.SleepRecorderRemove()

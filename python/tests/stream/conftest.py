"""Shared set-up of the stream tests: a port of the emulated server, a
transmit stream on it and a frame of that stream. The helpers that read
the emulator's journal and objects are in streamjournal.py."""

import pytest


@pytest.fixture
def port(server):
    return server.PortCreate("trunk-1-2")


@pytest.fixture
def stream(port):
    return port.TxStreamAdd()


@pytest.fixture
def frame(stream):
    return stream.FrameAdd()

"""Shared set-up of the stream tests: a transmit stream on the port of the
emulated server (the common fixture) and a frame of that stream. The helpers
that read the emulator's journal and objects are in streamjournal.py."""

import pytest


@pytest.fixture
def stream(port):
    return port.TxStreamAdd()


@pytest.fixture
def frame(stream):
    return stream.FrameAdd()

"""Shared fixtures of the Roamlet tests."""

import pytest


@pytest.fixture
def roamlet(relay, relay_emulator):
    """The first emulated device's Roamlet, the relay's clock stopped."""
    relay_emulator.advance(ns=0)
    return relay.DeviceGet("em-phone-1")

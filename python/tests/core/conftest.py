"""Fixtures of the object-model tests against the emulated server."""

import pytest


@pytest.fixture
def owner(lwtest, port):
    """A schedulable object of the test-support module on the port, released
    (with its schedules) before the port goes."""
    yield lwtest.TestSchedulableMake(port)
    lwtest.TestSchedulablesClear()

import pytest

from multicastsupport import host


@pytest.fixture
def igmp(server):
    return host(server)

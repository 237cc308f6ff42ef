import pytest

from igmpsupport import host


@pytest.fixture
def igmp(server):
    return host(server)

"""Shared set-up of the echo tests: ports with an address of the family,
and one row per family of what the two families differ in."""

import pytest

from echosupport import FAMILIES, addressed


@pytest.fixture(params=FAMILIES, ids=repr)
def family(request):
    return request.param


@pytest.fixture
def first_port(server, family):
    return addressed(server, family, "trunk-1-1", family.first)


@pytest.fixture
def second_port(server, family):
    return addressed(server, family, "trunk-1-2", family.second)


@pytest.fixture
def protocol(family, first_port):
    return family.protocol(first_port)

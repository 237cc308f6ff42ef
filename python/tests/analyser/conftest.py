"""Shared set-up of the analyser tests against the emulated server's own
analyser handlers: the fixtures `kind` and `tagged_kind`, which run a test
once per analyser kind (or per tagged kind) with its record from rxkinds.py.

The tests run on the common `port` fixture (trunk-1-2 of the emulated
server); test_analyser_functions.py sets up a port of its own on scripted
replies."""

import pytest
from rxkinds import KINDS, TAGGED


@pytest.fixture(params=KINDS, ids=repr)
def kind(request):
    return request.param


@pytest.fixture(params=TAGGED, ids=repr)
def tagged_kind(request):
    return request.param

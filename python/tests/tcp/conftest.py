"""Shared set-up of the TCP tests: the HTTP tests' two addressed ports with
a client and a server (their fixtures, taken over), and the TCP session
information of the client's exchange."""

import importlib.util
import os
import sys

import pytest

_HTTP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "http")
if _HTTP not in sys.path:
    sys.path.insert(0, _HTTP)
_module_source = importlib.util.spec_from_file_location("http_test_fixtures", os.path.join(_HTTP, "conftest.py"))
_fixtures = importlib.util.module_from_spec(_module_source)
_module_source.loader.exec_module(_fixtures)

client_port = _fixtures.client_port
server_port = _fixtures.server_port
client = _fixtures.client
http_server = _fixtures.http_server


@pytest.fixture
def tcp(client):
    """The client's TCP session information (with its snapshot)."""
    return client.HttpSessionInfoGet().TcpSessionInfoGet()

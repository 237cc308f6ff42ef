"""Helpers of the HTTP tests: the two ports' addresses, the requests sent,
a whole exchange on the emulator's clock."""

CLIENT_ADDRESS = "198.51.100.2"
SERVER_ADDRESS = "198.51.100.3"


def sent(emulator, prefix="HTTP."):
    """The names of the requests sent since the journal was last cleared,
    of the areas starting with `prefix`."""
    return [r.command for r in emulator.journal(clear=True) if r.command and r.command.startswith(prefix)]


def exchange(lw, emulator, client, http_server, size=1000000):
    """A started server on port 80 and a client that gets `size` bytes from
    it, started; the clock is moved past the end."""
    http_server.PortSet(80)
    http_server.Start()
    client.RemoteAddressSet(SERVER_ADDRESS)
    client.RemotePortSet(80)
    client.RequestSizeSet(size)
    client.RequestStart()
    emulator.advance(seconds=1)

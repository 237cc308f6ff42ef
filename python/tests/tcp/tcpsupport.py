"""Helpers of the TCP tests: the requests sent, counter maps as the
emulator's result scripts take them."""

TCP = "TCP.SessionInfo."
SNAPSHOT = TCP + "GetCumulativeSnapshot"
HISTORY = TCP + "GetCombinedSnapshotHistory"


def sent(emulator, prefix=TCP):
    """The names of the requests sent since the journal was last cleared,
    of the areas starting with `prefix`."""
    return [r.command for r in emulator.journal(clear=True) if r.command and r.command.startswith(prefix)]


def object_id(emulator, cls="TCPSessionInfo", index=-1):
    return emulator.objects(cls)[index]["id"]

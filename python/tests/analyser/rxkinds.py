"""The analyser kinds as a script and the emulated server see them (one
record each: the port family, the wire area and its commands, what the
creation sends, the emulator's store class), and readers of the emulator's
journal, store and receive counts, for the analyser tests."""

from lwemu.codec import L, STR, pack_id


class Kind:
    """One analyser kind as a script and the server see it."""

    def __init__(self, name, family, cls, area, create, clear, clears, tag=None):
        self.name = name          # the Python class
        self.family = family      # the port's family: <family>Add, Get, Remove
        self.cls = cls            # the emulator's store class
        self.area = area          # the wire area
        self.create = "%s.%s" % (area, create)
        self.clear = "%s.%s" % (area, clear)
        self.clears = clears      # an accepted filter (so Initialize) clears the counts
        self.tag = tag            # the tag it reads: "TimeStamp", "SequenceNumber" or None

    def __repr__(self):
        return self.name

    def command(self, name):
        return "%s.%s" % (self.area, name)

    def add(self, port):
        return getattr(port, self.family + "Add")()

    def get(self, port):
        return getattr(port, self.family + "Get")()

    def remove(self, port, analyser):
        getattr(port, self.family + "Remove")(analyser)

    def creation(self, port_id, ident):
        """The requests that add the analyser, in order."""
        sent = [(self.create, L(port_id))]
        if self.cls == "LatencyTracker":
            sent.append((self.command("GetRange"), L(ident)))
        sent.append((self.command("SetFilter"), L(ident, STR(b""))))
        if self.clears:
            sent.append((self.clear, L(ident)))
        return sent


KINDS = [
    Kind("TriggerBasic", "RxTriggerBasic", "Trigger", "Trigger", "CreateBasic", "ClearCounters", True),
    Kind("TriggerSizeDistribution", "RxTriggerSizeDistribution", "SizeDistribution", "SizeDistribution",
         "Create", "ClearCounters", False),
    Kind("LatencyBasic", "RxLatencyBasic", "LatencyBasic", "Latency.Basic", "Create", "ClearCounters", True,
         "TimeStamp"),
    Kind("LatencyDistribution", "RxLatencyDistribution", "LatencyTracker", "Latency.Tracker", "Create", "Reset",
         False, "TimeStamp"),
    Kind("OutOfSequence", "RxOutOfSequenceBasic", "OutOfSequence", "OutOfSequence", "Create", "ClearCounters", True,
         "SequenceNumber"),
]
TAGGED = [kind for kind in KINDS if kind.tag]


def requests(emulator, clear=False):
    """(command, arguments) of every request, in arrival order."""
    return [(r.command, r.args) for r in emulator.journal(clear=clear)]


def commands(emulator):
    return [r.command for r in emulator.journal()]


def state(emulator, cls):
    """The emulator's one object of class `cls`."""
    [found] = emulator.objects(cls)
    return found


def ident(found):
    """An object's identifier as it travels."""
    return pack_id(found["id"])


def counters(emulator, cls):
    """What the emulator's analysers of class `cls` counted, in creation
    order."""
    return [a["counters"] for a in emulator.receive()["analysers"] if a["class"] == cls]

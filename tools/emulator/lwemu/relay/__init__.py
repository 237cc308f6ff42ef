"""Areas of the emulated relay server (`--profile relay`).

The relay profile serves the relay's own commands (`rddaemon.py`) and those
of the mobile devices behind it (`mobile_device.py`) on the same generic
store, journal, scripts and clock as the traffic profile; it serves none of
the traffic server's areas. A new relay area is a module here and a name in
AREAS.
"""

import importlib

# The traffic areas first: their clock control ('advance') also settles the
# traffic, and the monitors' result scripts join theirs.
AREAS = ('mobile_traffic', 'mobile_device', 'network_monitor', 'rddaemon')


def load_all(registry):
    for name in AREAS:
        importlib.import_module('%s.%s' % (__name__, name)).register(registry)

"""Areas of the emulated relay server (`--profile relay`).

The relay profile serves the relay's own commands (`rddaemon.py`) and those
of the mobile devices behind it (`mobile_device.py`) on the same generic
store, journal, scripts and clock as the traffic profile; it serves none of
the traffic server's areas. `load_all` imports the modules in name order.
"""

import importlib
import pkgutil


def load_all(registry):
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda i: i.name):
        if info.name.startswith('_'):
            continue
        module = importlib.import_module('%s.%s' % (__name__, info.name))
        module.register(registry)

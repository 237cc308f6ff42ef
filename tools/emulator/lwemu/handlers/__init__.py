"""Area handlers of the emulated traffic server.

Every module of this package is one area; it defines `register(registry)`.
`load_all` imports them in name order, so adding an area means adding a
module here and nothing else.
"""

import importlib
import pkgutil


def load_all(registry):
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda i: i.name):
        if info.name.startswith('_'):
            continue
        module = importlib.import_module('%s.%s' % (__name__, info.name))
        module.register(registry)

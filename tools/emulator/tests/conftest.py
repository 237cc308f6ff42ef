import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lwemu.fixture import emulator  # noqa: E402,F401  (the pytest fixture)

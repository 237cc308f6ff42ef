"""Where the tests find the built module: LW_BUILD_DIR (as scripts/test.sh
sets it), else <repo>/build; the module and loadweaver.py are in
<build>/python, the test-support module in <build>/python/testsupport; the
emulated traffic server in tools/emulator."""

import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD_DIR = os.environ.get("LW_BUILD_DIR") or os.path.join(REPO, "build")
MODULE_DIR = os.path.join(BUILD_DIR, "python")
SUPPORT_DIR = os.path.join(MODULE_DIR, "testsupport")
EMULATOR_DIR = os.path.join(REPO, "tools", "emulator")

"""Emulated traffic server: a local stand-in for the remote equipment that
`_loadweaver` drives, for tests and the demo. Run it with `python3 -m lwemu`
(with tools/emulator on PYTHONPATH); drive it from tests with
`lwemu.fixture`."""

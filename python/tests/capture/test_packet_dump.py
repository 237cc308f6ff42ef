"""Packet dumps against the emulated server: settings and description, the
download into a local file part by part, starts and restarts, failures of
the server or of the local file, and teardown.

The download thread runs on its own; the tests wait for what it leaves
behind (the parts it asked for, which the emulator's journal receives, and
the dump's status) with a generous deadline that only a hang reaches, never
for a duration. After an empty part the thread pauses, and Stop cuts that
pause short."""

import os

import pytest

from background import until
from lwemu.handlers import packet_dump as emulated

PART = 1048576
DUMP_NAMES = ("PacketDump.Start", "PacketDump.Stop", "PacketDump.Destroy", "PacketDump.DownloadPart")
# The emulator's default source: a pcap header and three records of 60 bytes.
PCAP_SIZE = 24 + 3 * (16 + 60)


def pattern(size):
    return bytes(i & 0xFF for i in range(size))




def names(emulator):
    return [r.command for r in emulator.journal() if r.command in DUMP_NAMES]


def parts(emulator):
    """(offset, maximum length) of each "PacketDump.DownloadPart" so far."""
    return [tuple(x.items[0] for x in r.args.items[1:]) for r in emulator.journal("PacketDump.DownloadPart")]


def wait_for_end(emulator, size):
    """Waits until the thread asked past `size` bytes: everything before is
    written. The source is served whole, so each part before that one is a
    full one."""
    count = len(range(0, size, PART)) + 1
    emulator.wait_requests(count, "PacketDump.DownloadPart")
    assert parts(emulator)[count - 1][0] == size


def sent_stop(emulator, count=1):
    """The names so far, once `count` "PacketDump.Stop" (sent unawaited) arrived."""
    emulator.wait_requests(count, "PacketDump.Stop")
    return names(emulator)


def description(dump):
    return {line.split(":")[0].strip(): line.split(":", 1)[1].strip()
            for line in dump.DescriptionGet().splitlines()[1:] if ":" in line}


@pytest.fixture
def interface(server):
    return server.InterfaceGetByName("trunk-1-1")


@pytest.fixture
def dump(interface):
    return interface.PacketDumpCreate()


@pytest.fixture
def logs(lwtest):
    lwtest.LogRecorderInstall()
    yield lambda: [line for line in lwtest.LogRecords().split("\n") if line]
    lwtest.LogRecorderRemove()


def test_settings_and_description(lw, emulator, dump):
    assert description(dump) == {"SnapshotLength": "65535", "Filter": "(empty)", "Status": "Inactive",
                                 "Size": "0 B", "File": "(empty)"}
    dump.FilterSet("tcp port 80")
    dump.SnapshotLengthSet(128)
    for call, error in [(lambda: dump.FilterSet("(tcp"), lw.ConfigError),
                        (lambda: dump.SnapshotLengthSet(0), lw.ConfigError),
                        (lambda: dump.SnapshotLengthSet(262145), lw.ConfigError)]:
        with pytest.raises(error):
            call()
    assert (dump.FilterGet(), dump.SnapshotLengthGet()) == ("tcp port 80", 128)
    [obj] = emulator.objects("PacketDump")
    assert (obj["data"]["filter"], obj["data"]["snapshot_length"]) == ("tcp port 80", 128)


# source, the size described
SOURCES = [
    ("pcap", "252 B"),
    ("empty", "0 B"),
    ({"size": 2 * PART + 5}, "2.00 MiB"),
    ({"size": PART}, "1.00 MiB"),
]


@pytest.mark.parametrize("source,size_text", SOURCES, ids=["pcap", "empty", "2MiB+5", "1MiB"])
def test_parts_follow_each_other_and_the_file_holds_what_was_served(emulator, dump, tmp_path, source, size_text):
    emulator.request("packet_dump", source=source)
    path = str(tmp_path / "dump.pcap")
    dump.Start(path)
    served = {"pcap": emulated._default_pcap(), "empty": b""}.get(source) if isinstance(source, str) \
        else pattern(source["size"])
    size = len(served)
    wait_for_end(emulator, size)
    assert description(dump)["Status"] == "Active"
    assert dump.FileSizeGet() == size
    dump.Stop()
    data = open(path, "rb").read()
    assert data == served
    got = parts(emulator)
    offsets = [offset for offset, _ in got]
    # each part asks from the bytes written so far; after the end it asks again from the end
    expected = list(range(0, size, PART)) + [size]
    assert offsets[:len(expected)] == expected and set(offsets[len(expected):]) <= {size}
    assert {length for _, length in got} == {PART}
    sent = sent_stop(emulator)
    assert sent[0] == "PacketDump.Start" and sent[-1] == "PacketDump.Stop"
    assert description(dump) == {"SnapshotLength": "65535", "Filter": "(empty)", "Status": "Inactive",
                                 "Size": size_text, "File": path}
    assert dump.FileNameGet() == path and dump.FileSizeGet() == size


@pytest.mark.parametrize("bad", ["missing-dir/dump.pcap", "a\0b.pcap"])
def test_a_bad_path_sends_nothing_and_raises(lw, emulator, dump, tmp_path, bad):
    emulator.journal(clear=True)
    with pytest.raises((lw.ConfigError, RuntimeError, ValueError)):
        dump.Start(str(tmp_path / bad))
    assert names(emulator) == []
    assert os.listdir(str(tmp_path)) == []
    assert (dump.FileNameGet(), description(dump)["Status"]) == ("", "Inactive")
    dump.Stop()  # not running: nothing
    assert names(emulator) == []


def test_a_second_start_is_a_no_op_and_a_restart_writes_a_new_file(emulator, dump, tmp_path):
    first, ignored, second = (str(tmp_path / n) for n in ("first.pcap", "ignored.pcap", "second.pcap"))
    dump.Start(first)
    dump.Start(ignored)
    wait_for_end(emulator, PCAP_SIZE)
    assert not os.path.exists(ignored)
    assert names(emulator).count("PacketDump.Start") == 1
    assert dump.FileNameGet() == first
    dump.Stop()
    sent_stop(emulator)  # arrived: the journal is cleared after it
    emulator.journal(clear=True)
    dump.Start(second)
    wait_for_end(emulator, PCAP_SIZE)
    dump.Stop()
    sent = sent_stop(emulator)
    assert parts(emulator)[0] == (0, PART)  # a new file starts from the first byte
    assert sent[0] == "PacketDump.Start" and sent[-1] == "PacketDump.Stop"
    assert open(first, "rb").read() == open(second, "rb").read()
    assert (dump.FileNameGet(), dump.FileSizeGet()) == (second, PCAP_SIZE)


def removed_by_interface(root, server, interface, dump):
    interface.PacketDumpDestroy(dump)


def removed_by_server_call(root, server, interface, dump):
    server.PacketDumpDestroy(dump)


def removed_with_the_server(root, server, interface, dump):
    root.ServerRemove(server)


@pytest.mark.parametrize("remove", [removed_by_interface, removed_by_server_call, removed_with_the_server])
def test_removal_stops_the_download_then_destroys_the_dump(root, emulator, server, interface, dump, tmp_path,
                                                           remove):
    port = interface.PortCreate()
    assert port is not None
    dump.Start(str(tmp_path / "dump.pcap"))
    wait_for_end(emulator, PCAP_SIZE)
    remove(root, server, interface, dump)
    emulator.wait_requests(1, "PacketDump.Destroy")
    sent = names(emulator)
    assert sent.count("PacketDump.Stop") == sent.count("PacketDump.Destroy") == 1
    # the thread is joined before the destroy goes out: no part is asked for after it
    assert sent[-2:] == ["PacketDump.Stop", "PacketDump.Destroy"]
    commands = [r.command for r in emulator.journal()]
    if remove is removed_with_the_server:
        # the interface's ports go first, then its dumps
        assert commands.index("Port.Destroy") < commands.index("PacketDump.Stop")
    else:
        assert "Port.Destroy" not in commands
        assert len(interface.PortGet()) == 1
    assert emulator.objects("PacketDump") == []


# settings, path, bytes left in the file, the error Stop raises and its text
FAILURES = [
    ({"source": {"size": 3 * PART}, "fail_after": 2}, None, 2 * PART, "TechnicalError", "Dump download failed"),
    ({"source": {"size": PART}, "fail_after": 0}, None, 0, "TechnicalError", "Dump download failed"),
    ({"source": {"size": 2 * PART}}, "/dev/full", 0, "TechnicalError", "Could not write /dev/full: "),
    ({}, "/dev/full", None, "TechnicalError", "Could not write /dev/full: "),  # fails at the flush
]


@pytest.mark.parametrize("settings,path,kept,error,text", FAILURES,
                         ids=["server-after-2", "server-at-once", "full-disk-write", "full-disk-flush"])
def test_a_failure_ends_the_download_and_stop_raises_it(lw, emulator, interface, dump, tmp_path, logs, settings,
                                                        path, kept, error, text):
    emulator.request("packet_dump", **settings)
    path = path or str(tmp_path / "dump.pcap")
    dump.Start(path)
    until(lambda: description(dump)["Status"] == "Failed", "download")
    [warning] = logs()
    assert warning.startswith("WARNING PacketDump %d: downloading into %s stopped. Reason: Technical error: %s"
                              % (emulator.objects("PacketDump")[0]["id"], path, text))
    if kept is not None:
        assert dump.FileSizeGet() == kept
        if path != "/dev/full":
            assert open(path, "rb").read() == pattern(kept)
    answered = len(parts(emulator))
    with pytest.raises(getattr(lw, error)) as raised:
        dump.Stop()
    assert text in str(raised.value)
    assert len(parts(emulator)) == answered  # the thread ended at the failure
    assert sent_stop(emulator)[-1] == "PacketDump.Stop"
    assert description(dump)["Status"] == "Inactive"
    dump.Stop()  # raised once; stopped now
    dump.Start(path)  # a failed download can be started again
    until(lambda: description(dump)["Status"] == "Failed", "download")
    interface.PacketDumpDestroy(dump)  # removal never raises
    emulator.wait_requests(1, "PacketDump.Destroy")
    assert len(logs()) == 2

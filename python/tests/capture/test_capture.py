"""Frame captures against the emulated server: the requests of creation,
filters, starts and the snapshot's downloads (single and batched), the
status counters, the frames' lifetime, and pcap saves read back by a small
reader of its own (and by tshark where it is installed)."""

import shutil
import struct
import subprocess

import pytest
from lwemu.codec import I32, I64, L, STR

GET, BATCH = "Capture.GetFrames", "Capture.GetFrames/Batch"


def commands(emulator):
    return [(r.command, r.args) for r in emulator.journal(clear=True)
            if r.command and r.command.startswith("Capture.")]


def names(emulator):
    return [c for c, _ in commands(emulator)]


@pytest.fixture
def capture(port):
    return port.RxCaptureBasicAdd()


def capture_id(emulator):
    return emulator.objects("Capture")[-1]["id"]


def feed(emulator, count, size=60, cid=None, first=0):
    frames = [[1000 * (first + n), bytes([(first + n) & 0xFF]) * size] for n in range(count)]
    emulator.request("capture", id=cid if cid is not None else capture_id(emulator),
                     frames=[[t, b.hex()] for t, b in frames])
    return frames


def read_pcap(path):
    """The records of a little-endian pcap file: (magic, header fields, [(seconds, fraction, incl, orig, bytes)])."""
    data = open(path, "rb").read()
    magic, major, minor, zone, sigfigs, snaplen, link = struct.unpack_from("<IHHiIII", data)
    records, pos = [], 24
    while pos < len(data):
        sec, frac, incl, orig = struct.unpack_from("<IIII", data, pos)
        records.append((sec, frac, incl, orig, data[pos + 16:pos + 16 + incl]))
        pos += 16 + incl
    assert pos == len(data)
    return (magic, major, minor, zone, sigfigs, snaplen, link), records


def test_creation_sends_add_then_the_empty_filter(emulator, port):
    emulator.journal(clear=True)
    capture = port.RxCaptureBasicAdd()
    cid = capture_id(emulator)
    sent = commands(emulator)
    assert [c for c, _ in sent] == ["Capture.Add", "Capture.SetFilter"]
    assert sent[1][1] == L(I64(cid), STR(b""))
    assert capture.FilterGet() == ""
    assert capture.FileNameRemoteGet() == "Capture_%d.out" % cid
    assert names(emulator) == []
    assert len(port.RxCaptureBasicGet()) == 1


def test_filter_is_kept_once_accepted(lw, emulator, capture):
    capture.FilterSet("ip dst 1.1.1.2")
    assert capture.FilterGet() == "ip dst 1.1.1.2"
    with pytest.raises(lw.ConfigError):
        capture.FilterSet("(tcp")
    assert capture.FilterGet() == "ip dst 1.1.1.2"
    assert "Filter: ip dst 1.1.1.2" in capture.DescriptionGet()


@pytest.mark.parametrize("with_snapshot,expected", [
    (False, ["Capture.Start", "Capture.Start"]),
    (True, ["Capture.Clear", "Capture.Start", "Capture.Clear", "Capture.Start"]),
])
def test_start_clears_the_snapshot_first(emulator, capture, with_snapshot, expected):
    if with_snapshot:
        capture.ResultGet()
    emulator.journal(clear=True)
    capture.Start()
    capture.Start()
    assert names(emulator) == expected


def test_a_failed_clear_sends_no_start(lw, emulator, capture):
    capture.ResultGet()
    emulator.reply_error("Capture.Clear", "TechnicalError", "no")
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        capture.Start()
    assert names(emulator) == ["Capture.Clear"]


def test_download_in_requests_of_at_most_1000(emulator, capture):
    capture.Start()
    sent_frames = feed(emulator, 2500)
    emulator.journal(clear=True)
    snapshot = capture.ResultGet()
    sent = commands(emulator)
    assert [c for c, _ in sent] == ["Capture.GetStatus"] + [GET] * 3 + ["Capture.GetStatus"]
    assert [a.items[1:] for c, a in sent if c == GET] == [
        (I64(0), I64(1000)), (I64(1000), I64(1000)), (I64(2000), I64(500))]
    frames = snapshot.FramesGet()
    assert len(frames) == 2500 == snapshot.PacketCountGet()
    assert [(f.TimestampGet(), bytes(f.BufferGet())) for f in (frames[0], frames[2499])] == [
        tuple(sent_frames[0]), tuple(sent_frames[2499])]
    assert snapshot.ByteCountGet() == 2500 * 60
    assert snapshot.StateNameGet() == "active"
    feed(emulator, 100, first=2500)
    snapshot.Refresh()
    assert [a.items[1:] for c, a in commands(emulator) if c == GET] == [(I64(2500), I64(100))]


@pytest.mark.parametrize("limit,extra,requests,held", [
    (600, 0, [(0, 1000), (600, 1000), (1200, 1000), (1800, 700), (2400, 100)], 2500),  # short replies go on
    (0, 0, [(0, 1000)], 0),             # an empty reply ends this refresh's download
    (None, 5, [(0, 1000), (1000, 1000), (2000, 505), (2500, 5)], 2500),  # counted, never handed out
])
def test_short_and_empty_replies(emulator, capture, limit, extra, requests, held):
    capture.Start()
    feed(emulator, 2500)
    emulator.request("capture", id=capture_id(emulator), reply_limit=limit, count_extra=extra)
    emulator.journal(clear=True)
    snapshot = capture.ResultGet()
    got = [tuple(x.items[0] for x in a.items[1:]) for c, a in commands(emulator) if c == GET]
    assert got == requests
    assert len(snapshot.FramesGet()) == held


def test_counters_states_and_unequal_status_arrays(lw, emulator, capture):
    snapshot = capture.ResultGet()
    cid = capture_id(emulator)
    for state, name in [(0, "unknown"), (1, "unavailable"), (2, "inactive"), (3, "active"),
                        (4, "invalid"), (-1, "invalid")]:
        emulator.request("capture", id=cid, status={"140": state})
        snapshot.Refresh()
        assert snapshot.StateNameGet() == name, state
    emulator.request("capture", id=cid, short_values=1)  # a status map of unequal arrays is refused
    with pytest.raises(RuntimeError, match="number of keys != number of values"):
        snapshot.Refresh()
    assert snapshot.StateNameGet() == "invalid"  # the counters the last good refresh kept


def test_batched_refresh_downloads_only(lw, root, emulator, port):
    first, second = port.RxCaptureBasicAdd(), port.RxCaptureBasicAdd()
    ids = [o["id"] for o in emulator.objects("Capture")]
    second.Start()
    feed(emulator, 1500, cid=ids[1])
    one, two = first.ResultGet(), second.ResultGet()
    feed(emulator, 10, cid=ids[1], first=1500)
    emulator.journal(clear=True)
    group = lw.AbstractRefreshableResultList()
    group.append(one)
    group.append(two)
    root.ResultsRefresh(group)
    [request] = emulator.journal(BATCH)
    assert request.args == L(I64(*ids), I64(0, 1500), I64(1000, 1000))
    assert emulator.journal("Capture.GetStatus") == []
    assert len(two.FramesGet()) == 1510
    assert two.PacketCountGet() == 1500  # counters stay as the single refresh left them


def test_frames_go_with_clear_and_start_but_copies_stay(lw, emulator, capture):
    capture.Start()
    feed(emulator, 3)
    snapshot = capture.ResultGet()
    frame = snapshot.FramesGetByIndex(1)
    copy = frame.BufferGet()
    capture.Start()
    with pytest.raises(ReferenceError):
        frame.LengthGet()
    assert bytes(copy) == b"\x01" * 60
    assert len(snapshot.FramesGet()) == 0
    with pytest.raises(lw.ConfigError):
        snapshot.FramesGetByIndex(0)
    with pytest.raises(lw.DomainError, match="PacketCount"):
        snapshot.PacketCountGet()


def test_removal_clears_then_destroys(emulator, port, capture):
    snapshot = capture.ResultGet()
    emulator.journal(clear=True)
    port.RxCaptureBasicRemove(capture)
    emulator.wait_requests(1, "Capture.Destroy")
    assert names(emulator) == ["Capture.Clear", "Capture.Destroy"]
    with pytest.raises(ReferenceError):
        snapshot.FramesGet()


@pytest.mark.parametrize("save,magic,scale", [("PcapSave", 0xA1B2C3D4, 1000), ("PcapNanoSave", 0xA1B23C4D, 1)])
def test_saves_read_back(emulator, capture, tmp_path, save, magic, scale):
    capture.Start()
    emulator.request("capture", id=capture_id(emulator),
                     frames=[[5 * 10**9 + 123456789, "00" * 60], [7 * 10**9, "ab" * 1514], [0, ""]])
    snapshot = capture.ResultGet()
    path = str(tmp_path / "frames.pcap")
    getattr(snapshot, save)(path)
    header, records = read_pcap(path)
    assert header == (magic, 2, 4, 0, 0, 65535, 1)
    assert [(s, f, i, o) for s, f, i, o, _ in records] == [
        (5, 123456789 // scale, 60, 60), (7, 0, 1514, 1514), (0, 0, 0, 0)]
    assert records[1][4] == b"\xab" * 1514
    assert snapshot.PcapLastFileNameGet() == path
    if shutil.which("tshark"):
        out = subprocess.run(["tshark", "-r", path, "-T", "fields", "-e", "frame.len"],
                             capture_output=True, text=True, check=True).stdout.split()
        assert out == ["60", "1514", "0"] or out[:2] == ["60", "1514"]


@pytest.mark.parametrize("bad,error", [("missing-dir/x.pcap", "ConfigError"), ("a\0b.pcap", None)])
def test_bad_save_paths_raise_and_keep_the_last_name(lw, capture, tmp_path, bad, error):
    snapshot = capture.ResultGet()
    good = str(tmp_path / "good.pcap")
    snapshot.PcapSave(good)
    with pytest.raises(getattr(lw, error) if error else ValueError):
        snapshot.PcapSave(str(tmp_path / bad))
    assert snapshot.PcapLastFileNameGet() == good

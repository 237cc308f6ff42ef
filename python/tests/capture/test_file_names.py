"""A local file name holding a NUL, the same for every save and download:
the capture snapshot's two pcap saves, the packet dump's download and the
HTTP client's captured data. Each raises ValueError before anything is
opened or sent: no file appears (not even the name cut at the NUL) and the
last file name stays the one before."""

import os

import pytest


def snapshot(server, emulator):
    return server.PortCreate("trunk-1-2").RxCaptureBasicAdd().ResultGet()


def dump(server, emulator):
    return server.InterfaceGetByName("trunk-1-1").PacketDumpCreate()


def captured_http(server, emulator):
    return server.PortCreate("trunk-1-2").ProtocolHttpClientAdd().CaptureGet()


def dump_start(made, path, emulator):
    made.Start(path)
    made.Stop()
    emulator.wait_requests(1, "PacketDump.Stop")  # sent unawaited: arrived before the journal is cleared


# (object, its save or download, the function named in the error, the last file name's getter)
CASES = {
    "PcapSave": (snapshot, lambda made, path, emulator: made.PcapSave(path),
                 "CaptureResultSnapshot_PcapSave", "PcapLastFileNameGet"),
    "PcapNanoSave": (snapshot, lambda made, path, emulator: made.PcapNanoSave(path),
                     "CaptureResultSnapshot_PcapNanoSave", "PcapLastFileNameGet"),
    "PacketDump.Start": (dump, dump_start, "PacketDump_Start", "FileNameGet"),
    "HttpBytesSave": (captured_http, lambda made, path, emulator: made.HttpBytesSave(path),
                      "CapturedHTTPData_HttpBytesSave", None),
}


@pytest.mark.parametrize("bad", ["cut\0.pcap", "\0", "cut.pcap\0"])
@pytest.mark.parametrize("case", sorted(CASES))
def test_a_nul_in_the_name_raises_value_error_and_changes_nothing(server, emulator, tmp_path, case, bad):
    make, save, function, last_name = CASES[case]
    made = make(server, emulator)
    good = str(tmp_path / "good")
    save(made, good, emulator)
    emulator.journal(clear=True)
    with pytest.raises(ValueError) as info:
        save(made, str(tmp_path / bad), emulator)
    assert str(info.value) == "in method '%s', argument 2: embedded null character" % function
    assert emulator.journal() == []
    assert os.listdir(str(tmp_path)) == ["good"]
    if last_name:
        assert getattr(made, last_name)() == good

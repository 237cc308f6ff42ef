"""The documentation texts and the argument type names of frame captures,
their results and frames, packet dumps, and the port, interface and server
functions that make and remove them: each text's facts (fragments, not
whole texts), the functions that carry none, the "added in" versions, and
the type each argument error names."""

import pytest

from doctables import check_text, check_argument_type, check_table_lists_every_function, type_row_ids

# (function, fragments its text holds, line breaks aside); None: the function
# carries no text.
TEXTS = [
    ("Capture_FileNameRemoteGet", None),
    ("Capture_Start", None),
    ("Capture_Stop", None),
    ("Capture_ResultGet", None),
    ("CaptureRawPacket_FilterSet", ["BPF filter of the capture",
                                    "does not reset counters triggered by the previous one", "'ip dst 1.1.1.2'"]),
    ("CaptureRawPacket_FilterGet", ["currently installed filter text"]),
    ("CaptureRawPacket_FileNameRemoteGet", None),
    ("CaptureRawPacket_Start", ["Starts capturing", "while already running raises nothing"]),
    ("CaptureRawPacket_Stop", ["Stops capturing", "while not running raises nothing"]),
    ("CaptureRawPacket_ResultGet", ["the capture's result"]),
    ("CaptureResultSnapshot_Clear", ["Clears the counters and deletes the captured frames."]),
    ("CaptureResultSnapshot_PacketCountGet", ["number of packets captured"]),
    ("CaptureResultSnapshot_ByteCountGet", ["number of bytes captured"]),
    ("CaptureResultSnapshot_ErrorCountGet", ["number of packets with an incorrect CRC"]),
    ("CaptureResultSnapshot_CaptureDurationGet", ["duration of the capture in nanoseconds"]),
    ("CaptureResultSnapshot_StateNameGet", ["'unknown', 'unavailable', 'inactive', 'active' (or 'invalid')"]),
    ("CaptureResultSnapshot_FramesGet", ["CapturedFrameList"]),
    ("CaptureResultSnapshot_FramesGetByIndex", ["frame at an index"]),
    ("CaptureResultSnapshot_PcapLastFileNameGet", ["file name of the last save"]),
    ("CaptureResultSnapshot_PcapSave", ["pcap file with microsecond time stamps"]),
    ("CaptureResultSnapshot_PcapNanoSave", ["pcap file with nanosecond time stamps"]),
    ("CaptureResultSnapshot_RefreshTimestampGet", ["refresh time stamp of the last frame download",
                                                   "nanoseconds"]),
    ("new_CapturedFrame", None),
    ("CapturedFrame_TimestampGet", ["time stamp of the frame in nanoseconds"]),
    ("CapturedFrame_LengthGet", ["packet length without CRC"]),
    ("CapturedFrame_BytesGet", ["bytes in hexadecimal"]),
    ("CapturedFrame_BufferGet", None),
    ("PacketDump_ServerGet", None),
    ("PacketDump_FilterGet", ["Returns the BPF filter."]),
    ("PacketDump_FilterSet", ["BPF filter so that only matching packets are captured", "'udp port 4096'"]),
    ("PacketDump_SnapshotLengthGet", ["Returns the maximum number of bytes that can be captured for each packet."]),
    ("PacketDump_SnapshotLengthSet", ["Configure the maximum number of bytes that can be captured for each packet.",
                                      "SnapshotLengthSet(100000)"]),
    ("PacketDump_FileNameGet", ["Returns file name of the target pcap file."]),
    ("PacketDump_FileSizeGet", ["Returns current size of the target pcap file."]),
    ("PacketDump_Start", ["Start capturing packets.", "where the pcap file is stored",
                          "an existing file is overwritten", "'packetDump.pcap'"]),
    ("PacketDump_Stop", ["Stop capturing packets."]),
    ("LoadweaverPort_RxCaptureBasicAdd", ["records nothing until it is started", "loads the server",
                                          "keep the filter strict", "CaptureRawPacket",
                                          "port.RxCaptureBasicAdd()"]),
    ("LoadweaverPort_RxCaptureBasicGet", ["CaptureRawPacketList", "port.RxCaptureBasicGet()"]),
    ("LoadweaverPort_RxCaptureBasicRemove", None),
    ("LoadweaverInterface_PacketDumpCreate", ["returns a PacketDump object", "interface.PacketDumpCreate()"]),
    ("LoadweaverInterface_PacketDumpDestroy", ["Destroys a PacketDump on this interface"]),
    ("LoadweaverServer_PacketDumpCreate", ["Creates a PacketDump object on the specified Loadweaver interface.",
                                           "all incoming and outgoing traffic", "UnknownLoadweaverInterface",
                                           "'trunk-1-1'"]),
    ("LoadweaverServer_PacketDumpDestroy", None),
]

# The functions above with an "added in" version; the others have none.
VERSIONS = {"LoadweaverPort_RxCaptureBasicAdd": "2.5.0", "LoadweaverPort_RxCaptureBasicGet": "2.5.0",
            "LoadweaverServer_PacketDumpCreate": "2.9.0"}

CLASSES = ("Capture_", "CaptureRawPacket_", "CaptureResultSnapshot_", "CapturedFrame_", "PacketDump_")


@pytest.mark.parametrize("function,fragments", TEXTS, ids=[t[0] for t in TEXTS])
def test_texts(raw, function, fragments):
    check_text(raw, function, fragments, VERSIONS.get(function))


def test_every_function_of_the_classes_is_in_the_table(raw):
    check_table_lists_every_function(raw, [f for f, _ in TEXTS], CLASSES, others=True)


@pytest.fixture
def objects(lw, server, port):
    capture = port.RxCaptureBasicAdd()
    return {"port": port, "capture": capture, "result": capture.ResultGet(),
            "interface": server.InterfaceGetByName("trunk-1-1"),
            "dump": server.InterfaceGetByName("trunk-1-1").PacketDumpCreate(), "buffer": lw.Buffer(b"ab")}


# (function, its arguments (names of the objects above or values), the number of
# the wrong one, the error, the type named)
TYPES = [
    ("CaptureRawPacket_FilterSet", ["capture", 5], 2, TypeError, "std::string const &"),
    ("CaptureRawPacket_FilterGet", ["dump"], 1, TypeError, "API::CaptureRawPacket const *"),
    ("Capture_Start", ["dump"], 1, TypeError, "API::Capture *"),
    ("CaptureResultSnapshot_FramesGetByIndex", ["result", -1], 2, OverflowError, "unsigned int"),
    ("CaptureResultSnapshot_FramesGetByIndex", ["result", "0"], 2, TypeError, "unsigned int"),
    ("CaptureResultSnapshot_PcapSave", ["result", b"x.pcap"], 2, TypeError, "std::string"),
    ("CaptureResultSnapshot_PcapNanoSave", ["result", 5], 2, TypeError, "std::string"),
    ("CaptureResultSnapshot_PacketCountGet", ["capture"], 1, TypeError, "API::CaptureResultSnapshot const *"),
    ("new_CapturedFrame", [5, 0, "buffer"], 1, TypeError, "API::AbstractObject &"),
    ("new_CapturedFrame", ["port", 2 ** 63, "buffer"], 2, OverflowError, "int64_t"),
    ("new_CapturedFrame", ["port", "5", "buffer"], 2, TypeError, "int64_t"),
    ("CapturedFrame_TimestampGet", ["capture"], 1, TypeError, "API::CapturedFrame const *"),
    ("PacketDump_SnapshotLengthSet", ["dump", 2 ** 31], 2, OverflowError, "int"),
    ("PacketDump_FilterSet", ["dump", None], 2, ValueError, "std::string const &"),
    ("PacketDump_Start", ["dump", 5], 2, TypeError, "std::string const &"),
    ("PacketDump_FileSizeGet", ["capture"], 1, TypeError, "API::PacketDump const *"),
    ("LoadweaverPort_RxCaptureBasicRemove", ["port", "dump"], 2, TypeError, "API::CaptureRawPacket &"),
    ("LoadweaverInterface_PacketDumpDestroy", ["interface", "capture"], 2, TypeError, "API::PacketDump &"),
]


@pytest.mark.parametrize("function,arguments,number,error,declared", TYPES, ids=type_row_ids(TYPES))
def test_argument_type_names(raw, objects, function, arguments, number, error, declared):
    check_argument_type(raw, objects, function, arguments, number, error, declared)

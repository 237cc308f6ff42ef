/* Documentation texts of frame captures, captured frames and packet dumps. */

LW_DOC(API::CaptureRawPacket::FilterSet, "Sets the BPF filter of the capture.

A new filter does not reset counters triggered by the previous one.

Parameters:
  filter: the BPF filter text

Example:
  capture.FilterSet('ip dst 1.1.1.2')
")
LW_DOC(API::CaptureRawPacket::FilterGet, "Returns the currently installed filter text.")
LW_DOC(API::CaptureRawPacket::Start, "Starts capturing.

Once the server has started the capture, the frames and counters of its
result are cleared. Calling it while already running raises nothing.
")
LW_DOC(API::CaptureRawPacket::Stop, "Stops capturing. Calling it while not running raises nothing.")
LW_DOC(API::CaptureRawPacket::ResultGet, "Returns the capture's result.

Returns:
  CaptureResultSnapshot: the same snapshot on every call
")
LW_DOC(API::CaptureResultSnapshot::Clear, "Clears the counters and deletes the captured frames.")
LW_DOC(API::CaptureResultSnapshot::PacketCountGet, "Returns the number of packets captured.")
LW_DOC(API::CaptureResultSnapshot::ByteCountGet, "Returns the number of bytes captured.")
LW_DOC(API::CaptureResultSnapshot::ErrorCountGet, "Returns the number of packets with an incorrect CRC.")
LW_DOC(API::CaptureResultSnapshot::CaptureDurationGet, "Returns the duration of the capture in nanoseconds.")
LW_DOC(API::CaptureResultSnapshot::StateNameGet, "Returns the state of the capture: 'unknown', 'unavailable', 'inactive', 'active' (or 'invalid').")
LW_DOC(API::CaptureResultSnapshot::FramesGet, "Returns the frames downloaded so far, in download order.

Returns:
  CapturedFrameList: a new list; the frames in it stay valid until the next Clear
")
LW_DOC(API::CaptureResultSnapshot::FramesGetByIndex, "Returns the downloaded frame at an index.

Raises:
  ConfigError: when the index is not below the number of frames held
")
LW_DOC(API::CaptureResultSnapshot::PcapLastFileNameGet, "Returns the file name of the last save.")
LW_DOC(API::CaptureResultSnapshot::PcapSave, "Saves the frames held as a pcap file with microsecond time stamps.

Raises:
  ValueError: for a name holding a NUL character
  ConfigError: when the file cannot be created
  TechnicalError: when it cannot be written completely
")
LW_DOC(API::CaptureResultSnapshot::PcapNanoSave, "Saves the frames held as a pcap file with nanosecond time stamps.

Raises:
  ValueError: for a name holding a NUL character
  ConfigError: when the file cannot be created
  TechnicalError: when it cannot be written completely
")
LW_DOC(API::CaptureResultSnapshot::RefreshTimestampGet, "Returns the refresh time stamp of the last frame download, in nanoseconds.")
LW_DOC(API::CapturedFrame::TimestampGet, "Returns the time stamp of the frame in nanoseconds.")
LW_DOC(API::CapturedFrame::LengthGet, "Returns the packet length without CRC.")
LW_DOC(API::CapturedFrame::BytesGet, "Returns the frame's bytes in hexadecimal.")
LW_DOC(API::PacketDump::FilterGet, "Returns the BPF filter.")
LW_DOC(API::PacketDump::FilterSet, "Sets a BPF filter so that only matching packets are captured.

Example:
  dump.FilterSet('udp port 4096')
")
LW_DOC(API::PacketDump::SnapshotLengthGet, "Returns the maximum number of bytes that can be captured for each packet.")
LW_DOC(API::PacketDump::SnapshotLengthSet, "Configure the maximum number of bytes that can be captured for each packet.

Example:
  dump.SnapshotLengthSet(100000)
")
LW_DOC(API::PacketDump::FileNameGet, "Returns file name of the target pcap file.")
LW_DOC(API::PacketDump::FileSizeGet, "Returns current size of the target pcap file.")
LW_DOC(API::PacketDump::Start, "Start capturing packets.

Parameters:
  fileName: where the pcap file is stored; an existing file is overwritten

Raises:
  ValueError: for a name holding a NUL character
  ConfigError: when the file cannot be opened

Example:
  dump.Start('packetDump.pcap')
")
LW_DOC(API::PacketDump::Stop, "Stop capturing packets.")

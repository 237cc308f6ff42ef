/* Documentation texts of a Roamlet's stream and frame. */

LW_DOC(API::StreamMobile::NumberOfFramesGet, "Returns the number of frames that will be transmitted by a stream.
")
LW_DOC(API::StreamMobile::NumberOfFramesSet, "Sets the number of frames sent by a stream.
")
LW_DOC(API::StreamMobile::InterFrameGapGet, "Returns the inter-frame gap for the stream.

Returns:
  the gap in nanoseconds
")
LW_DOC(API::StreamMobile::InterFrameGapSet, "Sets the inter-frame gap for the stream.

Args:
  the gap in nanoseconds
")
LW_DOC(API::StreamMobile::InitialTimeToWaitGet, "Returns the time to wait before the first frame will be sent.

Returns:
  the wait in nanoseconds
")
LW_DOC(API::StreamMobile::InitialTimeToWaitSet, "Sets a delay before sending the first frame.

Args:
  the wait in nanoseconds
")
LW_DOC(API::StreamMobile::ResultClear, "Clears the results.
")
LW_DOC(API::StreamMobile::ResultGet, "Returns the current result counters.
")
LW_DOC(API::StreamMobile::ResultHistoryGet, "Returns the current History counters.
")
LW_DOC(API::StreamMobile::FrameAdd, "Adds a frame to the stream.
")
LW_DOC(API::StreamMobile::FrameGet, "Returns list of frames on this stream.
")
LW_DOC(API::StreamMobile::SourcePortSet, "Sets the source port in the UDP header of the frames that will be transmitted.

Range: 1-65535.
")
LW_DOC(API::StreamMobile::SourcePortGet, "Returns the source port in the UDP header of the frames that will be
transmitted.
")
LW_DOC(API::StreamMobile::DestinationAddressSet, "Sets the destination address in the IP header of the frames that will be
transmitted: an IPv4 or IPv6 address.
")
LW_DOC(API::StreamMobile::DestinationAddressGet, "Returns the destination address in the IP header of the frames that will be
transmitted.
")
LW_DOC(API::StreamMobile::DestinationPortSet, "Sets the destination port in the UDP header of the frames that will be
transmitted.

Range: 1-65535.
")
LW_DOC(API::StreamMobile::DestinationPortGet, "Returns the destination port in the UDP header of the frames that will be
transmitted.
")
LW_DOC(API::StreamMobile::TypeOfServiceGet, "Returns the type-of-service field (or TOS bits) in the IP header of the frames
that will be transmitted.
")
LW_DOC(API::StreamMobile::TypeOfServiceSet, "Sets the type-of-service field (or TOS bits) in the IP header of the frames
that will be transmitted.
")

LW_DOC(API::FrameMobile::FrameTagTimeGet, "Returns the FrameTagTx object related to the timestamp injection for this frame.

The tag needs extra resources on the device: use it with care.

Added in version 2.6.0.
")
LW_DOC(API::FrameMobile::PayloadSet, "A method which sets the payload of a frame.

Accepted forms:
  \"0x01 0x02 0x03 0x04 0x05 ...\"
  \"0001020304050607\"
  \"00 01 02 03 04 05 ...\"
")
LW_DOC(API::FrameMobile::PayloadGet, "A method which returns the payload of a frame.

Returns:
  the UDP payload in hexadecimal, all bytes in one text
")
LW_DOC(API::FrameMobile::ResultClear, "Clears the transmit counters.
")
LW_DOC(API::FrameMobile::ResultGet, "Returns the transmit counters.
")
LW_DOC(API::FrameMobile::ResultHistoryGet, "Returns the current transmit history counters.
")

/* Documentation texts of a stream's frame. StreamGet, the Set and Is forms
 * of the automatic checksum and length switches, ModifierSizeGet and the
 * modifiers' Destroy functions carry none; ResultHistoryGet an empty one. */

LW_DOC(API::Frame::BytesSet, "Sets the content as hexadecimal text.

Forms such as '0x01 0x02 0x03 0x04 0x05 ...', '0001020304050607' or
'00 01 02 03 04 05 ...' are accepted. The content is the Ethernet frame
without its four CRC bytes. May be called while the stream transmits and
takes effect at once. At least 60 and at most 8192 bytes.

Parameters:
  bytes: the content as hexadecimal text

Raises:
  ConfigError: non-hexadecimal characters, an odd length, or a frame too
    small or too big

Example:
  frame.BytesSet('ff ff ff ff ff ff 00 1b c5 0a 10 00 08 00' + ' 00' * 46)
")
LW_DOC(API::Frame::BytesGet, "Returns the content as hexadecimal text: two lower-case digits per byte, no separators.

The content is without frame check sequence; what is sent can differ when
size modifiers apply.

Returns:
  str: the content
")
LW_DOC(API::Frame::FrameTagTimeGet, "Returns the transmit tag that configures time-stamp insertion.

Made on the first call, which asks the server to start it disabled; later
calls return the same tag. Costly on older servers.

Added in version 1.8.18.

Returns:
  FrameTagTx: the frame's time-stamp tag

Example:
  tag = frame.FrameTagTimeGet()
  tag.Enable(True)
")
LW_DOC(API::Frame::FrameTagSequenceGet, "Returns the transmit tag that configures sequence-number insertion.

Made on the first call, which asks the server to start it disabled; later
calls return the same tag. Costly on older servers.

Added in version 1.8.18.

Returns:
  FrameTagTx: the frame's sequence-number tag

Example:
  tag = frame.FrameTagSequenceGet()
  tag.Enable(True)
")
LW_DOC(API::Frame::L3AutoChecksumEnable, "The server recalculates the layer 3 header checksum (IPv4 only) just before sending.

Default disabled.

Parameters:
  enable: True or False
")
LW_DOC(API::Frame::L3AutoLengthEnable, "The server recalculates the layer 3 length field.

Default disabled.

Parameters:
  enable: True or False
")
LW_DOC(API::Frame::L4AutoChecksumEnable, "The server recalculates the layer 4 (UDP or TCP) checksum.

Default disabled.

Parameters:
  enable: True or False
")
LW_DOC(API::Frame::L4AutoLengthEnable, "The server recalculates the layer 4 length field.

Default disabled.

Parameters:
  enable: True or False
")
LW_DOC(API::Frame::L3AutoChecksumGet, "The current setting; default disabled.

Returns:
  bool: whether the layer 3 checksum is recalculated
")
LW_DOC(API::Frame::L3AutoLengthGet, "The current setting; default disabled.

Returns:
  bool: whether the layer 3 length is recalculated
")
LW_DOC(API::Frame::L4AutoChecksumGet, "The current setting; default disabled.

Returns:
  bool: whether the layer 4 checksum is recalculated
")
LW_DOC(API::Frame::L4AutoLengthGet, "The current setting; default disabled.

Returns:
  bool: whether the layer 4 length is recalculated
")
LW_DOC(API::Frame::ResultClear, "Sets the frame's transmit counters to zero.

Added in version 2.1.0.
")
LW_DOC(API::Frame::ResultGet, "Returns the current transmit counters.

Returns:
  FrameResultSnapshot: the frame's snapshot, made and read on the first call
")
LW_DOC(API::Frame::ResultHistoryGet, "")

/* ---- Modifiers ---- */

LW_DOC(API::Frame::ModifierFieldIncrementalAdd, "Adds an incremental field modifier.

A frame takes one field modifier of either kind.

Added in version 2.5.0.

Returns:
  FrameFieldModifierIncremental: the new modifier

Raises:
  UnsupportedFeature: the server has no field modifiers
")
LW_DOC(API::Frame::ModifierFieldIncrementalGet, "Returns the active incremental field modifiers.

Added in version 2.5.0.

Returns:
  FrameModifierFieldIncrementalList: the modifier, or an empty list
")
LW_DOC(API::Frame::ModifierFieldRandomAdd, "Adds a random field modifier.

A frame takes one field modifier of either kind.

Added in version 2.5.0.

Returns:
  FrameFieldModifierRandom: the new modifier

Raises:
  UnsupportedFeature: the server has no field modifiers
")
LW_DOC(API::Frame::ModifierFieldRandomGet, "Returns the active random field modifiers.

Added in version 2.5.0.

Returns:
  FrameModifierFieldRandomList: the modifier, or an empty list
")
LW_DOC(API::Frame::ModifierSizeGrowingSet, "Sets a growing size modifier.

It replaces the frame's size modifier of either kind.

Added in version 2.5.0.

Returns:
  FrameSizeModifierGrowing: the new modifier
")
LW_DOC(API::Frame::ModifierSizeRandomSet, "Sets a random size modifier.

It replaces the frame's size modifier of either kind.

Added in version 2.5.0.

Returns:
  FrameSizeModifierRandom: the new modifier
")
LW_DOC(API::Frame::ModifierSizeGrowingGet, "Returns the active growing size modifier.

Added in version 2.5.0.

Returns:
  FrameSizeModifierGrowing: the modifier, or None
")
LW_DOC(API::Frame::ModifierSizeRandomGet, "Returns the active random size modifier.

Added in version 2.5.0.

Returns:
  FrameSizeModifierRandom: the modifier, or None
")

/* Documentation texts of the VLAN tag (the port's VLAN family operations are
 * with the port's texts). */

LW_DOC(API::VLANTag::IDGet, "Returns the 12-bit VLAN identifier (VID) of the tag.

The values 0x000 and 0xFFF are reserved. The default is 0. Read from the
server once, then answered locally.

Returns:
  int: the VLAN identifier

Example:
  vid = tag.IDGet()
")
LW_DOC(API::VLANTag::IDSet, "Sets the 12-bit VLAN identifier (VID) of the tag.

The values 0x000 and 0xFFF are reserved. The value is sent as given; the
server judges it.

Parameters:
  id: the VLAN identifier, e.g. 107

Example:
  tag.IDSet(107)
")
LW_DOC(API::VLANTag::PriorityGet, "Returns the 3-bit IEEE 802.1p priority (PCP) of the tag.

From 0 (best effort) to 7 (highest); 1 is the lowest. The default is 0.

Returns:
  int: the priority

Example:
  priority = tag.PriorityGet()
")
LW_DOC(API::VLANTag::PrioritySet, "Sets the IEEE 802.1p priority (PCP) of the tag.

Parameters:
  priority: a number from 0 to 7

Example:
  tag.PrioritySet(5)
")
LW_DOC(API::VLANTag::DropEligibleGet, "Returns the 1-bit drop-eligible indicator (DEI, formerly CFI) of the tag.

The default is disabled.

Returns:
  bool: True when frames of this tag may be dropped first under congestion

Example:
  eligible = tag.DropEligibleGet()
")
LW_DOC(API::VLANTag::DropEligibleSet, "Enables or disables the drop-eligible indicator (DEI, formerly CFI) of the tag.

Parameters:
  enable: True to enable, False to disable (only a bool is accepted)

Example:
  tag.DropEligibleSet(True)
")
LW_DOC(API::VLANTag::ProtocolIDGet, "Returns the 16-bit tag protocol identifier (TPID) of the tag.

A single tag carries 0x8100 (C-TAG). With stacked tags the innermost one,
closest to the payload, carries 0x8100 and every other one 0x88a8 (S-TAG).

Returns:
  int: the tag protocol identifier

Example:
  tpid = tag.ProtocolIDGet()
")

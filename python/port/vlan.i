/* A port's VLAN tags. Python never creates or deletes one: the port's VLAN
 * family (Layer25VlanAdd, Layer25VlanGet) hands them out borrowed, and a
 * removed tag's handle raises ReferenceError. */

#ifndef LW_PORT_VLAN_I
#define LW_PORT_VLAN_I

%{
#include "api/port/VLANTag.h"
%}

%include "docs/port/vlan_docs.i"

LW_API_CLASS(VLANTag)

%include "api/port/VLANTag.h"

#endif

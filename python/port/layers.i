/* A port's layer configurations: the three bases and the Ethernet II layer 2.
 * Python never creates or deletes one; the port's slot operations hand them
 * out borrowed, and the base functions reach the derived objects. */

#ifndef LW_PORT_LAYERS_I
#define LW_PORT_LAYERS_I

%{
#include "api/port/EthernetConfiguration.h"
#include "api/port/Layer25Configuration.h"
#include "api/port/Layer2Configuration.h"
#include "api/port/Layer3Configuration.h"
%}

%include "docs/port/layers_docs.i"

LW_API_CLASS(Layer2Configuration)
LW_API_CLASS(Layer25Configuration)
LW_API_CLASS(Layer3Configuration)
LW_API_CLASS(EthernetConfiguration)

/* The const forms return the same port. */
%ignore API::Layer25Configuration::PortGet() const;
%ignore API::Layer3Configuration::PortGet() const;

%include "api/port/Layer2Configuration.h"
%include "api/port/Layer25Configuration.h"
%include "api/port/Layer3Configuration.h"
%include "api/port/EthernetConfiguration.h"

#endif

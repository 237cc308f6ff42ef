/* Documentation texts of the capability's and the capability value's
 * functions. */

LW_DOC(API::Capability::NameGet, "Returns a human-readable name of the capability.

Returns:
  str

Example:
  print(capability.NameGet())
")
LW_DOC(API::Capability::CapabilityDescriptionGet, "Returns a human-readable description of the capability.

Returns:
  str

Example:
  print(capability.CapabilityDescriptionGet())
")
LW_DOC(API::Capability::VersionAddedGet, "Returns the version of the Loadweaver server or Rendora since which the capability exists.

Returns:
  str

Example:
  print(capability.VersionAddedGet())
")
LW_DOC(API::Capability::ValueGet, "Returns a CapabilityValue object.

Returns:
  CapabilityValue

Example:
  value = capability.ValueGet()
")

%define LW_CAPABILITY_VALUE_EXAMPLE
"Example:
  value = capability.ValueGet()
  if value.TypeGet() == 0:
      print(value.BooleanGet())
  elif value.TypeGet() == 1:
      print(value.IntegerGet())
  else:
      print(value.StringGet())
"
%enddef
LW_DOC(API::CapabilityValue::TypeGet, "Returns the type of value.

Returns:
  int: 0 (CapabilityValue_Type_BOOLEAN), 1 (CapabilityValue_Type_INTEGER)
  or 2 (CapabilityValue_Type_STRING)

" LW_CAPABILITY_VALUE_EXAMPLE)
LW_DOC(API::CapabilityValue::BooleanGet, "Returns the value as a boolean.

Returns:
  bool

" LW_CAPABILITY_VALUE_EXAMPLE)
LW_DOC(API::CapabilityValue::IntegerGet, "Returns the value as an integer.

Returns:
  long

" LW_CAPABILITY_VALUE_EXAMPLE)
LW_DOC(API::CapabilityValue::StringGet, "Returns the value as a string.

Returns:
  str

" LW_CAPABILITY_VALUE_EXAMPLE)

/* Documentation texts of the root object's functions. */

LW_DOC(API::Loadweaver::InstanceGet, "Returns the Loadweaver singleton.

The instance is created on the first call and returned by every call after it.

Example:
  lw = Loadweaver.InstanceGet()
")
LW_DOC(API::Loadweaver::APIVersionGet, "Returns the version of this API as text.

Added in version 2.6.0.

Example:
  print(LW().APIVersionGet())
")

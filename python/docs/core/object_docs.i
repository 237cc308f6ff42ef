/* Documentation texts of the object base's functions. */

LW_DOC(API::AbstractObject::Refresh, "Retrieves the latest data from the server for this object.")
LW_DOC(API::AbstractObject::ParentGet, "Returns the parent object.")
LW_DOC(API::AbstractObject::DescriptionGet, "Gets a textual description for the current object")

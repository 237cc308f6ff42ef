/* Documentation texts of the value types' functions. */

LW_DOC(API::DataRate::toString, "Returns the bytes per second in a readable string format")
LW_DOC(API::DataRate::ByteRateGet, "Returns the bytes per second")
LW_DOC(API::DataRate::BitRateGet, "Returns the bits per second")
LW_DOC(API::DataRate::KbpsGet, "Returns the kilobits per second")
LW_DOC(API::DataRate::MbpsGet, "Returns the megabits per second")
LW_DOC(API::DataRate::GbpsGet, "Returns the gigabits per second")
LW_DOC(API::DataRate::bitrate, "Deprecated: use BitRateGet. Returns the bits per second")
LW_DOC(API::DataRate::byterate, "Deprecated: use ByteRateGet. Returns the bytes per second")

LW_DOC(API::DataSize::BytesGet, "Returns the size in bytes")
LW_DOC(API::DataSize::KibiBytesGet, "Returns the size in kibibytes")
LW_DOC(API::DataSize::MebiBytesGet, "Returns the size in mebibytes")
LW_DOC(API::DataSize::GibiBytesGet, "Returns the size in gibibytes")
LW_DOC(API::DataSize::toString, "A human readable format of the size")

#pragma once
// The mobile-device enumerations as the relay sends them, and back: one
// table per enumeration (DeviceEnums.cpp), so the API's numbering (Starting
// 3, Running 4; Android 0, iOS 1) never depends on the wire's.
//
// Stateless; any thread.
#include "api/roamlet/DeviceOsType.h"
#include "api/roamlet/DeviceStatus.h"
#include "api/roamlet/LogLevel.h"
#include "api/roamlet/NetworkInterfaceType.h"
#include "communication/MobileDeviceTypes.h"

namespace API {
namespace Detail {

// Each raises InvalidEnumException of the wire enumeration for a value
// outside its table.
DeviceStatus StatusFromWire(Quandrel::Communication::MobileDevice::DeviceState state);
LogLevel LogLevelFromWire(Quandrel::Communication::MobileDevice::LogLevel level);
DeviceOsType OsTypeFromWire(Quandrel::Communication::MobileDevice::OsType type);
// An unknown level travels as Debug, without an error.
Quandrel::Communication::MobileDevice::LogLevel LogLevelToWire(LogLevel level);
// 100 Loopback, 200 Ethernet, 300 WiFi, anything else Unknown.
NetworkInterfaceType InterfaceTypeFromWire(int type);

}  // namespace Detail
}  // namespace API

// What the sign-in forms say about the device.
#pragma once

#include "platform/Device.h"
#include "wire/Form.h"

namespace marvolt {

/// The server knows no other, whatever the app runs on.
inline constexpr auto platformName = "Android";

inline Form withDeviceFacts(Form form, const DeviceFacts& device) {
    return form.add("deviceName", device.name)
        .add("deviceModel", device.model)
        .add("os", device.operatingSystem)
        .add("processorType", device.processorType)
        .add("systemMemorySize", QString::number(device.memoryMegabytes));
}

} // namespace marvolt

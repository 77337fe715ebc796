// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "api/api_client.h"

#include <QString>

class PreferenceStore;

// What the account service is told about this computer: a stable identifier and a readable
// name on every request, and the platform's name when a session is opened.
class DeviceHeaders
{
public:
    // "Windows", "Linux" or "macOS".
    [[nodiscard]] static QString platformName();
    // "Windows PC", "Linux PC" or "Mac".
    [[nodiscard]] static QString deviceName();
    // A random identifier made on the first call and kept in `prefs` from then on.
    [[nodiscard]] static QString deviceId(PreferenceStore &prefs);
    // "X-Kovani-Device" and "X-Kovani-Device-Name" (percent-encoded) for every request.
    [[nodiscard]] static ApiClient::Headers headers(PreferenceStore &prefs);
    // The client's provider over `prefs`, which must outlive the client.
    [[nodiscard]] static ApiClient::HeaderProvider provider(PreferenceStore &prefs);

    static constexpr QLatin1StringView kDeviceIdKey{"kovani.deviceId"};
};

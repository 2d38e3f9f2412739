// What differs between installations. The options give the addresses; a JSON file can give everything.
#pragma once

#include "wire/Json.h"

namespace marvolt {

struct Settings {
    QString apiUrl = "http://127.0.0.1:8750/api/";
    /// Empty: on the host of `apiUrl`, like the next one.
    QString socketUrl;
    QString roomsUrl;
    /// What the latency meter fetches. Empty: `apiUrl`.
    QString latencyProbeUrl;
    /// The MP4 of the help page. Empty: the one on the host of `apiUrl`.
    QString tutorialVideoUrl;

    /// Adds `sessionData` to the lobby's forms, and lifts the maintenance lock and the playing hours.
    bool developerMode = false;
    QString sessionData = QString(96, '0');
    QString appIdentifier = "com.kardel.marvolt";
    /// The version that the system reports for the installed app, a decimal number.
    QString appVersionName = "28";

    QString websiteUrl = "https://marvolt.example/";
    QString storeUrl = "https://store.marvolt.example/";
    /// Until the server names one.
    QString supportEmail = "support@marvolt.example";
    QString attributionDevKey;
    QString attributionAppId;
    QString pushAppId = "00000000-0000-0000-0000-000000000000";

    // For the partner sign-in and the package download, which no screen opens.
    QString partnerUrl = "https://partner.example/";
    QString partnerClientId = "41";
    QString partnerRedirectUrl = "partner://marvolt/signed-in";
    QString packageUrl = "https://download.marvolt.example/marvolt.apk";
    /// SHA-256, in hexadecimal.
    QString packageDigest;

    /// What the stand-in payment gateway signs its notices to the backend with: the backend's `gateway.key`.
    /// Empty: the checkout sheet can take no payment.
    QString gatewayKey;

    /// Mixed into the tag of every enciphered preference. Changing it makes the stored ones unreadable.
    QString integrityText = defaultIntegrityText();

    /// Takes the members of a settings file. Gives the complaint about the first bad one, or nothing.
    std::optional<QString> apply(const Json& file);
    /// Fills in the addresses that were left empty. Gives the complaint about the first bad one, or nothing.
    std::optional<QString> completeAddresses();

    static QString defaultIntegrityText();
};

} // namespace marvolt

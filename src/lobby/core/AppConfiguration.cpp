/*
 * Reads the server's configuration reply in one pass, so a conversion that raises leaves the
 * caller with no partial configuration. Members that may be absent go through a helper that looks
 * for the key first.
 */
#include "lobby/core/AppConfiguration.h"

namespace marvolt {

AppConfiguration AppConfiguration::read(const Json& data) {
    // An absent key gives an empty value, but a key that is present with the wrong kind still
    // raises.
    const auto optional = [&]<class T>(const char* key, T (Json::*take)() const) {
        return data.has(key) ? std::optional((data[key].*take)()) : std::nullopt;
    };
    const auto flag = [&](const char* key) { return optional(key, &Json::asBoolean); };
    const auto text = [&](const char* key) { return optional(key, &Json::asText); };

    // Some empty values get a default here, and others stay empty so that the reader can tell
    // "absent" from "off". Maintenance needs exactly "Y": an absent member or "N" both give false.
    return {.currentBuild = data["value"].asInteger(),
            .jsonLink = text("json_config").value_or(""),
            .apkLink = text("apk_link").value_or(""),
            .inAppUpdate = data["inappupdate"].asBoolean(),
            .upiAvailable = flag("upi_available"),
            .bankAvailable = flag("bank_available"),
            .walletButton = flag("isWalletButton"),
            .bankButton = flag("isBankButton"),
            .upiButton = flag("isUPIButton"),
            .snakesAvailable = data["snl"]["status"].boolean(),
            .snakesNote = data["snl"]["note"].textOr(),
            .supportAvailable = data["support"]["status"].boolean(),
            .supportLink = data["support"]["link"].textOr(),
            .underMaintenance = text("undermaintenance") == "Y",
            .maintenanceNote = text("note"),
            .messengerNumber = text("whatsapp_no"),
            .contactEmail = text("contact_email"),
            .isStoreBuild = flag("isPlaystoreBuild").value_or(false),
            .storeVersionCode = optional("version_code", &Json::asNumber)};
}

} // namespace marvolt

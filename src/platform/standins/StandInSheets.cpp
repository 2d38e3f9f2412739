/*
 * Journals each request to share or to update, then puts it on the sheet in a coroutine of its
 * own. Only the answers Copy and Download lead to a step on the device.
 */
#include "platform/standins/StandInSheets.h"

#include "platform/Network.h"

namespace marvolt {

void StandInShareSheet::share(const Content& content) {
    // A null picture is recorded as an empty name, and of any other the name alone.
    journal.write("share", {{"title", content.title},
                            {"subject", content.subject},
                            {"text", content.text},
                            {"picture", content.picture.isNull() ? QString() : content.pictureName}});
    start(offer(content));
}

Routine StandInShareSheet::offer(Content content) {
    const QString choice = co_await sheet_.ask(
        {content.title, "A stand-in for the phone's share sheet.", content.text, {"Copy", "Close"}});
    if (choice == "Copy") device_.copyToClipboard(content.text);
}

void StandInUpdater::checkInAppUpdate(const QString& apkLink, const QString& jsonLink) {
    journal.write("checkInAppUpdate", {{"apkLink", apkLink}, {"jsonLink", jsonLink}});
    start(offer(QUrl(apkLink)));
}

Routine StandInUpdater::offer(QUrl download) {
    SystemSheet::Question question{"Update Marvolt",
                                   "A stand-in: nothing is installed from here.",
                                   "The server names no download yet.",
                                   {"Close"}};
    // Download goes in front of Close, and only for a web address; any other link leaves the note
    // above and Close alone.
    if (isWebAddress(download)) {
        question.body = "The new version is at " + download.toDisplayString();
        question.choices.prepend("Download");
    }
    if (co_await sheet_.ask(question) == "Download") device_.openAddress(download);
}

} // namespace marvolt

/*
 * Fetches a package, saves it in the data folder, pauses, and asks Android to view it, which
 * brings up the system's installer. One routine drives all of this, and its progress and its
 * failures alike end up in TextDebug. installApp reads the saved file back from disk, so the
 * digest is taken from what was stored and not from the reply in memory.
 */
#include "lobby/unreached/AutoDownLoadScript.h"

#include "engine/Files.h"
#include "shell/App.h"

#include <QCryptographicHash>

namespace marvolt {
namespace {

// The product is 268,435,456, which fits the int in which it is computed. With 2048 as the first
// factor it would overflow before the conversion to qint64.
constexpr qint64 largestPackage = 256 * 1024 * 1024;
constexpr auto userAgent = "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
                           "Chrome/55.0.2883.87 Safari/537.36";

} // namespace

AutoDownLoadScript::AutoDownLoadScript(App& app) : Behaviour(app.clock), app_(app) {}

Routine AutoDownLoadScript::downLoadFromServer() {
    const QDir folder(app_.platform.dataDir.filePath("data"));
    const QString path = folder.filePath("tessavane.apk");

    const auto showProgress = [this](double progress) {
        TextDebug.setText("Start: " + QString::number(progress));
    };
    showProgress(0);
    const HttpResponse response = co_await app_.platform.network.send({.url = QUrl(app_.settings.packageUrl),
                                                                       .headers = {{"user-agent", userAgent}},
                                                                       .sizeLimit = largestPackage,
                                                                       .onProgress = showProgress});
    if (!response.ok()) {
        fail(response.errorText());
        co_return;
    }
    TextDebug.setText("Done downloading. Size: " + QString::number(response.body.size()));

    // A folder that cannot be made does not end the routine; the write below is still tried, and
    // its failure does.
    if (!folder.exists() && makeFolder(folder.path())) TextDebug.setText("Created Dir");
    if (!replaceFile(path, response.body)) co_return TextDebug.setText("Error Saving Data");
    TextDebug.setText("Saved Data");

    co_await seconds(10.5);
    installApp(path);
}

bool AutoDownLoadScript::installApp(const QString& apkPath) {
    TextDebug.setText("Installing App");
    const auto package = readFile(apkPath);
    if (!package) return fail("The package cannot be read");
    // toHex gives lower-case digits, so the digest in the settings is lowered as well and may be
    // written in either case.
    if (QCryptographicHash::hash(*package, QCryptographicHash::Sha256).toHex() !=
        app_.settings.packageDigest.toLower())
        return fail("The package is not the expected one");

    const QString authority = app_.settings.appIdentifier + ".fileprovider";
    // For the download above the path after the authority is data/tessavane.apk. The installer is
    // another app, so it can open this content address only with the read permission that the
    // second flag grants.
    const auto failure = app_.platform.device.launch(
        {.action = "ACTION_VIEW",
         .data = QUrl("content://" + authority + '/' + app_.platform.dataDir.relativeFilePath(apkPath)),
         .type = "application/vnd.android.package-archive",
         .flags = {"FLAG_ACTIVITY_NEW_TASK", "FLAG_GRANT_READ_URI_PERMISSION"}});
    if (failure) return fail(*failure);
    TextDebug.setText("Success");
    return true;
}

// Returns false so that installApp can report and leave in one statement.
bool AutoDownLoadScript::fail(const QString& failure) {
    TextDebug.setText("Error: " + failure);
    return false;
}

} // namespace marvolt

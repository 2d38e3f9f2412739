/*
 * Acts out a login whose lasting state is two files beside the journal: an empty session file,
 * there while somebody is logged in, and the lasting id that serves as access token. logIn and
 * share first ask for consent on the sheet; get and post need the session and answer with made-up
 * data.
 */
#include "platform/standins/StandInSocialLogin.h"

#include "engine/Files.h"
#include "platform/Pictures.h"

#include <QCryptographicHash>

namespace marvolt {
namespace {

constexpr auto firstName = "Sam";
constexpr auto lastName = "Sample";
constexpr auto notLoggedIn = "Nobody is logged in.";

QString fullName() {
    return QString("%1 %2").arg(firstName, lastName);
}

} // namespace

void StandInSocialLogin::initialise(const std::function<void()>& onDone) {
    initialised_ = true;
    // Called before initialise returns, with isInitialised() already true.
    onDone();
}

bool StandInSocialLogin::isLoggedIn() const {
    return QFile::exists(journal.file("session"));
}

Task<SocialResult> StandInSocialLogin::logIn(QStringList permissions) {
    const QString question =
        QString("Continue as %1? Marvolt will get your name and picture.").arg(fullName());
    if (!co_await consents("Facebook login", question)) co_return {.cancelled = true};

    // The file's being there is the whole login, so it lasts over a restart. Nothing is written
    // before consent.
    replaceFile(journal.file("session"), {});
    journal.write("logIn", {{"permissions", Json::arrayOf(permissions)}});
    // The same token after each logout and login, as logOut leaves the id file alone, so the user
    // id stays the same too.
    const QString token = journal.lastingId();
    const QString id = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    co_return {.data = Json::object({{"permissions", permissions.join(',')},
                                     {"access_token", token},
                                     {"user_id", id},
                                     {"granted_permissions", Json::arrayOf(permissions)},
                                     {"declined_permissions", Json::array()}})};
}

void StandInSocialLogin::logOut() {
    QFile::remove(journal.file("session"));
    journal.write("logOut");
}

Task<SocialResult> StandInSocialLogin::get(QString query) {
    if (!isLoggedIn()) co_return {.error = notLoggedIn};
    // Tested from the top: a query that names both gets the picture, and one that names neither
    // gets the user's name.
    if (query.contains("/picture")) co_return {.picture = renderArt("platform/social-profile", 128)};
    if (query.contains("/friends")) co_return {.data = Json::object({{"data", Json::array()}})};
    co_return {.data =
                   Json::object({{"name", fullName()}, {"first_name", firstName}, {"last_name", lastName}})};
}

Task<SocialResult> StandInSocialLogin::post(QString path, Form form) {
    if (!isLoggedIn()) co_return {.error = notLoggedIn};
    journal.write("post", {{"path", path}, {"form", QString::fromUtf8(form.encode().body)}});
    co_return {.data = Json::object({{"success", true}})};
}

Task<SocialResult> StandInSocialLogin::share(FeedPost post) {
    if (!co_await consents(post.name, post.description + '\n' + post.link)) co_return {.cancelled = true};
    journal.write("share", {{"link", post.link}, {"name", post.name}, {"caption", post.caption}});
    co_return {};
}

Task<bool> StandInSocialLogin::consents(QString title, QString question) {
    // Raised false before the question and true after it whatever the answer, so logIn and share
    // go on only after the second signal.
    gameShown.raise(false);
    const QString choice = co_await sheet_.ask(
        {title, "A stand-in: nothing is sent to Facebook.", question, {"Accept", "Cancel"}});
    gameShown.raise(true);
    co_return choice == "Accept";
}

} // namespace marvolt

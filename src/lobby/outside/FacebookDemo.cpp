/*
 * Runs each request to the network as a routine and passes the answer on as an event, a log line
 * or a change of the public fields. FBTest listens to those events, logs each result and fills its
 * panel after a login. The picture takes a longer way than the name: the manager's event brings it
 * to FBTest, which hands it to DisplayUserPic, and showUser waits for the result.
 */
#include "lobby/outside/FacebookDemo.h"

#include "shell/App.h"
#include "shell/util/ExtensionMethods_Ludo.h"

namespace marvolt {

FacebookDemo::FacebookDemo(App& app) : Owner(app.clock), app_(app), sdk_(app.platform.social) {}

Routine FacebookDemo::share() {
    // Nothing is put between the two parts, so websiteUrl has to end in a slash.
    const QString picture = app_.settings.websiteUrl + "share.png";
    onComplateFBShare.raise(
        co_await sdk_.share({AppLinkURL, "Quindle", "Caption", "Check This Game", picture}));
}

Routine FacebookDemo::readFriends() {
    const SocialResult result = co_await sdk_.get("me/friends?fields=first_name,last_name,id&limit=100");
    // A reply without a list leaves the ScoreList of the previous call in place.
    if (!result.data["data"].isArray()) co_return;
    ScoreList = result.data["data"].items();
    app_.log.write(QString("%1 friends").arg(ScoreList.size()));
    for (const Json& entry : ScoreList)
        app_.log.write(entry["first_name"].textOr() + ' ' + entry["last_name"].textOr());
}

Routine FacebookDemo::postScore(int score) {
    onSubmitedScore.raise(co_await sdk_.post("me/scores", {{"score", QString::number(score)}}));
}

// The query is taken by value because the routine outlives its caller: the string that
// GetPhotoOf_friend builds is gone before the reply comes.
Routine FacebookDemo::logReplyTo(QString query) {
    const SocialResult result = co_await sdk_.get(query);
    app_.log.writeReply(query + ": ", result.data.compact());
}

void FacebookDemo::GetPhotoOf_friend(const QString& id) {
    start(logReplyTo(id + "/picture?type=square&height=128&width=128"));
}

void FacebookDemo::DisplayUserPic(const SocialResult& result) {
    // A null picture must not replace a good one, and showUser takes a non-null UserPic as its
    // sign to go on.
    if (result.picture.isNull()) return;
    app_.service<FaceBookManager>().ProfilePic = ExtensionMethods_Ludo::RoundCrop(result.picture);
    UserPic = result.picture.scaled(128, 128);
}

void FacebookDemo::DealWithAppLink(const QString& url) {
    AppLinkURL = url.isEmpty() ? app_.settings.websiteUrl : url;
}

FBTest::FBTest(App& app)
    : Behaviour(app.clock),
      app_(app),
      manager_(app.service<FaceBookManager>()),
      demo_(app.service<FacebookDemo>()) {
    manager_.Init();
    logResultsOf(manager_.onComplateLogin, "Login");
    logResultsOf(demo_.onComplateFBShare, "Share");
    logResultsOf(demo_.onInviteResult, "Invite");
    logResultsOf(demo_.onChallangeResult, "Challenge");
    logResultsOf(demo_.onSubmitedScore, "Score");
    // Each login starts the wait anew, whether or not the picture has come by then.
    listen(manager_.onComplateLogin, [this](const SocialResult&) { start(showUser()); });
    listen(manager_.pictureArrived,
           [this](const QImage& picture) { demo_.DisplayUserPic({.picture = picture}); });
}

// The name is copied into the handler, since the reference ends with this call while the handler
// stays.
void FBTest::logResultsOf(Event<SocialResult>& event, const QString& name) {
    listen(event, [this, name](const SocialResult& result) {
        app_.log.write(name + ": " + (result.ok() ? "done" : result.cancelled ? "cancelled" : result.error));
    });
}

// Without a login the tap only starts one; the friends are read on a later tap.
void FBTest::ShowLeaderBoard() {
    app_.sound.PlayTapSound();
    manager_.IsLoggedIn ? demo_.ShowLeaderBoard() : FBLogin();
}

void FBTest::SetScore() {
    demo_.SetScore(app_.random.range(10, 200));
}

Routine FBTest::showUser() {
    loggedIn.show();
    loggedOut.hide();
    // The name and the picture may come in either order, so both are awaited before either is
    // shown.
    co_await until([this] { return !manager_.UserName.isEmpty() && !demo_.UserPic.isNull(); });
    userName.setText(manager_.UserName);
    userPicture.setPicture(demo_.UserPic);
}

} // namespace marvolt

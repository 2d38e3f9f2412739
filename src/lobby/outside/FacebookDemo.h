// Facebook's feed, friends and scores, and the developers' panel that tries them out. No flow shows it.
#pragma once

#include "engine/Widgets.h"
#include "lobby/outside/FaceBookManager.h"

namespace marvolt {

// The calls that reach the network return at once. Their outcome comes later, so a caller listens
// to the events instead of expecting a result.
class FacebookDemo : private Owner {
public:
    explicit FacebookDemo(App& app);

    void Share() { start(share()); }
    /// The network takes no invitations any more.
    void Invite() {}
    // Passes an invitation's result on to the listeners unchanged.
    void InviteCallBack(const SocialResult& result) { onInviteResult.raise(result); }
    void ShowLeaderBoard() { start(readFriends()); }
    void SetScore(int score) { start(postScore(score)); }
    void GetEmail() { start(logReplyTo("me?fields=email")); }
    void GetPhotoOf_friend(const QString& id);
    void DisplayUserPic(const SocialResult& result);
    void DealWithAppLink(const QString& url);

    // Null until DisplayUserPic has been given a picture; 128 by 128 from then on.
    QImage UserPic;
    // The link that share() posts. DealWithAppLink sets it, and puts the website's address in
    // place of an empty one.
    QString AppLinkURL;
    // The friends from the last usable reply, as raw entries with first_name, last_name and id.
    Json::Array ScoreList;
    Event<SocialResult> onComplateFBShare, onInviteResult, onChallangeResult, onSubmitedScore;

private:
    Routine share();
    Routine readFriends();
    Routine postScore(int score);
    Routine logReplyTo(QString query);

    App& app_;
    SocialLogin& sdk_;
};

class FBTest : public Behaviour {
public:
    explicit FBTest(App& app);

    void FBLogin() { manager_.FBLogin(); }
    void Share() { demo_.Share(); }
    void Invite() { demo_.Invite(); }
    void ShowLeaderBoard();
    void SetScore();

    Panel loggedIn{this, "loggedIn"};
    Node loggedOut{this, "loggedOut"};
    Text userName{this, "userName"};
    Image userPicture{this, "userPicture"};

private:
    void logResultsOf(Event<SocialResult>& event, const QString& name);
    Routine showUser();

    App& app_;
    // Both are services that the app owns, so the panel only refers to them.
    FaceBookManager& manager_;
    FacebookDemo& demo_;
};

} // namespace marvolt

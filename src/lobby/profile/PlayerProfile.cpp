/*
 * Copies the stored player record into the widgets, and posts an edit of the name, e-mail or
 * avatar as a single field. An edit is stored only after the server has accepted it, and the
 * widgets are then filled from the store again. A picture from the device takes another path: it
 * is checked, scaled down and kept in docs until pictureToUpload is asked for it. While the picker
 * is open game time stands still, and each of its three outcomes has to release picking_.
 */
#include "lobby/profile/PlayerProfile.h"

#include "lobby/TitleScreen.h"
#include "platform/Pictures.h"

#include <QFileInfo>

namespace marvolt {
namespace {

constexpr auto DefalutProfile = "shell/avatar-1";
constexpr auto errorTitle = "Error...!";
// The longest side in pixels, both asked of the picker and enforced in UploadImage.
constexpr int largestSide = 1024;
constexpr qint64 megabyte = 1024 * 1024;

} // namespace

PlayerProfile::PlayerProfile(TitleScreen& lobby) : LobbyConcern(lobby), oldname(defaults_.USERNAME.get()) {
    // The mobile number is shown here but can't be edited.
    inpprofileMobile.setInteractable(false);
    resetPicture();
    listen(lobby.avatars.selectedAvatar, [this](const AvatarData& avatar) { setAvatarImage(avatar); });
    listen(app_.platform.imagePicker.completed, [this](const QString& path) { UploadImage(path); });
    listen(app_.platform.imagePicker.failed, [this] {
        // Time has to run again after a failure too, or the game would stay frozen behind the
        // warning.
        picking_.cancel();
        app_.warning.Show(errorTitle, "Failed to pick an image.");
        hideLoading();
    });
    listen(app_.platform.imagePicker.cancelled, [this] {
        picking_.cancel();
        hideLoading();
    });
}

void PlayerProfile::SetUserData() {
    SetUserName();
    SetReferCode();
    SetMobileNo();
    lobby_.balances.SetUserWinBalance();
    lobby_.balances.SetUserMainBalance();
    lobby_.balances.setUserComboBalance();
    // Replaces a download still under way, so that a slow older picture can't arrive last and
    // cover the newer one.
    restart(loadingPicture_, LoadImage(defaults_.PROFILEPIC.get()));
    txtTotalMatch.setText(QString::number(defaults_.TOTALMATCH.get()));
    txtTotalWinMatch.setText(QString::number(defaults_.TOTALWINMATCH.get()));
}

void PlayerProfile::SetUserName() {
    // OnNameEdit compares with this value, so it is renewed together with the field.
    oldname = defaults_.USERNAME.get();
    txtusername.setText(oldname);
    inpusername.setText(oldname);
    txtfullname.setText(defaults_.FULLNAME.get());
}

void PlayerProfile::SetReferCode() {
    txtmyrefercode.setText(defaults_.REFCODE.get());
}

void PlayerProfile::SetMobileNo() {
    // Fills the e-mail field as well as the number.
    inpprofileMobile.setText(defaults_.PHONE.get());
    inpprofileEmail.setText(defaults_.EMAIL.get());
}

Routine PlayerProfile::LoadImage(QString url) {
    const QImage picture = co_await fetchPicture(app_.platform.network, url);
    // If the download fails, the pictures already shown stay.
    if (picture.isNull()) co_return;
    ProfileImage.setPicture(picture);
    ProfilePics.setPicture(picture);
}

void PlayerProfile::Action_Profile_Open() {
    const bool emailVerified = defaults_.EMAIL_VERIFIED.get();
    txtEmailVerifed.setText("your email is not verified please check your inbox.");
    txtEmailVerifed.setVisible(!emailVerified);
    imgEditEmail.setVisible(!emailVerified);
    imgEmailVerified.setVisible(emailVerified);
    imgMobileVerfied.setVisible(defaults_.MOBILE_VERIFIED.get());
    open(ProfileUI);
}

void PlayerProfile::OnNameEdit() {
    const QString typed = inpusername.text();
    // An emptied field gets the known name back, and an unchanged one is not posted.
    if (typed.isEmpty()) return inpusername.setText(oldname);
    if (typed != oldname) start(UpdateUsername(typed));
}

void PlayerProfile::OnEmailEdit() {
    const QString typed = inpprofileEmail.text();
    if (typed.isEmpty()) return inpprofileEmail.setText(defaults_.EMAIL.get());
    if (typed != defaults_.EMAIL.get()) start(UpdateEmail(typed));
}

// The overlay is gone before the caller sees the reply, so callers needn't hide it on any of their
// paths. The arguments are values because the routine outlives the call.
Task<Reply> PlayerProfile::update(QString field, QString value) {
    showLoading();
    const Reply reply = co_await api_.post("profile_update", {{field, value}});
    hideLoading();
    co_return reply;
}

Routine PlayerProfile::UpdateUsername(QString name) {
    const Reply reply = co_await update("name", name);
    if (reply.succeeded()) defaults_.USERNAME.set(name);
    // Any answer resets the field from the store: to the new name after a success, to the old one
    // after a refusal. With no answer the typed text stays, ready for another try.
    if (!reply.empty()) SetUserName();
}

Routine PlayerProfile::UpdateEmail(QString address) {
    const Reply reply = co_await update("email", address);
    if (reply.succeeded()) defaults_.EMAIL.set(address);
    // As with the name, a refusal brings the stored address back, and a missing answer leaves what
    // was typed.
    if (!reply.empty()) inpprofileEmail.setText(defaults_.EMAIL.get());
}

void PlayerProfile::OnAvatarSelectionButtonClick() {
    tap();
    lobby_.avatars.Show();
}

void PlayerProfile::setAvatarImage(const AvatarData& avatar) {
    // Without a token there is no account to update yet, so the choice is not posted.
    if (!api_.token().isEmpty()) start(UpdateProfilePic(avatar.avatarLink));
}

Routine PlayerProfile::UpdateProfilePic(QString link) {
    const Reply reply = co_await update("avatar", link);
    if (!reply.succeeded()) co_return;
    const Json& picture = reply.data()["profilepic"];
    if (!picture.isString()) co_return reportUnusableReply();

    // The address that the server returns is stored, not the link that was sent. The chooser
    // compares its links with PROFILEPIC to preselect a cell.
    defaults_.PROFILEPIC.set(picture.string());
    defaults_.AvatarLink.set(picture.string());
    restart(loadingPicture_, LoadImage(picture.string()));
}

void PlayerProfile::Action_SelectProfile() {
    tap();
    showLoading();
    // Otherwise the overlay's watchdog would take a slow choice for a lost connection.
    picking_ = Subscription([&time = clock()] { time.setTimeScale(1); });
    // Time stops only once picking_ is set, so there is always something that can start it again.
    clock().setTimeScale(0);
    app_.platform.imagePicker.show({"Select Image", "unimagepicker", largestSide});
}

void PlayerProfile::UploadImage(const QString& path) {
    // Released before the checks, so that a rejected picture doesn't leave time standing still.
    picking_.cancel();
    hideLoading();
    const QImage picture = readPictureFile(path);
    if (picture.isNull()) return app_.warning.Show(errorTitle, "Failed to pick an image ");
    // The limit is on the file as picked, before any scaling. A file of exactly 1048576 bytes is
    // already refused.
    if (QFileInfo(path).size() >= megabyte)
        return app_.warning.Show(errorTitle, "Image size should be less then 1 MB.");

    // Bounding by the picture's own size keeps small ones from being enlarged: 500 by 400 stays as
    // it is. 2000 by 1000 is bounded to 1024 by 1000, and keeping the ratio makes it 1024 by 512.
    const QSize size = picture.size().boundedTo({largestSide, largestSide});
    takePicture(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Pictures from the device and from Facebook both end here. Nothing is sent; the picture waits in
// docs.
void PlayerProfile::takePicture(const QImage& picture) {
    docs = picture;
    ProfilePics.setPicture(picture);
}

QImage PlayerProfile::pictureToUpload() const {
    // The result is never taken from an empty docs: without a chosen picture the default art is
    // rendered at 256.
    return docs.isNull() ? renderArt(DefalutProfile, 256) : docs;
}

void PlayerProfile::resetPicture() {
    // Clearing docs makes pictureToUpload return the default again, in step with what the two
    // widgets show.
    docs = {};
    ProfileImage.setSprite(art(DefalutProfile));
    ProfilePics.setSprite(art(DefalutProfile));
}

} // namespace marvolt

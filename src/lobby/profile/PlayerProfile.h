// The player's record as the lobby shows it, the edits that can be made to it, and the player's picture.
#pragma once

#include "lobby/core/LobbyApi.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class AvatarData;

class PlayerProfile : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(PlayerProfile)
    MARVOLT_WIDGET(marvolt::Panel, ProfileUI)
    MARVOLT_WIDGET(marvolt::Input, inpusername)
    MARVOLT_WIDGET(marvolt::Input, inpprofileMobile)
    MARVOLT_WIDGET(marvolt::Input, inpprofileEmail)
    MARVOLT_WIDGET(marvolt::Text, txtEmailVerifed)
    MARVOLT_WIDGET(marvolt::Node, imgEmailVerified)
    MARVOLT_WIDGET(marvolt::Node, imgEditEmail)
    MARVOLT_WIDGET(marvolt::Node, imgMobileVerfied)
    MARVOLT_WIDGET(marvolt::Text, txtTotalMatch)
    MARVOLT_WIDGET(marvolt::Text, txtTotalWinMatch)
    MARVOLT_WIDGET(marvolt::Image, ProfileImage)
    // Every other place that shows one of these binds to the same model.
    MARVOLT_WIDGET(marvolt::Text, txtusername)
    MARVOLT_WIDGET(marvolt::Text, txtfullname)
    MARVOLT_WIDGET(marvolt::Text, txtmyrefercode)
    MARVOLT_WIDGET(marvolt::Image, ProfilePics)

public:
    explicit PlayerProfile(TitleScreen& lobby);

    void SetUserData();
    void SetUserName();

    Q_INVOKABLE void Action_Profile_Open();
    Q_INVOKABLE void Action_Profile_Close() { close(ProfileUI); }
    Q_INVOKABLE void OnNameEdit();
    Q_INVOKABLE void OnEmailEdit();
    Q_INVOKABLE void Action_SelectProfile();
    Q_INVOKABLE void OnAvatarSelectionButtonClick();

    /// Posts one field to "profile_update", under the overlay.
    Task<Reply> update(QString field, QString value);

    void SetFBPic(const QImage& picture) { takePicture(picture); }
    QImage pictureToUpload() const;
    void resetPicture();

private:
    void SetReferCode();
    void SetMobileNo();
    Routine LoadImage(QString url);
    Routine UpdateUsername(QString name);
    Routine UpdateEmail(QString address);
    void setAvatarImage(const AvatarData& avatar);
    Routine UpdateProfilePic(QString link);
    void UploadImage(const QString& path);
    void takePicture(const QImage& picture);

    /// The user name that the server has.
    QString oldname;
    /// The picture for a sign-up; null for the default one.
    QImage docs;
    RoutineHandle loadingPicture_;
    /// Game time stands still while this is held.
    Subscription picking_;
};

} // namespace marvolt

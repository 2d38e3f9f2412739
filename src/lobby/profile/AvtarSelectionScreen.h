// The avatar chooser. It is a service of the app, so that the choice and its picture outlive the lobby.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class App;

/// One cell of the chooser.
class AvatarData : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(AvatarData)
    MARVOLT_WIDGET(marvolt::Image, avatarImage)
    MARVOLT_WIDGET(marvolt::Toggle, selectAvatarToggle)
    MARVOLT_WIDGET(marvolt::Node, selectAvatarTicImage)

public:
    explicit AvatarData(App& app);

    void addAvatarData(const QString& link);

    QString avatarLink;
    /// Null until the picture has been downloaded.
    QImage texture2D;

private:
    void AvatarToggleChange() { selectAvatarTicImage.setVisible(selectAvatarToggle.isOn()); }
    Routine LoadAvatar(QString url);

    App& app_;
};

class AvtarSelectionScreen : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(AvtarSelectionScreen)
    MARVOLT_WIDGET(marvolt::Panel, avatarCanvas)
    MARVOLT_WIDGET(marvolt::Text, infoText)
    MARVOLT_PROPERTY(QList<QObject*>, cells, setCells, {})

public:
    explicit AvtarSelectionScreen(App& app);

    void Show();
    Q_INVOKABLE void Hide();
    /// Switches this cell on, and every other off.
    Q_INVOKABLE void tick(int index);
    Q_INVOKABLE void OnUpdateButtonClick();

    Event<AvatarData> selectedAvatar;
    /// The confirmed or preselected cell; null until there is one.
    std::shared_ptr<AvatarData> selectedAvatarData;
    std::vector<std::shared_ptr<AvatarData>> avatarDatas;
    QStringList avatarsLink;

private:
    Routine ShowImage();
    void fill(const std::vector<QString>& links);

    App& app_;
};

} // namespace marvolt

/*
 * Fetches the list of avatar links, builds a cell for each and opens the chooser while the cells
 * still download their own pictures. A tick moves the selection, and the update button confirms
 * it: the link is stored, and selectedAvatar tells the listeners. Confirming posts nothing to the
 * server by itself; that is left to whoever listens.
 */
#include "lobby/profile/AvtarSelectionScreen.h"

#include "lobby/core/LobbyApi.h"
#include "platform/Pictures.h"
#include "shell/App.h"

namespace marvolt {

AvatarData::AvatarData(App& app) : Behaviour(app.clock), app_(app) {
    connect(&selectAvatarToggle, &Toggle::isOnChanged, this, &AvatarData::AvatarToggleChange);
}

void AvatarData::addAvatarData(const QString& link) {
    avatarLink = link;
    start(LoadAvatar(link));
    // The mark is hidden first, and fill ticks the current avatar only after this call, so that
    // its mark stays visible.
    selectAvatarTicImage.hide();
}

Routine AvatarData::LoadAvatar(QString url) {
    const QImage picture = co_await fetchPicture(app_.platform.network, url);
    // After a failed download the cell stays in the list without a picture, and its link can still
    // be chosen.
    if (picture.isNull()) co_return app_.log.write("An avatar could not be fetched: " + url);
    co_await realSeconds(1);
    texture2D = picture;
    avatarImage.setPicture(picture);
}

AvtarSelectionScreen::AvtarSelectionScreen(App& app) : Behaviour(app.clock), app_(app) {
    listen(app.scenes.leaving, [this] {
        // The screen outlives the scene, so a request still under way could otherwise open the
        // chooser over the next one.
        stopAllRoutines();
        avatarCanvas.hide();
    });
}

void AvtarSelectionScreen::Show() {
    infoText.clear();
    start(ShowImage());
}

void AvtarSelectionScreen::Hide() {
    app_.sound.PlayTapSound();
    avatarCanvas.hide();
}

Routine AvtarSelectionScreen::ShowImage() {
    app_.hud.ShowHud("Loading...");
    LobbyApi api(app_);
    const Reply reply = co_await api.send("avatar", {{"token", api.token()}});
    if (!reply.succeeded()) co_return; // The overlay's watchdog takes over.

    app_.hud.HudHide();
    const auto links = tryRead(reply.data()["avatar"], [](const Json& list) {
        return readList(list, [](const Json& link) { return link.string(); });
    });
    // A reply whose list can't be read leaves the existing cells alone and the chooser closed.
    if (!links) co_return app_.toast.showToastOnUiThread(Constant::somethingWentWrong);
    fill(*links);
    avatarCanvas.show();
}

void AvtarSelectionScreen::fill(const std::vector<QString>& links) {
    setCells({}); // The view lets go of the old cells before they end.
    avatarDatas.clear();
    avatarsLink.clear();

    QList<QObject*> made;
    for (const QString& link : links) {
        // The cells are shared so that selectedAvatarData keeps its cell, and the picture in it,
        // when a later fill clears this list.
        const auto& cell = avatarDatas.emplace_back(std::make_shared<AvatarData>(app_));
        avatarsLink.append(link);
        cell->addAvatarData(link);
        made.append(cell.get());
        // The player's present picture is preselected. With links a, b, c and b in use, made holds
        // two cells at that point, so tick gets index 1. If no link matches, the earlier
        // selectedAvatarData stays.
        if (link != app_.defaults.PROFILEPIC.get()) continue;
        selectedAvatarData = cell;
        tick(static_cast<int>(made.size()) - 1);
    }
    setCells(made);
}

void AvtarSelectionScreen::tick(int index) {
    // With three cells, tick(1) sets off, on, off. An index outside the list switches all of them
    // off.
    for (int i = 0; const auto& cell : avatarDatas) cell->selectAvatarToggle.setIsOn(i++ == index);
}

void AvtarSelectionScreen::OnUpdateButtonClick() {
    app_.sound.PlayTapSound();
    for (const auto& cell : avatarDatas) {
        // If no cell is on, nothing is stored or raised and the chooser stays open.
        if (!cell->selectAvatarToggle.isOn()) continue;
        selectedAvatarData = cell;
        app_.defaults.AvatarLink.set(cell->avatarLink);
        // Raised after the cell and its link are stored, so that a listener finds both up to date.
        selectedAvatar.raise(*cell);
        avatarCanvas.hide();
    }
}

} // namespace marvolt

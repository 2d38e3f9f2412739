// Hardware that does nothing but remember what it was asked, and say what it is told.
#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Reachability.h"

#include <QFileInfo>

#include <map>

namespace marvolt::testing {

// All sources append to the one `played` list, which therefore keeps the order across sources.
// They hold it by reference, so they must not outlive this object.
struct FakeAudio final : Audio {
    struct Source final : AudioSource {
        explicit Source(QStringList& played) : played(played) {}

        void play(const QUrl& address, bool) override {
            // Folders and everything from the first dot are dropped: "/sounds/clipclock.mp3"
            // becomes "clipclock".
            clip = QFileInfo(address.path()).baseName();
            playing = true;
            // Each call counts, even when the source is already playing.
            played.append(clip);
        }
        void pause() override { playing = false; }
        void setVolume(double value) override { volume = value; }

        QStringList& played;
        QString clip;
        bool playing = false;
        double volume = 1;
    };

    AudioSource& addSource(const QString& name) override {
        // A known name gives back its existing source with its state. The map never moves its
        // elements, so references handed out earlier stay valid as sources are added.
        return sources.try_emplace(name, played).first->second;
    }
    void setMasterVolume(double volume) override { masterVolume = volume; }

    /// The names of the clips, in the order played.
    QStringList played;
    std::map<QString, Source> sources;
    double masterVolume = 1;
};

struct FakeDevice final : Device {
    const DeviceFacts& facts() const override { return given; }
    void vibrate() override { ++vibrations; }
    void keepScreenAwake() override { screenKeptAwake = true; }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    bool openAddress(const QUrl& url) override {
        // Full encoding keeps a space as %20, so a test can compare the text exactly.
        opened.append(url.toString(QUrl::FullyEncoded));
        return true;
    }
    std::optional<QString> launch(const Intent& intent) override {
        launched.push_back(intent);
        return std::nullopt;
    }

    DeviceFacts given{DeviceFacts::System::Other, "device-1", "Bench", "Fake", "Test OS", "x86_64", 4096};
    int vibrations = 0;
    bool screenKeptAwake = false;
    QString clipboard;
    QStringList opened;
    std::vector<Intent> launched;
};

// The three answers are independent: going unreachable does not empty `given`, nor does clearing
// `hasIPv6` remove "::1". A test that needs them to agree sets each one.
struct FakeReachability final : Reachability {
    bool reachable() override { return isReachable; }
    bool supportsIPv6() override { return hasIPv6; }
    QList<QHostAddress> addresses() override { return given; }

    bool isReachable = true;
    bool hasIPv6 = true;
    QList<QHostAddress> given{QHostAddress("127.0.0.1"), QHostAddress("::1")};
};

} // namespace marvolt::testing

// Sound through the machine's default output. Without one it stays silent and loads nothing.
#pragma once

#include "platform/Audio.h"

#include <optional>
#include <vector>

namespace marvolt {

class DesktopAudio final : public Audio {
public:
    DesktopAudio();
    ~DesktopAudio() override;

    AudioSource& addSource(const QString& name) override;
    void setMasterVolume(double volume) override;

private:
    class Source;

    bool hasOutput();

    std::vector<std::unique_ptr<Source>> sources_;
    std::optional<bool> hasOutput_;
    double masterVolume_ = 1;
};

} // namespace marvolt

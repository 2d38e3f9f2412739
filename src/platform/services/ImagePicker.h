// The system's chooser of a picture.
#pragma once

#include "engine/Event.h"

#include <QString>

namespace marvolt {

class ImagePicker {
public:
    struct Request {
        QString title;
        /// For a system that hands over a copy: the copy's name and its longest side.
        QString outputName;
        int largestSize = 0;
    };

    virtual ~ImagePicker() = default;

    /// One of the three events follows.
    virtual void show(const Request& request) = 0;

    /// With the file's path.
    Event<QString> completed;
    Event<> failed;
    /// The player closed the chooser without taking a picture, which is no failure.
    Event<> cancelled;
};

} // namespace marvolt

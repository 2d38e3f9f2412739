// Pictures from outside, which may be anything at all. Whatever is no sound picture comes back as a null one.
#pragma once

#include "engine/Widgets.h"
#include "platform/Network.h"

namespace marvolt {

/// Reads the common bitmap formats, and shrinks a picture that is larger than any screen needs.
QImage decodePicture(const QByteArray& bytes);
QImage readPictureFile(const QString& path);
QByteArray encodePng(const QImage& picture);
/// A compiled-in drawing, named as for `art`, as a picture of this width.
QImage renderArt(const QString& name, int width);

/// Over http(s) only, and with a size limit.
Task<QImage> fetchPicture(Network& network, QString address);
/// Puts the fetched picture into the widget, which keeps what it shows when the fetch fails.
Routine loadPicture(Network& network, QString address, Image& widget);

} // namespace marvolt

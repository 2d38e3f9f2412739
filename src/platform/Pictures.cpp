/*
 * Turns bytes, files, compiled-in drawings and web addresses into images. Bytes and files both end
 * in `decode`, which checks format and size before it reads any pixels, and a fetched body goes
 * through `decodePicture` to the same checks. Each failure there gives a null image.
 */
#include "platform/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace marvolt {
namespace {

constexpr int longestSide = 2048;
constexpr qint64 mostPixels = 50'000'000;

QImage decode(QIODevice& device) {
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    if (!QByteArrayList{"png", "jpeg", "gif", "bmp", "webp"}.contains(reader.format())) return {};

    const QSize size = reader.size();
    // Multiplied in 64 bits, since 50000 by 50000 would overflow an int. 8000 by 6000 passes, 8000
    // by 7000 does not.
    if (size.isEmpty() || qint64{size.width()} * size.height() > mostPixels) return {};
    // 4096 by 1024 becomes 2048 by 512. The box is square, so a picture turned by its orientation
    // tag still fits.
    if (size.width() > longestSide || size.height() > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QImage decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) ? decode(buffer) : QImage();
}

QImage readPictureFile(const QString& path) {
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? decode(file) : QImage();
}

QByteArray encodePng(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return buffer.data();
}

QImage renderArt(const QString& name, int width) {
    QImageReader reader(':' + art(name).path());
    // The height limit rules for a tall drawing: one of 1:4 asked for at width 1000 comes out 512
    // by 2048.
    reader.setScaledSize(reader.size().scaled(width, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

Task<QImage> fetchPicture(Network& network, QString address) {
    const QUrl url(address);
    if (!isWebAddress(url)) co_return {};
    const HttpResponse response = co_await network.send(HttpRequest::get(url));
    co_return response.ok() ? decodePicture(response.body) : QImage();
}

Routine loadPicture(Network& network, QString address, Image& widget) {
    const QImage picture = co_await fetchPicture(network, address);
    if (!picture.isNull()) widget.setPicture(picture);
}

} // namespace marvolt

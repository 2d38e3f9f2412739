/*
 * Serves player pictures from two sources: avatars drawn on request from SVG faces, and uploads
 * kept in the pictures table. A position in the list from avatarPaths is also the index that
 * drawAvatar turns into a face and an outfit. An upload goes in through keep, under a random name,
 * and uploaded finds it again by that name.
 */
#include "backend/rest/Portraits.h"

#include "backend/core/Secrets.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace marvolt::backend {
namespace {

constexpr qsizetype largestUpload = 6 * 1024 * 1024;
constexpr int faces = 4;
constexpr int avatarSide = 256;

struct Outfit {
    const char* ground;
    const char* shirt;
};

/// Each face is offered as it is drawn, and then twice more in one of these.
constexpr std::array<Outfit, 8> outfits{{{"#FFE0C2", "#F2621E"},
                                         {"#C8F4F1", "#0C9CB0"},
                                         {"#DDD4FF", "#6240E0"},
                                         {"#FFD4EA", "#DE3590"},
                                         {"#C9F5D8", "#17AE57"},
                                         {"#DDD4FF", "#6240E0"},
                                         {"#FFF1B8", "#F2621E"},
                                         {"#BFE3FF", "#1E7BF2"}}};

/// Gives a new fill to the shape whose tag holds `mark`.
void refill(QByteArray& svg, const char* mark, const char* color) {
    // The fill must follow the mark, since the first one behind it is taken. A missing mark gives
    // -1, from where the search starts at the last character and finds nothing, so the picture
    // stays as it was.
    const qsizetype fill = svg.indexOf("fill=\"#", svg.indexOf(mark));
    // The # stands 6 characters into the match, and the 7 replaced are that # and six hex digits,
    // so the drawings must write their fills in that long form.
    if (fill >= 0) svg.replace(fill + 6, 7, color);
}

// Takes 0 to 11, beyond which at() throws. Index 9 gives face 9 % 4 + 1 = 2 in outfit 9 - 4 = 5,
// while 0 to 3 keep the colours they were drawn in.
QByteArray drawAvatar(qsizetype index) {
    QByteArray svg = readFile(QString(":/faces/avatar-%1.svg").arg(index % faces + 1)).value_or("");
    if (index >= faces) {
        const Outfit& outfit = outfits.at(index - faces);
        refill(svg, "r=\"30\"", outfit.ground);
        refill(svg, "A30 30", outfit.shirt);
    }
    QImage picture(avatarSide, avatarSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(svg).render(&painter);
    painter.end();

    QBuffer png;
    picture.save(&png, "png");
    return png.data();
}

HttpResponse pngResponse(const std::optional<QByteArray>& png) {
    return png ? HttpResponse{200, *png, "image/png"} : jsonResponse(refusal("Not found."), 404);
}

} // namespace

Portraits::Portraits(Core& core) : core_(core) {
    core.database.run("CREATE TABLE IF NOT EXISTS pictures (name TEXT PRIMARY KEY, png BLOB NOT NULL)");
    core.router.page("/avatars/", [this](const QString& name, const HttpRequest&) { return avatar(name); });
    core.router.page("/pictures/",
                     [this](const QString& name, const HttpRequest&) { return uploaded(name); });
}

QStringList Portraits::avatarPaths() {
    QStringList paths;
    for (std::size_t number = 1; number <= faces + outfits.size(); ++number)
        paths.append(QString("avatars/%1.png").arg(number));
    return paths;
}

QString Portraits::keep(const QByteArray& png) {
    // Only the PNG signature and the size are looked at, not whether the picture can be decoded.
    // An empty upload fails the signature test.
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || png.size() > largestUpload) return {};
    const QString name = randomHex(12) + ".png";
    core_.database.run("INSERT INTO pictures VALUES (?, ?)", {name, png});
    return "pictures/" + name;
}

HttpResponse Portraits::avatar(const QString& name) const {
    // An exact match in the list keeps the index within what drawAvatar accepts: "5.png" gives 4,
    // and "13.png" or "05.png" gives -1 and so a 404.
    const qsizetype index = avatarPaths().indexOf("avatars/" + name);
    return pngResponse(index < 0 ? std::nullopt : std::optional(drawAvatar(index)));
}

HttpResponse Portraits::uploaded(const QString& name) const {
    const auto row = core_.database.row("SELECT png FROM pictures WHERE name = ?", {name});
    return pngResponse(row ? std::optional(row->bytes("png")) : std::nullopt);
}

} // namespace marvolt::backend

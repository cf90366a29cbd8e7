// Tells which screen and which caption screenshots of the window show, by
// comparing them with the window's own pictures stacked as the window stacks
// them (the backdrop, one screen, at most one caption).
//
//   guest_screen_probe [--language TAG] SHOT...
//       ->   one line a shot (PNG, PPM, or an X window dump as xwd writes it):
//   "SHOT screen=ready caption=ready-caption difference=0.0003 progress=none"
//
// The names are the pictures' file names (Pictures.h); "caption=none" when no
// caption shows. Screens are told apart above the captions; captions in their
// own places, leaving out the button and the progress bar, which may stand
// over them. A shot that cannot be read, or is not the window's size, gives
// "screen=none caption=none unreadable". "progress" tells the progress bar:
// "none" where none shows, else "empty", "part" (some but not all of it
// filled) or "full".
// A SHOT given as FILE=COPY.png is also written to COPY.png, as a PNG.
// --language compares with that language's pictures (such as "de"), which
// the window shows when the user's language is that one; English otherwise.

#include "pictures/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using updater::Picture;
using updater::PictureKind;
using updater::PicturePlace;

// Everything below this row belongs to the captions, the button and the bar.
constexpr int kScreenAreaBottom = 380;
// The screens differ in large areas; every third pixel tells them apart.
constexpr int kScreenSampleStep = 3;
const QRect kUpdateButtonArea(8, 424, 75, 25);
const QRect kProgressBarArea(128, 384, 481, 17);

class Stacks {
public:
    // The backdrop with `screen` and, if given, `caption` drawn over it.
    const QImage& get(Picture screen, std::optional<Picture> caption) {
        auto [at, added] = stacks_.try_emplace({screen, caption});
        if (added) {
            QImage frame(updater::kWindowWidth, updater::kWindowHeight, QImage::Format_ARGB32);
            frame.fill(Qt::black);
            QPainter painter(&frame);
            draw(painter, Picture::Backdrop);
            draw(painter, screen);
            if (caption) {
                draw(painter, *caption);
            }
            at->second = frame;
        }
        return at->second;
    }

private:
    void draw(QPainter& painter, Picture picture) {
        const PicturePlace& place = updater::pictureInfo(picture);
        painter.drawImage(QPoint(place.left, place.top), image(picture));
    }

    const QImage& image(Picture picture) {
        auto [at, added] = pictures_.try_emplace(picture);
        if (added) {
            at->second = QImage(QString::fromStdString(updater::pictureResourcePath(picture)))
                             .convertToFormat(QImage::Format_ARGB32);
        }
        return at->second;
    }

    std::map<Picture, QImage> pictures_;
    std::map<std::pair<Picture, std::optional<Picture>>, QImage> stacks_;
};

// An X window dump of 32 bits a pixel, the form Xvfb's 24-bit screens give;
// a null image for anything else.
QImage readWindowDump(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray data = file.readAll();
    constexpr int kHeaderFields = 25;
    if (data.size() < kHeaderFields * 4) {
        return {};
    }
    std::array<std::uint32_t, kHeaderFields> h{};
    for (int i = 0; i < kHeaderFields; ++i) {
        const auto* at = reinterpret_cast<const unsigned char*>(data.constData()) + 4 * i;
        h[static_cast<std::size_t>(i)] = (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) |
                                         (std::uint32_t{at[2]} << 8) | at[3];  // the header is big-endian
    }
    const std::uint32_t headerSize = h[0], format = h[2], width = h[4], height = h[5], byteOrder = h[7];
    const std::uint32_t bitsPerPixel = h[11], bytesPerLine = h[12], redMask = h[14], greenMask = h[15];
    const std::uint32_t blueMask = h[16], colours = h[19];
    constexpr std::uint32_t kZPixmap = 2;
    constexpr std::uint32_t kColourEntrySize = 12;
    const std::uint64_t pixelsAt = std::uint64_t{headerSize} + std::uint64_t{colours} * kColourEntrySize;
    if (format != kZPixmap || bitsPerPixel != 32 || width == 0 || height == 0 || redMask == 0 || greenMask == 0 ||
        blueMask == 0 || bytesPerLine < width * 4 ||
        pixelsAt + std::uint64_t{bytesPerLine} * height > static_cast<std::uint64_t>(data.size())) {
        return {};
    }
    const auto channel = [](std::uint32_t pixel, std::uint32_t mask) {
        return static_cast<int>((pixel & mask) >> std::countr_zero(mask)) & 0xFF;
    };
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    for (std::uint32_t y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const unsigned char*>(data.constData()) + pixelsAt + std::uint64_t{y} * bytesPerLine;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = row + 4 * x;
            const std::uint32_t pixel =
                byteOrder == 0
                    ? (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]
                    : (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
            out[x] = qRgb(channel(pixel, redMask), channel(pixel, greenMask), channel(pixel, blueMask));
        }
    }
    return image;
}

QImage readShot(const char* file) {
    const QString path = QString::fromLocal8Bit(file);
    const QImage image = path.endsWith(QStringLiteral(".xwd")) ? readWindowDump(path) : QImage(path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Mean absolute difference of the colour channels over every `step`th pixel
// of `area` in each direction, 0 (equal) to 1.
double difference(const QImage& a, const QImage& b, const QRect& area, bool skipControls, int step = 1) {
    double total = 0;
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); x += step) {
            if (skipControls && (kUpdateButtonArea.contains(x, y) || kProgressBarArea.contains(x, y))) {
                continue;
            }
            const QRgb p = rowA[x];
            const QRgb q = rowB[x];
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            count += 3;
        }
    }
    return count == 0 ? 0 : total / (255.0 * static_cast<double>(count));
}

// The progress bar along its middle row: its filled part is a bright blue
// in the styles the window meets (Qt's Fusion on Linux, Windows' under
// wine), its empty part near white; neither fills the row where no bar shows.
const char* progressShown(const QImage& shot) {
    constexpr int kBorder = 2;
    constexpr double kShareOfABar = 0.8;
    constexpr double kFullShare = 0.98;
    const int y = kProgressBarArea.top() + kProgressBarArea.height() / 2;
    const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    int filled = 0;
    int empty = 0;
    const int left = kProgressBarArea.left() + kBorder;
    const int right = kProgressBarArea.right() - kBorder;
    for (int x = left; x <= right; ++x) {
        const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
        if (b >= 160 && b - r >= 60) {
            ++filled;
        } else if (std::min({r, g, b}) >= 200) {
            ++empty;
        }
    }
    const int width = right - left + 1;
    if (filled + empty < kShareOfABar * width) {
        return "none";
    }
    if (filled == 0) {
        return "empty";
    }
    return filled >= kFullShare * (filled + empty) ? "full" : "part";
}

void probe(std::string argument, Stacks& stacks) {
    std::string copy;
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
        copy = argument.substr(equals + 1);
        argument.resize(equals);
    }
    const char* file = argument.c_str();
    const QImage shot = readShot(file);
    if (!copy.empty() && !shot.isNull() && !shot.save(QString::fromStdString(copy), "PNG")) {
        std::fprintf(stderr, "guest_screen_probe: cannot write %s\n", copy.c_str());
    }
    if (shot.width() != updater::kWindowWidth || shot.height() != updater::kWindowHeight) {
        std::printf("%s screen=none caption=none unreadable (%dx%d)\n", file, shot.width(), shot.height());
        return;
    }
    const QRect screenArea(0, 0, updater::kWindowWidth, kScreenAreaBottom);
    std::optional<Picture> bestScreen;
    double bestScreenDifference = std::numeric_limits<double>::max();
    for (const PicturePlace& place : updater::kPictures) {
        if (place.kind != PictureKind::Screen) {
            continue;
        }
        const double d =
            difference(shot, stacks.get(place.picture, std::nullopt), screenArea, false, kScreenSampleStep);
        if (d < bestScreenDifference) {
            bestScreen = place.picture;
            bestScreenDifference = d;
        }
    }
    if (!bestScreen) {
        std::printf("%s screen=none caption=none no screen pictures\n", file);
        return;
    }
    // A caption is there when its place looks more like it than like the bare screen.
    std::optional<Picture> bestCaption;
    double bestCaptionGain = 0;
    for (const PicturePlace& place : updater::kPictures) {
        if (place.kind != PictureKind::Caption) {
            continue;
        }
        const QRect area(place.left, place.top, place.width, place.height);
        const double with = difference(shot, stacks.get(*bestScreen, place.picture), area, true);
        const double without = difference(shot, stacks.get(*bestScreen, std::nullopt), area, true);
        if (without - with > bestCaptionGain) {
            bestCaption = place.picture;
            bestCaptionGain = without - with;
        }
    }
    const std::string_view screenName = updater::pictureName(*bestScreen);
    const std::string_view captionName = bestCaption ? updater::pictureName(*bestCaption) : "none";
    std::printf("%s screen=%.*s caption=%.*s difference=%.4f progress=%s\n", file, static_cast<int>(screenName.size()),
                screenName.data(), static_cast<int>(captionName.size()), captionName.data(), bestScreenDifference,
                progressShown(shot));
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed to compare pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--language") {
        // The resources choose a picture's language by the default locale, as in the window.
        QLocale::setDefault(QLocale(QString::fromLocal8Bit(argv[2])));
        first = 3;
    }
    if (argc <= first) {
        std::fputs("usage: guest_screen_probe [--language TAG] SHOT...\n", stderr);
        return 2;
    }
    Stacks stacks;
    for (int i = first; i < argc; ++i) {
        probe(argv[i], stacks);
    }
    return 0;
}

// Tells which screen and which overlay screenshots of the window show, by
// comparing them with the window's own pictures stacked as the window stacks
// them (the backdrop, one screen, at most one overlay).
//
//   guest_screen_probe SHOT...   ->   one line a shot:
//   "SHOT screen=6 overlay=14 difference=0.0003"
//
// Screens are told apart above the overlays; overlays in their own places,
// leaving out the button and the progress bar, which may stand over them.
// A shot that cannot be read, or is not the window's size, gives "screen=0".

#include "pictures/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

namespace {

using updater::PictureKind;
using updater::PicturePlace;

// Everything below this row belongs to the overlays, the button and the bar.
constexpr int kScreenAreaBottom = 380;
// The screens differ in large areas; every third pixel tells them apart.
constexpr int kScreenSampleStep = 3;
const QRect kButton3(8, 424, 75, 25);
const QRect kProgressBar1(128, 384, 481, 17);

class Stacks {
public:
    // The backdrop with `screen` and `overlay` (0: none) drawn over it.
    const QImage& get(int screen, int overlay) {
        auto [at, added] = stacks_.try_emplace({screen, overlay});
        if (added) {
            QImage frame(updater::kWindowWidth, updater::kWindowHeight, QImage::Format_ARGB32);
            frame.fill(Qt::black);
            QPainter painter(&frame);
            for (const int number : {1, screen, overlay}) {
                if (const auto place = updater::findPicture(number)) {
                    painter.drawImage(QPoint(place->left, place->top), picture(number));
                }
            }
            at->second = frame;
        }
        return at->second;
    }

private:
    const QImage& picture(int number) {
        auto [at, added] = pictures_.try_emplace(number);
        if (added) {
            at->second = QImage(QString::fromStdString(updater::pictureResourcePath(number)))
                             .convertToFormat(QImage::Format_ARGB32);
        }
        return at->second;
    }

    std::map<int, QImage> pictures_;
    std::map<std::pair<int, int>, QImage> stacks_;
};

// Mean absolute difference of the colour channels over every `step`th pixel
// of `area` in each direction, 0 (equal) to 1.
double difference(const QImage& a, const QImage& b, const QRect& area, bool skipControls, int step = 1) {
    double total = 0;
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); x += step) {
            if (skipControls && (kButton3.contains(x, y) || kProgressBar1.contains(x, y))) {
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

void probe(const char* file, Stacks& stacks) {
    const QImage shot = QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_ARGB32);
    if (shot.width() != updater::kWindowWidth || shot.height() != updater::kWindowHeight) {
        std::printf("%s screen=0 overlay=0 unreadable (%dx%d)\n", file, shot.width(), shot.height());
        return;
    }
    const QRect screenArea(0, 0, updater::kWindowWidth, kScreenAreaBottom);
    int bestScreen = 0;
    double bestScreenDifference = std::numeric_limits<double>::max();
    for (const PicturePlace& place : updater::kPictures) {
        if (place.kind != PictureKind::Screen) {
            continue;
        }
        const double d = difference(shot, stacks.get(place.number, 0), screenArea, false, kScreenSampleStep);
        if (d < bestScreenDifference) {
            bestScreen = place.number;
            bestScreenDifference = d;
        }
    }
    // An overlay is there when its place looks more like it than like the bare screen.
    int bestOverlay = 0;
    double bestOverlayGain = 0;
    for (const PicturePlace& place : updater::kPictures) {
        if (place.kind != PictureKind::Overlay) {
            continue;
        }
        const QRect area(place.left, place.top, place.width, place.height);
        const double with = difference(shot, stacks.get(bestScreen, place.number), area, true);
        const double without = difference(shot, stacks.get(bestScreen, 0), area, true);
        if (without - with > bestOverlayGain) {
            bestOverlay = place.number;
            bestOverlayGain = without - with;
        }
    }
    std::printf("%s screen=%d overlay=%d difference=%.4f\n", file, bestScreen, bestOverlay, bestScreenDifference);
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed to compare pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: guest_screen_probe SHOT...\n", stderr);
        return 2;
    }
    Stacks stacks;
    for (int i = 1; i < argc; ++i) {
        probe(argv[i], stacks);
    }
    return 0;
}

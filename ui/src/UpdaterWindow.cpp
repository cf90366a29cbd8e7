#include "ui/UpdaterWindow.h"
#include "ui/PathText.h"
#include "ui/WindowFont.h"

#include "ui/AccessibleTexts.h"
#include "ui/Announcer.h"
#include "ui/UpdateButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace updater {

namespace {

// Where the announcer lies: the band of the captions, from the top of the
// highest one (the success caption's) to the bottom of the window.
constexpr int kCaptionBandTop = kPictures[static_cast<std::size_t>(Picture::SuccessCaption)].top;
constexpr QRect kAnnouncementArea{0, kCaptionBandTop, kWindowWidth, kWindowHeight - kCaptionBandTop};
// The window's controls, where the pictures leave room for them (the
// catalogue, resources/pictures/catalogue.json). The Update button is as wide
// as this in English and grows to the right for a longer label
// (ui/UpdateButton.h).
constexpr QRect placeOf(const ControlPlace& place) { return {place.left, place.top, place.width, place.height}; }
constexpr QRect kUpdateButtonRect = placeOf(kUpdateButtonPlace);
constexpr QRect kProgressBarRect = placeOf(kProgressBarPlace);
constexpr QRect kDetailLineRect = placeOf(kDetailLinePlace);
// Light words on a shaded band, legible over every screen's floor.
constexpr auto kDetailLineStyle = "QLabel { color: white; background: rgba(0, 0, 0, 150); }";
QPixmap loadPicture(Picture which) {
    const bool doubleSize = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
    QPixmap pixmap(QString::fromStdString(pictureResourcePath(which, doubleSize)));
    if (doubleSize) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

QString objectNameOf(Picture which) {
    const std::string_view name = pictureName(which);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QIcon makeWindowIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QString::fromStdString(iconResourcePath(size)), QSize(size, size));
    }
    return icon;
}

}  // namespace

QString windowCaption(const QString& executablePath, bool emulated) {
    const QString caption = executableCaption(executablePath);
    return emulated
               ? QCoreApplication::translate("UpdaterWindow", "%1 (receiver emulator, no real receiver)").arg(caption)
               : caption;
}

QString executableCaption(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    const auto dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

std::optional<std::filesystem::path> droppedFirmwareFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".hex"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return pathFromQt(url.toLocalFile());
}

std::array<QLabel*, kPictures.size()> UpdaterWindow::makePictures() {
    std::array<QLabel*, kPictures.size()> made{};
    // Created in paint order, so that later pictures lie above earlier ones.
    for (const PicturePlace& place : kPictures) {
        auto* label = new QLabel(this);
        label->setObjectName(objectNameOf(place.picture));
        label->setGeometry(place.left, place.top, place.width, place.height);
        label->setPixmap(loadPicture(place.picture));
        const AccessibleText text = AccessibleTexts::ofPicture(place.picture);
        label->setAccessibleName(text.name);
        label->setAccessibleDescription(text.description);
        made.at(static_cast<std::size_t>(place.picture)) = label;
    }
    return made;
}

// Every picture starts out visible; the button and the progress bar are made
// after the pictures so that they lie above them.
UpdaterWindow::UpdaterWindow(WindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      pictures_(makePictures()),
      announcer_(new Announcer(this)),
      updateButton_(new QPushButton(AccessibleTexts::updateButton().name, this)),
      progressBar_(new QProgressBar(this)),
      detailLine_(new QLabel(this)),
      prompts_(services.prompts) {
    setObjectName(QStringLiteral("UpdaterWindow"));
    setFixedSize(kWindowWidth, kWindowHeight);
    setWindowIcon(makeWindowIcon());

    updateButton_->setObjectName(QStringLiteral("updateButton"));
    // Enter starts the update too, as in a dialog; Space does by default.
    styleUpdateButton(*updateButton_);
    updateButton_->setGeometry(kUpdateButtonRect.left(), kUpdateButtonRect.top(), updateButtonWidth(*updateButton_),
                               kUpdateButtonRect.height());
    updateButton_->setAccessibleDescription(AccessibleTexts::updateButton().description);
    connect(updateButton_, &QPushButton::clicked, this, [this] { flow_->onUpdateClicked(); });

    // Over the captions, where the screens put their words.
    announcer_->setGeometry(kAnnouncementArea);

    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setGeometry(kProgressBarRect);
    progressBar_->setRange(0, kProgressMaximum);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(AccessibleTexts::progressBar().name);
    progressBar_->setAccessibleDescription(AccessibleTexts::progressBar().description);

    detailLine_->setObjectName(QStringLiteral("detailLine"));
    detailLine_->setGeometry(kDetailLineRect);
    detailLine_->setAlignment(Qt::AlignCenter);
    detailLine_->setStyleSheet(QString::fromLatin1(kDetailLineStyle));
    detailLine_->hide();

    progressBar_->hide();
    setWindowTitle(windowCaption(QCoreApplication::applicationFilePath(), !services.emulatorSocket.empty()));
    setAccessibleName(windowTitle());
    if (!prompts_) {
        auto qtPrompts = std::make_shared<QtPrompts>();
        qtPrompts->setParent(this);
        prompts_ = std::move(qtPrompts);
    }
    setAcceptDrops(true);
    showCaption(std::nullopt);
    flow_ = std::make_unique<WindowFlow>(static_cast<WindowView&>(*this), std::move(services));
}

UpdaterWindow::~UpdaterWindow() {
    // The flow's last reports may still reach the widgets: it goes first.
    flow_.reset();
}

void UpdaterWindow::showWithItsFirstScreen(std::function<void()> thenShown) {
    // Shown once the first look has chosen the first screen, or after
    // kFirstScreenWait whatever the look is still waiting for; the event
    // loop goes on meanwhile.
    const auto showOnce = [this, thenShown = std::move(thenShown)] {
        if (!shownOnce_) {
            shownOnce_ = true;
            flow_->whenFirstScreenStands({});
            // The first screen is read with the window, as it opens: the
            // announcer speaks again only of what changes after.
            announcer_->hide();
            show();
            if (thenShown) {
                thenShown();
            }
        }
    };
    flow_->whenFirstScreenStands(showOnce);
    if (!shownOnce_) {
        QTimer::singleShot(kFirstScreenWait, this, showOnce);
    }
}

// ---- What the flow shows ----

void UpdaterWindow::showOnly(PictureKind kind, std::optional<Picture> shown) {
    for (const PicturePlace& place : kPictures) {
        if (place.kind == kind) {
            picture(place.picture)->setVisible(place.picture == shown);
        }
    }
}

void UpdaterWindow::showScreen(std::optional<Picture> screen) { showOnly(PictureKind::Screen, screen); }

void UpdaterWindow::showCaption(std::optional<Picture> caption) { showOnly(PictureKind::Caption, caption); }

void UpdaterWindow::offerUpdate(bool offered) {
    updateButton_->setEnabled(offered);
    updateButton_->setVisible(offered);
    if (offered) {
        // Whenever "Update" stands, Enter or Space presses it.
        updateButton_->setFocus();
    }
}

void UpdaterWindow::showProgress(bool shown) { progressBar_->setVisible(shown); }

void UpdaterWindow::setProgress(int position) {
    progressBar_->setValue(std::clamp(position, progressBar_->minimum(), progressBar_->maximum()));
}

void UpdaterWindow::showDetail(const QString& line) {
    // One line, read whole by a screen reader.
    const FittedLine fitted = fitOnOneLine(font(), detailLine_->width(), line);
    detailLine_->setFont(fitted.font);
    detailLine_->setText(fitted.text);
    detailLine_->setAccessibleName(line);
    detailLine_->setToolTip(line);
    detailLine_->setVisible(!line.isEmpty());
}

void UpdaterWindow::announce(Picture screen, const QString& detail) {
    AccessibleText text = AccessibleTexts::ofPicture(screen);
    if (!detail.isEmpty()) {
        text.description = detail + QLatin1Char(' ') + text.description;
    }
    announcer_->announce(text);
}

void UpdaterWindow::prompt(PromptKind kind, const QString& text) { prompts_->show(kind, text); }

void UpdaterWindow::repaintNow() { repaint(); }

void UpdaterWindow::closeWindow() { close(); }

// ---- What the user does ----

bool UpdaterWindow::takesDrops() const {
    // A file dropped while a box stands would stack its own box on it.
    return flow_->takesFirmwareFiles() && !prompts_->showing();
}

void UpdaterWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrops() && droppedFirmwareFile(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void UpdaterWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::filesystem::path> file = droppedFirmwareFile(event->mimeData());
    if (!file || !takesDrops()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    flow_->takeFirmwareFile(*file);
}

void UpdaterWindow::closeEvent(QCloseEvent* event) {
    if (flow_->closeRequested()) {
        event->accept();
    } else {
        event->ignore();  // the flow closes the window once the run's verdict is in
    }
}

void UpdaterWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();  // deferred during a run, as the close box is
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace updater

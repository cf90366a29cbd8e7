/*
 * Shows the program's message boxes and its file dialog in two ways: show() returns at once and
 * leaves its box standing, while explain() and chooseFirmwareFile() return only when the user has
 * answered.
 */
#include "ui/Prompts.h"
#include "ui/PathText.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace updater {
namespace {

QString promptTitle() { return QCoreApplication::translate("Prompts", kPromptTitle); }

}  // namespace

void QtPrompts::show(PromptKind kind, const QString& text) {
    auto* box = new QMessageBox(kind == PromptKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                                promptTitle(), text, QMessageBox::Ok, parent_);
    // Not modal: the window and its run go on while the box stands.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The count falls when the box is destroyed, which WA_DeleteOnClose brings about at closing.
    // The lambda copies standing_ and does not capture this, so it needs no QtPrompts when it
    // runs.
    ++*standing_;
    QObject::connect(box, &QObject::destroyed, [standing = standing_] { --*standing; });
    box->show();
}

void QtPrompts::explain(const QString& text) { QMessageBox::warning(parent_, promptTitle(), text); }

std::optional<std::filesystem::path> QtPrompts::chooseFirmwareFile() {
    const QString file =
        QFileDialog::getOpenFileName(parent_, QCoreApplication::translate("Prompts", "The receiver's firmware file"),
                                     QString(), QCoreApplication::translate("Prompts", "Intel HEX firmware (*.hex)"));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return pathFromQt(file);
}

}  // namespace updater

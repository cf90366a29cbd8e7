#include "ui/Prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace updater {

void QtPrompts::show(PromptKind kind, const QString& text) {
    auto* box = new QMessageBox(kind == PromptKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                                QString::fromUtf8(kPromptTitle), text, QMessageBox::Ok, parent_);
    // Not modal: the window and its run go on while the box stands.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void QtPrompts::explain(const QString& text) {
    QMessageBox::warning(parent_, QString::fromUtf8(kPromptTitle), text);
}

std::optional<std::filesystem::path> QtPrompts::chooseFirmwareFile() {
    const QString file = QFileDialog::getOpenFileName(parent_, QStringLiteral("The receiver's firmware file"), QString(),
                                                      QStringLiteral("Intel HEX firmware (*.hex)"));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(file.toStdString());
}

}  // namespace updater

// Text laid out for a terminal: the columns each character takes come from
// utf8proc's Unicode tables, and the places a line may break from Qt's
// Unicode line-breaking rules (UAX #14).

#include "cli/Output.h"

#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>

#include <utf8proc.h>

#include <algorithm>

namespace updater::cli {

namespace {

// Calls visit(bytes, columns) for each character of UTF-8 text, until it
// returns false. A byte that is not UTF-8 takes one column: the terminal
// shows a replacement character for it.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t point = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &point);
        const std::size_t taken = length > 0 ? static_cast<std::size_t>(length) : 1;
        const std::size_t columns = length > 0 ? static_cast<std::size_t>(std::max(utf8proc_charwidth(point), 0)) : 1;
        if (!visit(text.substr(at, taken), columns)) {
            return;
        }
        at += taken;
    }
}

bool isHangul(QChar character) { return character.script() == QChar::Script_Hangul; }

// Korean is written with spaces between words and breaks only there, where
// the Unicode rules would break between any two syllables as in Chinese.
bool isKoreanWordInside(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && !text[at - 1].isSpace() && (isHangul(text[at - 1]) || isHangul(text[at]));
}

}  // namespace

std::size_t displayColumns(std::string_view text) {
    std::size_t columns = 0;
    forEachCharacter(text, [&](std::string_view, std::size_t width) {
        columns += width;
        return true;
    });
    return columns;
}

std::string cutToColumns(std::string_view text, std::size_t columns) {
    std::size_t used = 0;
    std::size_t bytes = 0;
    forEachCharacter(text, [&](std::string_view character, std::size_t width) {
        if (used + width > columns) {
            return false;
        }
        used += width;
        bytes += character.size();
        return true;
    });
    return std::string(text.substr(0, bytes));
}

std::vector<std::string> wrapText(std::string_view text, std::size_t columns) {
    // A paragraph is wrapped anew: a newline in it is a space.
    QString paragraph = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    paragraph.replace(u'\n', u' ');

    // Pieces that stay whole: from one place a line may break to the next,
    // without the spaces at their end.
    struct Piece {
        std::string text;
        std::size_t columns = 0;
        bool afterSpace = false;
    };
    std::vector<Piece> pieces;
    bool space = false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (isKoreanWordInside(paragraph, at)) {
            continue;
        }
        const QString piece = paragraph.mid(start, at - start);
        start = at;
        const std::string trimmed = piece.trimmed().toStdString();
        if (!trimmed.empty()) {
            pieces.push_back({trimmed, displayColumns(trimmed), space || piece.front().isSpace()});
        }
        space = piece.back().isSpace();
    }

    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0;
    for (const Piece& next : pieces) {
        const std::size_t gap = next.afterSpace && used > 0 ? 1 : 0;
        if (used > 0 && used + gap + next.columns > columns) {
            lines.push_back(std::move(line));
            line.clear();
            used = 0;
        }
        if (used > 0 && next.afterSpace) {
            line += ' ';
            ++used;
        }
        line += next.text;
        used += next.columns;
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace updater::cli

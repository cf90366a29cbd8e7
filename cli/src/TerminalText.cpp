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

// The character that ends just before `at` (after: that starts at `at`).
char32_t pointBefore(const QString& text, qsizetype at) {
    if (at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate()) {
        return QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    }
    return text[at - 1].unicode();
}
char32_t pointAfter(const QString& text, qsizetype at) {
    if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    }
    return text[at].unicode();
}

// Chinese and Japanese (ideographs, kana, full-width forms) are written
// without spaces, and a line may break between two of their characters.
// Korean syllables are as wide, but Korean is written with spaces.
bool isWrittenWithoutSpaces(char32_t point) {
    return utf8proc_charwidth(static_cast<utf8proc_int32_t>(point)) == 2 &&
           QChar::script(point) != QChar::Script_Hangul;
}

// French sets a space inside « » and before ; : ! ?, where the Unicode rules
// break after any space: the mark stays with its word.
bool opensPhrase(QChar character) {
    return character.category() == QChar::Punctuation_Open || character.category() == QChar::Punctuation_InitialQuote;
}
bool closesPhrase(QChar character) {
    return character.category() == QChar::Punctuation_Close || character.category() == QChar::Punctuation_FinalQuote ||
           character == u';' || character == u':' || character == u'!' || character == u'?';
}

// Of the breaks the Unicode rules allow, those this layout takes: after a
// space, or beside a Chinese or Japanese character. Words of the languages
// written with spaces stay whole, as a reader expects in a terminal:
// "boot-loader", "--device", "부트로더".
bool isTaken(const QString& text, qsizetype at) {
    if (at <= 0 || at >= text.size()) {
        return true;
    }
    if (text[at - 1].isSpace()) {
        return !closesPhrase(text[at]) && !(at >= 2 && opensPhrase(text[at - 2]));
    }
    return isWrittenWithoutSpaces(pointBefore(text, at)) || isWrittenWithoutSpaces(pointAfter(text, at));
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
        if (!isTaken(paragraph, at)) {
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

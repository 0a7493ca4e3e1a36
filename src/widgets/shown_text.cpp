#include "widgets/shown_text.h"

#include <QTextBoundaryFinder>

namespace korvath {

namespace {

// The characters a text layout breaks a line at (QPainter::drawText, a label, QTextLayout).
bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Where a run that starts at `start` and is longer than kLongestShownRun is cut: after its first
// kLongestShownRun characters, or one before where that would part a surrogate pair.
qsizetype cutPoint(const QString& text, qsizetype start) {
    qsizetype at = start + ShownText::kLongestShownRun;
    if (text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate()) --at;
    return at;
}

}  // namespace

ShownText::ShownText(const QString& text, Wrapping wrapping) {
    shown_ = text;
    if (text.size() <= kLongestShownRun) return;  // no run can be too long
    // The parts [from, to) of the text left out.
    std::vector<std::pair<qsizetype, qsizetype>> left;
    auto keep = [&](qsizetype start, qsizetype end) {
        if (end - start > kLongestShownRun) left.emplace_back(cutPoint(text, start), end);
    };
    if (wrapping == Unwrapped) {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !isLineBreak(text.at(i))) continue;
            keep(start, i);
            start = i + 1;
        }
    } else {
        // The pieces between the places where a line may break, as the text layout finds them.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype start = 0;
        for (qsizetype next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
            // A piece ends with the space or line break after it: that stays, so that the piece
            // stays apart from the next.
            keep(start, text.at(next - 1).isSpace() ? next - 1 : next);
            start = next;
        }
    }
    if (left.empty()) return;
    QString shown;
    qsizetype from = 0;
    for (const auto& [cut, end] : left) {
        shown += QStringView(text).sliced(from, cut - from);
        cuts_.push_back({static_cast<int>(shown.size()), static_cast<int>(end - cut)});
        from = end;
    }
    shown += QStringView(text).sliced(from);
    shown_ = shown;
}

int ShownText::shownPosition(int textPosition) const {
    int before = 0;  // characters left out before the cut
    for (const Cut& c : cuts_) {
        const int cutInText = c.at + before;
        if (textPosition <= cutInText) break;
        if (textPosition < cutInText + c.removed) return c.at;
        before += c.removed;
    }
    return textPosition - before;
}

int ShownText::textPosition(int shownPosition) const {
    int before = 0;
    for (const Cut& c : cuts_) {
        if (shownPosition <= c.at) break;
        before += c.removed;
    }
    return shownPosition + before;
}

QString shownText(const QString& text, ShownText::Wrapping wrapping) { return ShownText(text, wrapping).text(); }

}  // namespace korvath

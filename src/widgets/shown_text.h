#pragma once
// The part of a text that a text widget lays out, measures and draws.
//
// A text may be of any length (a setting, a server's field, a paste), but a widget shows only so
// much of one line: laying out, measuring or keeping the whole of a long unbroken line costs
// memory and time in proportion to the line, not to what is seen of it. So a line (between line
// breaks) of a text shown on unwrapped lines, or a piece that cannot be broken (a word, or a run
// without break opportunities) of a text shown on wrapped lines, is kept to its first
// kLongestShownRun characters: far wider than any screen. The widget's text itself stays whole
// (it is selected and copied whole); only what is laid out is cut.
//
//   const ShownText shown(text(), ShownText::Unwrapped);
//   layout.setText(shown.text());                                      // as long as what it shows
//   const int inText = shown.textPosition(line.xToCursor(x));          // a position of text()
//
// A text without such a line is its own shown text (no copy, found without looking at each
// character when it is no longer than kLongestShownRun).
#include <QString>

#include <vector>

namespace korvath {

class ShownText {
public:
    // How the widget breaks the text into lines.
    enum Wrapping {
        Unwrapped,  // only at its line breaks: each line is cut
        Wrapped,    // also between words (and Chinese or Japanese characters): each piece is cut
    };

    // The characters laid out of one line or piece at most: at 4 px a character (the page's
    // smallest fonts) over 16,000 px, wider than any screen.
    static constexpr qsizetype kLongestShownRun = 4096;

    ShownText() = default;
    ShownText(const QString& text, Wrapping wrapping);

    // What is laid out: the text with the part of each overlong line or piece past its first
    // kLongestShownRun characters left out (never inside a surrogate pair).
    const QString& text() const { return shown_; }
    // True when nothing is left out.
    bool isWhole() const { return cuts_.empty(); }

    // A position of the text as a position of the shown text (one inside a part left out is
    // where that part was).
    int shownPosition(int textPosition) const;
    // A position of the shown text as a position of the text.
    int textPosition(int shownPosition) const;

private:
    struct Cut {
        int at;       // where in the shown text a part is left out
        int removed;  // its length
    };
    QString shown_;
    std::vector<Cut> cuts_;
};

// ShownText(text, wrapping).text().
QString shownText(const QString& text, ShownText::Wrapping wrapping);

}  // namespace korvath

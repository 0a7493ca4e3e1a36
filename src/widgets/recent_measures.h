#pragma once
// Measurements and layouts of texts, kept for the texts used most recently.
//
// A page shows the same texts again and again: a character's labels each time the character is
// shown again, a value each time a slider comes back to it, the same caption in every bar. Laying
// a text out (shaping it) is what measuring and drawing it costs; what was laid out is kept here
// under everything it depends on (text, font, what is measured and how, the line width) and
// found again instead. Only the most recently used are kept: the oldest go once `capacity` are.
// A text counts once for each kCharactersPerEntry characters it has begun (a label's text
// counts once), so that a few long texts do not keep as much as thousands of labels.
//
//   static RecentMeasures<QSize> sizes(4096);
//   return sizes.keptOr(TextKey{text, font, kWrappedSize, width}, [&] { return measure(text, font, width); });
//
// Meant for caches that live as long as the program (function statics): each is emptied as the
// application ends, while the font system that its fonts and layouts hold on to is still up.
#include <QCache>
#include <QFont>
#include <QHash>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

namespace korvath {

struct TextKey {
    QString text;
    QFont font;
    int kind = 0;     // what is measured, and how (wrapping, direction): the caller's numbers
    qreal width = 0;  // the line width, where it matters
    bool operator==(const TextKey& o) const {
        return kind == o.kind && width == o.width && text == o.text && font == o.font;
    }
};

inline size_t qHash(const TextKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.kind, key.width);
}

// How many characters of a kept text count as one entry.
inline constexpr qsizetype kCharactersPerEntry = 64;

// Has `empty` called as the application ends (before the font system goes), unless the number
// it returns is handed to noLongerEmptyAsTheApplicationEnds first.
int emptyAsTheApplicationEnds(std::function<void()> empty);
void noLongerEmptyAsTheApplicationEnds(int id);

template <class Value>
class RecentMeasures {
public:
    explicit RecentMeasures(qsizetype capacity)
        : kept_(capacity), emptier_(emptyAsTheApplicationEnds([this] { kept_.clear(); })) {}
    // One that goes before the application ends (a test's) is no longer emptied then.
    ~RecentMeasures() { noLongerEmptyAsTheApplicationEnds(emptier_); }
    RecentMeasures(const RecentMeasures&) = delete;
    RecentMeasures& operator=(const RecentMeasures&) = delete;

    // The value kept under `key` (now the most recently used), or else the one `measure()`
    // gives, kept from now on.
    template <class Measure>
    Value keptOr(const TextKey& key, Measure&& measure) {
        if (const Value* known = kept_.object(key)) return *known;
        Value value = std::forward<Measure>(measure)();
        kept_.insert(key, new Value(value), 1 + std::max<qsizetype>(0, key.text.size() - 1) / kCharactersPerEntry);
        return value;
    }

private:
    QCache<TextKey, Value> kept_;
    int emptier_;
};

}  // namespace korvath

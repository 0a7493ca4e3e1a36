#pragma once
// Measurements and layouts of texts, kept for the texts used most recently.
//
// A page shows the same texts again and again: a character's labels each time the character is
// shown again, a value each time a slider comes back to it, the same caption in every bar. Laying
// a text out (shaping it) is what measuring and drawing it costs; what was laid out is kept here
// under everything it depends on (text, font, what is measured and how, the line width) and
// found again instead. Only the most recently used are kept: the oldest go once `capacity` are.
//
//   static RecentMeasures<QSize> sizes(4096);
//   const TextKey key{text, font, kWrappedSize, width};
//   if (const QSize* known = sizes.find(key)) return *known;
//   return sizes.insert(key, measure(text, font, width));
#include <QFont>
#include <QHash>
#include <QString>

#include <cstddef>
#include <list>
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

template <class Value>
class RecentMeasures {
public:
    explicit RecentMeasures(std::size_t capacity) : capacity_(capacity) {}

    // The value kept under `key` (now the most recently used), or null.
    const Value* find(const TextKey& key) {
        const auto found = index_.constFind(key);
        if (found == index_.constEnd()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found.value());
        return &entries_.front().second;
    }

    // Keeps `value` under `key` (which is not kept yet); returns the kept value.
    const Value& insert(const TextKey& key, Value value) {
        if (entries_.size() >= capacity_) {
            index_.remove(entries_.back().first);
            entries_.pop_back();
        }
        entries_.emplace_front(key, std::move(value));
        index_.insert(key, entries_.begin());
        return entries_.front().second;
    }

    std::size_t size() const { return entries_.size(); }
    void clear() {
        index_.clear();
        entries_.clear();
    }

private:
    using Entries = std::list<std::pair<TextKey, Value>>;
    std::size_t capacity_;
    Entries entries_;  // the most recently used first
    QHash<TextKey, typename Entries::iterator> index_;
};

}  // namespace korvath

#include "app/shared_palettes.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

namespace korvath {

namespace {
constexpr int kMaxShared = 256;
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

struct Shared {
    QHash<QByteArray, QPalette> byColours;
    QSet<qint64> keys;  // the cache keys of the shared palettes
    // Palettes already looked up, by their cache key: a widget's palette is the same object
    // from one paint to the next, so its colours need reading only once.
    QHash<qint64, QPalette> byKey;
};

Shared& shared() {
    static Shared s;
    return s;
}

// The shared palette of the colours of `palette`, found by reading them all.
QPalette sharedByColours(Shared& s, const QPalette& palette) {
    QByteArray colours;
    colours.reserve(3 * QPalette::NColorRoles * static_cast<int>(sizeof(QRgb)));
    for (QPalette::ColorGroup g : kGroups) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = palette.brush(g, static_cast<QPalette::ColorRole>(r));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return palette;
            const QRgb rgba = b.style() == Qt::NoBrush ? 0u : b.color().rgba();
            colours.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
        }
    }
    if (const auto it = s.byColours.constFind(colours); it != s.byColours.constEnd()) return *it;
    if (s.byColours.size() >= kMaxShared) {
        s.byColours.clear();
        s.keys.clear();
        s.byKey.clear();
    }
    s.byColours.insert(colours, palette);
    s.keys.insert(palette.cacheKey());
    return palette;
}
}  // namespace

QPalette sharedPalette(const QPalette& palette) {
    Shared& s = shared();
    const qint64 key = palette.cacheKey();
    if (s.keys.contains(key)) return palette;
    if (const auto known = s.byKey.constFind(key); known != s.byKey.constEnd()) return *known;
    if (s.byKey.size() >= 4 * kMaxShared) s.byKey.clear();
    const QPalette found = sharedByColours(s, palette);
    s.byKey.insert(key, found);
    return found;
}

int sharedPaletteCount() { return static_cast<int>(shared().byColours.size()); }

}  // namespace korvath

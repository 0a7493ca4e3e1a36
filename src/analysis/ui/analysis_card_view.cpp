/*
 * Turns one analysis card into a clickable widget: the constructor resolves every text up front
 * (heading pieces, the optional subtitle, and each row's steps with label, result and colour), and
 * paintEvent only lays them out. All drawing happens in the card's own box units; paintEvent
 * scales the painter by scale() and centres the box, while sizeHint and heightForWidth report the
 * same box so layouts keep its proportions. The column is icon tile, heading, subtitle and rows,
 * with the free height shared out as equal gaps.
 */
#include "analysis/ui/analysis_card_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/localization.h"
#include "calculator/ui/analysis_rows.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

namespace {

// Side of the icon in card units; with the margin on both sides the tile's square takes 108 units
// of height.
constexpr int kIconSize = 100;
constexpr int kIconMargin = 4;  // around the raised tile
constexpr int kIconRadius = 10;
constexpr int kHeadingPx = 20;
constexpr int kSubtitlePx = 10;
constexpr int kRowPx = 15;
constexpr int kRowGap = 10;

// Converts with an explicit length, since a string_view need not end in a null.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

QFont fontOfSize(const QFont& base, int px) {
    QFont f = base;
    f.setPixelSize(px);
    return f;
}

// Height of a text line wrapped within `width`.
double lineHeight(const QFont& font, const QString& text, double width) {
    // The rectangle is 1e6 units tall so that only the width limits wrapping; the returned height
    // counts every wrapped line.
    const QFontMetricsF fm(font);
    return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text).height();
}

}  // namespace

// box_ holds the card's unscaled size, and scale, sizeHint, heightForWidth and paintEvent all read
// it.
AnalysisCardView::AnalysisCardView(const AnalysisCard& card, QWidget* parent)
    : QAbstractButton(parent), box_(card.size.width, card.size.height) {
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height-for-width lets a vertical layout give the card a height that follows the width it is
    // given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    // With no icon image icon_ stays null, so hasIconTile is false and paintEvent leaves out both
    // the tile and its gap.
    if (!card.iconimage.empty()) {
        // The game's artwork is not shipped: the icon is drawn as the character's stand-in.
        const CharacterInfo* c = findCharacter(card.character);
        // Falls back to the raw character key when the table has no entry for it.
        const QString name = c ? fromView(c->en) : fromView(card.character);
        icon_ = placeholderPixmap(name, accentColor(fromView(card.character)), kIconSize, false);
    }
    for (const CardText& part : card.heading)
        heading_ += part.translated ? tx(fromView(part.text)) : fromView(part.text);
    if (card.subtitle) subtitle_ = tx("DMG EXP plus when getting following bonus");

    const QColor second = currentDarkPrimary();
    // Each row becomes stepCount steps; a label is the translated row name followed by the step's
    // literal, and a step is coloured either black or the theme's dark primary.
    for (const AnalysisCardRow& r : card.rows) {
        std::vector<Step> steps;
        for (int i = 0; i < r.stepCount(); ++i) {
            steps.push_back({tx(fromView(r.name())) + fromView(r.literal(i)), analysisResultText(r.resultNumber(i)),
                             stepColour(i) == StepColour::black ? QColor(Qt::black) : second});
        }
        rows_.push_back(std::move(steps));
    }
    setText(literalAmpersands(heading_));  // the heading is drawn from heading_; no shortcut
}

double AnalysisCardView::scale() const {
    // An empty or negative box would divide by zero, so it is drawn unscaled.
    if (box_.width() <= 0 || box_.height() <= 0) return 1.0;
    // Contain: the whole box fits, proportions kept.
    return std::min(width() / double(box_.width()), height() / double(box_.height()));
}

QSize AnalysisCardView::sizeHint() const { return box_; }

int AnalysisCardView::heightForWidth(int width) const {
    // A zero-width box cannot be scaled, so its height is returned as it stands.
    if (box_.width() <= 0) return box_.height();
    // For example, a 300x200 box at width 150 gives 200 * 150 / 300 = 100.
    return static_cast<int>(std::lround(box_.height() * double(width) / box_.width()));
}

void AnalysisCardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const double k = scale();
    // Translating before scaling keeps the centring offsets in widget pixels; everything after
    // this is in box units.
    p.translate((width() - box_.width() * k) / 2, (height() - box_.height() * k) / 2);
    p.scale(k, k);
    const double w = box_.width();

    if (isDown() || underMouse()) {
        p.setPen(Qt::NoPen);
        // A press shades the card more darkly (alpha 30) than hovering does (alpha 12).
        p.setBrush(QColor(0, 0, 0, isDown() ? 30 : 12));
        p.drawRect(QRectF(0, 0, w, box_.height()));
    }

    // The children of the column and their heights; the free height is split evenly.
    const QFont headingFont = fontOfSize(font(), kHeadingPx);
    const QFont subtitleFont = fontOfSize(font(), kSubtitlePx);
    const QFont rowFont = fontOfSize(font(), kRowPx);
    const double iconHeight = hasIconTile() ? kIconSize + 2 * kIconMargin : 0;
    const double headingHeight = lineHeight(headingFont, heading_, w);
    const double subtitleHeight = subtitle_.isEmpty() ? 0 : lineHeight(subtitleFont, subtitle_, w);
    const double rowHeight = QFontMetricsF(rowFont).height();
    // The constant 1 counts the heading, which is always drawn.
    const int children = (hasIconTile() ? 1 : 0) + 1 + (subtitle_.isEmpty() ? 0 : 1) + rowCount();
    const double used = iconHeight + headingHeight + subtitleHeight + rowHeight * rowCount();
    // Dividing by children + 1 leaves equal space above the first child, between children and
    // below the last. For example, a 300-unit box with 200 units used and 4 children gives gaps of
    // 20. When the content is taller than the box the gap becomes 0 and the children stack
    // tightly.
    const double gap = std::max(0.0, (box_.height() - used) / (children + 1));

    double y = gap;
    if (hasIconTile()) {
        // The tile is a square centred horizontally in the box.
        drawIconTile(p, QRectF((w - iconHeight) / 2, y, iconHeight, iconHeight));
        y += iconHeight + gap;
    }
    p.setPen(Qt::black);
    p.setFont(headingFont);
    p.drawText(QRectF(0, y, w, headingHeight), Qt::AlignHCenter | Qt::TextWordWrap, heading_);
    y += headingHeight + gap;
    if (!subtitle_.isEmpty()) {
        p.setFont(subtitleFont);
        p.drawText(QRectF(0, y, w, subtitleHeight), Qt::AlignHCenter | Qt::TextWordWrap, subtitle_);
        y += subtitleHeight + gap;
    }
    p.setFont(rowFont);
    // Rows do not wrap, so each one takes the single-line height of the row font.
    for (const auto& r : rows_) {
        drawRow(p, r, y);
        y += rowHeight + gap;
    }
}

void AnalysisCardView::drawIconTile(QPainter& p, const QRectF& area) const {
    // The tile is inset by the margin so that the shadow drawn around and below it stays inside
    // the given area.
    const QRectF tile = area.adjusted(kIconMargin, kIconMargin, -kIconMargin, -kIconMargin);
    // A raised card: a soft shadow under a white rounded tile.
    p.setPen(Qt::NoPen);
    // Three translucent layers, each larger and lower than the last, overlap to darken towards the
    // tile's edge; the largest is drawn first.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(tile.translated(0, i * 0.8).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5), kIconRadius,
                          kIconRadius);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(tile, kIconRadius, kIconRadius);
    QPainterPath clip;
    clip.addRoundedRect(tile, kIconRadius, kIconRadius);
    // save and restore keep the rounded clip to the pixmap alone.
    p.save();
    p.setClipPath(clip);
    // The whole pixmap is scaled to fill the tile.
    p.drawPixmap(tile, icon_, QRectF(icon_.rect()));
    p.restore();
}

void AnalysisCardView::drawRow(QPainter& p, const std::vector<Step>& row, double top) const {
    // Label, gap, result; for a second step a gap, then its label, gap and result.
    const QFontMetricsF fm(p.font());
    // The baseline is the row's top plus the ascent, so the glyphs start at top.
    const double baseline = top + fm.ascent();
    double x = 0;
    // Rows are drawn left-aligned from x = 0. A second step starts one extra kRowGap after the
    // first step's result, so a two-step row reads label, gap, result, gap, gap, label, gap,
    // result.
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) x += kRowGap;
        p.setPen(row[i].color);
        p.drawText(QPointF(x, baseline), row[i].label);
        x += fm.horizontalAdvance(row[i].label) + kRowGap;
        p.drawText(QPointF(x, baseline), row[i].result);
        x += fm.horizontalAdvance(row[i].result);
    }
}

}  // namespace korvath

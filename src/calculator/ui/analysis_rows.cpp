/*
 * Builds the rows of the analysis panel. Each AnalysisRow shows the caption/gain pairs of its row
 * spec for the stat being raised. The constructor copies the hit's scalings and extras, lays out
 * the labels and calls refresh(). refresh() recomputes each pair's gain with analysisGain against
 * the page state it points to and formats it through analysisResultText. The build functions
 * differ only in the row kind they pass, and each colours the second pair with
 * currentDarkPrimary(). The row keeps only a pointer to the state, so the state must outlive it.
 */
#include "calculator/ui/analysis_rows.h"

#include <QApplication>
#include <QHBoxLayout>

#include "app/localization.h"
#include "app/theme.h"
#include "widgets/theme_colours.h"
#include "calculator/page_state.h"
#include "widgets/selectable_text.h"
#include "data/material_palettes.h"

namespace korvath {

namespace {

// Pixel size of every caption and gain label.
constexpr int kRowFontPx = 15;

// The translated caption of a row (the keys of analysisRowSpec).
QString captionText(std::string_view key) {
    // Each known key reaches tx as its own literal, which the key check of the tests can find. Any
    // other key is still translated, from its raw bytes.
    if (key == "ATK") return tx("ATK");
    if (key == "Crit Rate") return tx("Crit Rate");
    if (key == "Crit Damage") return tx("Crit Damage");
    if (key == "Damage Bonus") return tx("Damage Bonus");
    if (key == "EM") return tx("EM");
    // The length is passed explicitly because a string_view need not end in a null byte.
    return tx(QString::fromUtf8(key.data(), static_cast<int>(key.size())));
}

}  // namespace

QString analysisResultText(const std::string& number) {
    // Only exactly "-" is the no-value marker. Every other text is wrapped unchanged, so a sign
    // already in the number stays after the plus.
    if (number == "-") return tx("DMG") + QStringLiteral(" -");
    return tx("DMG") + "+" + QString::fromStdString(number) + "%";
}

QColor currentDarkPrimary() {
    // The palette is looked up by the current theme's palette name. When no palette has that name,
    // the Link colour of the theme colours is used instead.
    const ThemeSpec spec = themeSpec(ThemeSwitcher::instance().number());
    if (const MaterialPalette* p = findPalette(spec.palette.toStdString())) return QColor(QRgb(p->shade(700)));
    return themeColours().color(QPalette::Link);
}

AnalysisRow::AnalysisRow(const MyHomePageState& state, AnalysisRowKind kind,
                         std::span<const BaseSectionItem> scalings, std::span<const double> extras, Element element,
                         AttackKind attackKind, double bonusCR, const QColor& secondColor, QWidget* parent)
    : QWidget(parent),
      state_(&state),
      spec_(&analysisRowSpec(kind)),
      scalings_(scalings.begin(), scalings.end()),
      extras_(extras.begin(), extras.end()),
      element_(element),
      kind_(attackKind),
      bonusCR_(bonusCR) {
    // No margins and 10 px between labels; the stretch added after the loop keeps all pairs on the
    // left.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (int i = 0; i < spec_->pairCount; ++i) {
        // The first pair is black and a second pair takes secondColor. Labels start empty and get
        // their text from refresh().
        const QColor color = i == 0 ? QColor(Qt::black) : secondColor;
        captions_[i] = new SelectableText({}, color, kRowFontPx);
        gains_[i] = new SelectableText({}, color, kRowFontPx);
        row->addWidget(captions_[i]);
        row->addWidget(gains_[i]);
    }
    row->addStretch(1);
    // Texts are filled once here. Later changes to the state show only after another refresh()
    // call.
    refresh();
}

void AnalysisRow::refresh() {
    for (int i = 0; i < spec_->pairCount; ++i) {
        const AnalysisPair& pair = spec_->pairs[i];
        // The translated caption key is followed by the spec's suffix, which is not translated.
        captions_[i]->setText(captionText(pair.captionKey) +
                              QString::fromUtf8(pair.suffix.data(), static_cast<int>(pair.suffix.size())));
        // Pairs differ only in their raise value. The gain is computed anew on each refresh from
        // the stored copies of scalings and extras.
        const AnalysisGain g = analysisGain(*state_, scalings_, extras_, element_, kind_, pair.raise, bonusCR_);
        gains_[i]->setText(analysisResultText(g.text));
    }
}

AnalysisRow* buildAtkAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                              std::span<const double> extras, ElementKey element, AttackKindKey kind, double bonusCR,
                              QWidget* parent) {
    return new AnalysisRow(state, AnalysisRowKind::atk, scalings, extras, element.value, kind.value, bonusCR,
                           currentDarkPrimary(), parent);
}

AnalysisRow* buildCritAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                               std::span<const double> extras, ElementKey element, AttackKindKey kind,
                               double bonusCR, QWidget* parent) {
    return new AnalysisRow(state, AnalysisRowKind::crit, scalings, extras, element.value, kind.value, bonusCR,
                           currentDarkPrimary(), parent);
}

AnalysisRow* buildCritDAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                                std::span<const double> extras, ElementKey element, AttackKindKey kind,
                                double bonusCR, QWidget* parent) {
    return new AnalysisRow(state, AnalysisRowKind::critD, scalings, extras, element.value, kind.value, bonusCR,
                           currentDarkPrimary(), parent);
}

AnalysisRow* buildDmgAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                              std::span<const double> extras, ElementKey element, AttackKindKey kind, double bonusCR,
                              QWidget* parent) {
    return new AnalysisRow(state, AnalysisRowKind::dmg, scalings, extras, element.value, kind.value, bonusCR,
                           currentDarkPrimary(), parent);
}

AnalysisRow* buildEMAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                             std::span<const double> extras, AttackKindKey kind, QWidget* parent) {
    // The EM row always evaluates an Electro hit with no bonus crit rate, whatever the caller's
    // hit is.
    return new AnalysisRow(state, AnalysisRowKind::em, scalings, extras, Element::electro, kind.value, 0.0,
                           currentDarkPrimary(), parent);
}

}  // namespace korvath

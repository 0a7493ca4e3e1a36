#pragma once
// Rows of the panel analysis: for one hit, by how many percent its expected damage rises when
// a stat is raised (ATK, crit rate, crit damage, damage bonus, elemental mastery).
#include <QColor>
#include <QWidget>

#include <span>
#include <string>
#include <vector>

#include "calculator/analysis_gain.h"
#include "calculator/damage_engine.h"

namespace korvath {

struct MyHomePageState;
class SelectableText;

// Shade 700 of the current theme's palette (the current character's), the colour of a row's
// second pair.
QColor currentDarkPrimary();

// The result text of a gain given as its number text (analysisNumberText): "DMG+6.7%",
// "DMG+-0.0%"; a gain without a value ("-") shows "DMG -".
QString analysisResultText(const std::string& number);

class AnalysisRow : public QWidget {
    Q_OBJECT
public:
    AnalysisRow(const MyHomePageState& state, AnalysisRowKind kind, std::span<const BaseSectionItem> scalings,
                std::span<const double> extras, Element element, AttackKind attackKind, double bonusCR,
                const QColor& secondColor, QWidget* parent = nullptr);

    // Recomputes the gains from the page state.
    void refresh();

    int pairCount() const { return spec_->pairCount; }
    SelectableText* caption(int pair) const { return captions_[static_cast<std::size_t>(pair)]; }
    SelectableText* gain(int pair) const { return gains_[static_cast<std::size_t>(pair)]; }

private:
    const MyHomePageState* state_;
    const AnalysisRowSpec* spec_;
    std::vector<BaseSectionItem> scalings_;
    std::vector<double> extras_;
    Element element_;
    AttackKind kind_;
    double bonusCR_;
    SelectableText* captions_[2] = {nullptr, nullptr};
    SelectableText* gains_[2] = {nullptr, nullptr};
};

// "ATK" +10% / +5.8%.
AnalysisRow* buildAtkAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                              std::span<const double> extras, ElementKey element, AttackKindKey kind,
                              double bonusCR = 0.0, QWidget* parent = nullptr);
// "Crit Rate" +10% / +3.9%.
AnalysisRow* buildCritAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                               std::span<const double> extras, ElementKey element, AttackKindKey kind,
                               double bonusCR = 0.0, QWidget* parent = nullptr);
// "Crit Damage" +10% / +7.8%.
AnalysisRow* buildCritDAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                                std::span<const double> extras, ElementKey element, AttackKindKey kind,
                                double bonusCR = 0.0, QWidget* parent = nullptr);
// "Damage Bonus" +10%.
AnalysisRow* buildDmgAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                              std::span<const double> extras, ElementKey element, AttackKindKey kind,
                              double bonusCR = 0.0, QWidget* parent = nullptr);
// "EM" +100 / +23 of an Electro hit.
AnalysisRow* buildEMAnalysis(const MyHomePageState& state, std::span<const BaseSectionItem> scalings,
                             std::span<const double> extras, AttackKindKey kind, QWidget* parent = nullptr);

}  // namespace korvath

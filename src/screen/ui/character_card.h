#pragma once
// The character column: the current character's splash picture over the theme's light colour,
// and, centred, a dark header box with the character's element emblem and name, a gap, and the
// level box with the sliders for level, the three talent levels and the constellation.
#include <QPixmap>
#include <QWidget>

#include <string>

#include "screen/ui/panel_context.h"

class QLabel;
class QPainter;

namespace korvath {

class FittedPicture;
class SelectableText;

class CharacterCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEmblemHeight = 100;
    static constexpr int kNamePixelSize = 40;
    static constexpr int kGapAboveLevels = 200;
    static constexpr int kLevelBoxHeight = 400;

    explicit CharacterCard(const PanelContext& ctx, QWidget* parent = nullptr);

    // The character the card shows now.
    const std::string& shownCharacter() const { return shown_; }
    SelectableText* nameText() const { return name_; }
    FittedPicture* emblem() const { return emblem_; }
    QWidget* levelBox() const { return levelBox_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCharacter(const std::string& key);
    void paintSplash(QPainter& p) const;

    const MyHomePageState& state_;
    std::string shown_;
    QWidget* content_ = nullptr;
    FittedPicture* emblem_ = nullptr;
    SelectableText* name_ = nullptr;
    QWidget* levelBox_ = nullptr;
    QColor ground_;
    QColor accent_;
    QString initials_;
    QPixmap splash_;  // the painted splash, for splashFor_ at the widget's size
    std::string splashFor_;
};

}  // namespace korvath

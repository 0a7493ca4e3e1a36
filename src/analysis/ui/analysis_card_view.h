#pragma once
// One card of the "Panel Analysis" dialog, drawn from the card's texts and numbers: the icon
// tile, the heading, the subtitle and the rows, spread evenly over the card's fixed box. The
// card is scaled as a whole, proportions kept, to the width it is given. A press anywhere on
// it clicks it.
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <vector>

#include "analysis/analysis_card.h"

namespace korvath {

class AnalysisCardView : public QAbstractButton {
    Q_OBJECT
public:
    explicit AnalysisCardView(const AnalysisCard& card, QWidget* parent = nullptr);

    // The card's box in its own units, before scaling.
    QSize cardSize() const { return box_; }
    bool hasIconTile() const { return !icon_.isNull(); }
    QString headingText() const { return heading_; }
    QString subtitleText() const { return subtitle_; }  // empty: no subtitle

    // One step of a row as drawn: the label ("ATK+10%"), the result ("DMG+4.5%") and its colour.
    struct Step {
        QString label;
        QString result;
        QColor color;
    };
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<Step>& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }

    // The scale at which the card is drawn in its current width.
    double scale() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawIconTile(QPainter& p, const QRectF& area) const;
    void drawRow(QPainter& p, const std::vector<Step>& row, double top) const;

    QSize box_;
    QPixmap icon_;
    QString heading_;
    QString subtitle_;
    std::vector<std::vector<Step>> rows_;
};

}  // namespace korvath

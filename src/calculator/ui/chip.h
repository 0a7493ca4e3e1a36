#pragma once
// A chip bound to a handler row: a filter chip (switch, display-only or inert rows) or a choice
// chip (choice rows, where "none selected" is a state like any other).
//
// A tap hands the handler the opposite of what the chip shows (HandlerArg::selected) through
// fireHandler, then re-reads the state. refresh() re-reads what the chip shows from the state and
// never runs the handler; the widget keeps its identity across redraws.
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <optional>

#include "calculator/handlers.h"

namespace korvath {

class PageHost;

class Chip : public QAbstractButton {
    Q_OBJECT
public:
    // `shows` replaces the row's own show rule (the shared inert row shows what its chip says).
    Chip(PageHost& host, const HandlerRow& row, const QString& label, QWidget* parent = nullptr,
         std::optional<ChipShows> shows = std::nullopt);

    void refresh();
    bool isSelected() const { return isChecked(); }
    // The fill while selected and while not; an invalid colour keeps the palette's.
    void setColours(const QColor& selected, const QColor& background);
    const HandlerRow& row() const { return row_; }

    // The text the chip shows, as it is ("&" included). QAbstractButton::text() holds it with
    // every "&" doubled, so that it makes no shortcut.
    QString label() const { return label_; }
    void setLabel(const QString& label);

    // One line as wide as the text; narrower than that (down to its widest piece that cannot be
    // broken: a word, or one character of Chinese or Japanese) a long text wraps onto more lines
    // and the chip grows in height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The chip's selected state follows the page state only, never the click itself.
    void nextCheckState() override {}

private:
    void tapped();
    bool filterChip() const { return row_.kind != HandlerKind::Choice; }
    // The text's box within a chip `width` wide.
    QRect textRect(int width, int height) const;
    // Measures the text once per text and font (layouts ask for the sizes many times).
    void measure() const;

    PageHost& host_;
    const HandlerRow& row_;
    QString label_;
    QString shownLabel_;  // as far as it can be seen (shown_text.h): what is measured and drawn
    std::optional<ChipShows> shows_;
    QColor selectedFill_;
    QColor backgroundFill_;
    struct Measures {
        bool valid = false;
        QString text;
        QFont font;
        int mark = 0;
        QSize hint;
        int minimumWidth = 0;
        int wrapWidth = -1;
        int wrapHeight = 0;
    };
    mutable Measures measured_;
};

}  // namespace korvath

#pragma once
// A chip bound to a handler row: a filter chip (switch, display-only or inert rows) or a choice
// chip (choice rows, where "none selected" is a state like any other).
//
// A tap hands the handler the opposite of what the chip shows (HandlerArg::selected) through
// fireHandler, then re-reads the state. refresh() re-reads what the chip shows from the state and
// never runs the handler; the widget keeps its identity across redraws.
#include <QAbstractButton>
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
    const HandlerRow& row() const { return row_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The chip's selected state follows the page state only, never the click itself.
    void nextCheckState() override {}

private:
    void tapped();
    bool filterChip() const { return row_.kind != HandlerKind::Choice; }

    PageHost& host_;
    const HandlerRow& row_;
    std::optional<ChipShows> shows_;
};

}  // namespace korvath

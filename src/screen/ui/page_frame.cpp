#include "screen/ui/page_frame.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

#include "calculator/ui/my_home_page.h"
#include "data/material_palettes.h"
#include "screen/ui/analysis_button.h"
#include "screen/ui/artifact_cards.h"
#include "screen/ui/character_card.h"
#include "screen/ui/data_column.h"
#include "screen/ui/page_breakpoints.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/weapon_card.h"
#include "widgets/column_scroll.h"
#include "widgets/expandable_section.h"
#include "widgets/responsive_grid.h"
#include "widgets/widget_recycler.h"

namespace korvath {

namespace {

QColor shade(const char* palette, int n) { return QColor(QRgb(findPalette(palette)->shade(n))); }

// Fixes the widget's height at h, or frees it (nullopt) for its natural height.
void setHeightRule(QWidget* w, std::optional<int> h) {
    if (h) {
        if (w->minimumHeight() != *h || w->maximumHeight() != *h) w->setFixedHeight(*h);
    } else if (w->minimumHeight() != 0 || w->maximumHeight() != QWIDGETSIZE_MAX) {
        w->setMinimumHeight(0);
        w->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

}  // namespace

ContentColumn::ContentColumn(const QColor& background, QWidget* parent) : QWidget(parent), background_(background) {
    // It fills all of itself with an opaque colour: what lies behind it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new ColumnScroll(this);
    layout->addWidget(scroll_);
}

void ContentColumn::addPanel(QWidget* panel) {
    if (panel) scroll_->addWidget(panel);
}

void ContentColumn::setHeightRule(std::optional<int> height) {
    korvath::setHeightRule(this, height);
    const Qt::ScrollBarPolicy policy = height ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (scroll_->verticalScrollBarPolicy() != policy) scroll_->setVerticalScrollBarPolicy(policy);
    scroll_->setFollowsContent(!height);
}

void ContentColumn::paintEvent(QPaintEvent* event) {
    // Only what the repaint covers: a bar animating in a panel repaints a few thin strips of a
    // tall column, and a fill of the strips' bounding box would cost the area between them.
    QPainter p(this);
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.fillRect(r, background_);
    }
}

void buildPageBody(MyHomePage& page, QWidget* body, OpenStateMemory* sections) {
    MyHomePage* host = &page;
    // Damage bars of a block rebuilt for another character serve the new character's bars.
    auto* recycler = new WidgetRecycler(body);
    const PanelContext ctx(
        page, [host](QObject* owner, std::function<void()> fn) { host->addRefresher(owner, std::move(fn)); },
        sections, recycler);

    auto* grid = new ResponsiveGridLayout(kPageBreakpoints, body);

    auto* character = new CharacterCard(ctx, body);
    character->setObjectName("characterColumn");

    auto* equipment = new ContentColumn(shade("light green", 100), body);
    equipment->setObjectName("equipmentColumn");
    equipment->addPanel(new WeaponCard(ctx));
    equipment->addPanel(new ArtifactCards(ctx));

    auto* stats = new ContentColumn(shade("yellow", 100), body);
    stats->setObjectName("statsColumn");
    for (const PanelSlot& slot : statsColumnPanels()) stats->addPanel(slot.build(ctx));

    auto* damage = new ContentColumn(shade("red", 100), body);
    damage->setObjectName("damageColumn");
    for (const PanelSlot& slot : damageColumnPanels()) damage->addPanel(slot.build(ctx));

    auto* data = new DataColumn(page, ctx, body);

    grid->addWidget(character, kContentColumnSpans);
    grid->addWidget(equipment, kContentColumnSpans);
    grid->addWidget(stats, kContentColumnSpans);
    grid->addWidget(damage, kContentColumnSpans);
    grid->addWidget(data, kDataColumnSpans);

    // The grid follows the window: its class from the width, the heights from the height.
    auto layOut = [host, grid, character, equipment, stats, damage] {
        const QSize window = host->window()->size();
        grid->setClassWidth(window.width());
        const int h = panelHeight(window.height());
        setHeightRule(character, h);
        const std::optional<int> content =
            contentColumnsTakePanelHeight(window.width()) ? std::optional<int>(h) : std::nullopt;
        for (ContentColumn* column : {equipment, stats, damage}) column->setHeightRule(content);
    };
    layOut();
    ctx.onRedraw(body, layOut);
}

void installCalculatorScreen(MyHomePage& page) {
    auto sections = std::make_shared<OpenStateMemory>();
    page.setBodyBuilder(
        [sections](MyHomePage& p, QWidget* body) { buildPageBody(p, body, sections.get()); });
    new AnalysisButton(page);
}

}  // namespace korvath

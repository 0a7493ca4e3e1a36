#include "screen/ui/options_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <vector>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/ui/bound_check_box.h"
#include "calculator/ui/chip.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/number_field.h"
#include "calculator/ui/value_list.h"
#include "calculator/ui/value_slider.h"
#include "data/material_palettes.h"
#include "widgets/flow_layout.h"
#include "widgets/keyed_container.h"
#include "widgets/selectable_text.h"

namespace korvath {

namespace {

constexpr int kSpacing = 10;        // between the items of a line, between lines, and a gap's height
constexpr int kListWidth = 50;      // a drop-down list
constexpr int kFieldHeight = 50;    // a text field with its label
constexpr int kSliderWidth = 200;   // a slider without a width of its own
constexpr int kTextPixelSize = 15;  // headings, list items, field texts

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A label's text: the fixed parts translated once, the numbers worked out at each call.
class LabelComposer {
public:
    explicit LabelComposer(const OptionLabel& label) : label_(&label) {
        fixed_.reserve(label.size());
        for (const OptionLabelPart& part : label) {
            switch (part.kind) {
            case OptionLabelPart::Kind::Key: fixed_.push_back(tx(fromView(part.text))); break;
            case OptionLabelPart::Kind::Plain: fixed_.push_back(fromView(part.text)); break;
            case OptionLabelPart::Kind::Value: fixed_.push_back({}); break;
            }
        }
        dynamic_ = labelHasNumbers(label);
    }

    bool dynamic() const { return dynamic_; }

    QString text(const MyHomePageState& state) const {
        QString out;
        for (size_t i = 0; i < fixed_.size(); ++i) {
            const OptionLabelPart& part = (*label_)[i];
            out += part.kind == OptionLabelPart::Kind::Value ? QString::fromStdString(part.value(state)) : fixed_[i];
        }
        return out;
    }

private:
    const OptionLabel* label_;
    std::vector<QString> fixed_;
    bool dynamic_ = false;
};

// A text that asks for one line as wide as it is, and wraps when its row is narrower.
class WrappingText : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        if (!wordWrap()) return QLabel::sizeHint();
        if (measuredText_ != text() || measuredFont_ != font()) {
            const QFontMetrics fm(font());
            measuredText_ = text();
            measuredFont_ = font();
            measured_ = {fm.horizontalAdvance(text()) + 2, fm.height()};
        }
        return measured_;
    }

private:
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measured_;
};

// A row group of a given width: that wide where its line has the room, narrower (down to its
// widest control) where it has not, its controls then wrapping inside it.
class RowBox : public QWidget {
public:
    explicit RowBox(int width) : width_(width) {
        setMaximumWidth(width);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    QSize sizeHint() const override { return {width_, heightForWidth(width_)}; }

private:
    int width_;
};

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new WrappingText(text, parent);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

void setPixelSize(QWidget* w, int px) {
    QFont f = w->font();
    f.setPixelSize(px);
    w->setFont(f);
}

// A text that follows the state when it holds numbers.
QLabel* composedLabel(const PanelContext& ctx, const OptionLabel& text, QWidget* parent) {
    auto composer = std::make_shared<LabelComposer>(text);
    const MyHomePageState& state = ctx.state();
    QLabel* label = plainLabel(composer->text(state), parent);
    if (composer->dynamic())
        ctx.onRedraw(label, [label, composer, &state] { setTextIfChanged(label, composer->text(state)); });
    return label;
}

QWidget* makeChip(const PanelContext& ctx, const OptionItem& item, const HandlerRow& row) {
    const MyHomePageState& state = ctx.state();
    auto text = std::make_shared<LabelComposer>(item.text);
    auto tip = std::make_shared<LabelComposer>(item.tip.empty() ? item.text : item.tip);
    // A choice chip without a text of its own shows its value.
    const QString shown = item.text.empty() ? QString::number(row.value) : text->text(state);
    auto* chip = new Chip(ctx.host(), row, shown, nullptr, item.inertShows);
    // A filter chip's tooltip repeats its text (or says what the item says); a choice chip has
    // one only where the item gives it.
    const bool tipped = row.kind != HandlerKind::Choice || !item.tip.empty();
    if (tipped) chip->setToolTip(tip->text(state));
    if (!item.selected.palette.empty() || !item.background.palette.empty())
        chip->setColours(swatchColour(item.selected), swatchColour(item.background));
    const bool dynamic = text->dynamic() || (tipped && tip->dynamic());
    ctx.onRedraw(chip, [chip, text, tip, dynamic, tipped, &state] {
        chip->refresh();
        if (!dynamic) return;
        const QString t = text->text(state);
        chip->setLabel(t);
        if (!tipped) return;
        const QString tt = tip->text(state);
        if (tt != chip->toolTip()) chip->setToolTip(tt);
    });
    return chip;
}

// A labelled slider: the slider its full width where the line has the room for it and its
// label; where the line has not, the slider gives up to half of its width before the label
// wraps further.
class SliderBox : public QWidget {
public:
    SliderBox(int sliderWidth) : sliderWidth_(sliderWidth) {}
    void setSlider(QSlider* slider) {
        slider_ = slider;
        slider->setMinimumWidth(sliderWidth_ / 2);
        slider->setMaximumWidth(sliderWidth_);
    }
    QSize sizeHint() const override {
        QSize s = QWidget::sizeHint();
        if (slider_) s.rwidth() += sliderWidth_ - slider_->sizeHint().expandedTo(slider_->minimumSize()).width();
        return s;
    }

private:
    int sliderWidth_;
    QSlider* slider_ = nullptr;
};

QWidget* makeSlider(const PanelContext& ctx, const OptionItem& item) {
    auto* box = new SliderBox(item.width > 0 ? item.width : kSliderWidth);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    QLabel* text = composedLabel(ctx, item.text, box);
    text->setObjectName(fromView(item.handler) + QStringLiteral("Label"));
    text->setWordWrap(true);
    ValueSlider* slider = boundSlider(ctx, item.handler, box);
    box->setSlider(slider);
    if (!item.selected.palette.empty()) {
        QPalette pal = slider->palette();
        pal.setColor(QPalette::Highlight, swatchColour(item.selected));
        if (!item.background.palette.empty()) pal.setColor(QPalette::Button, swatchColour(item.background));
        slider->setPalette(pal);
    }
    if (item.indicator) {
        // The value indicator shows what the item says instead of the stored value; it follows
        // the slider's own refresh, which ran before.
        const MyHomePageState& state = ctx.state();
        const ValueText indicator = item.indicator;
        auto show = [slider, indicator, &state] {
            const QString tip = QString::fromStdString(indicator(state));
            if (slider->toolTip() != tip) slider->setToolTip(tip);
        };
        show();
        ctx.onRedraw(slider, show);
    }
    row->addWidget(text);
    row->addWidget(slider);
    return box;
}

QWidget* makeList(const PanelContext& ctx, const OptionItem& item) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    QLabel* text = composedLabel(ctx, item.text, box);
    text->setObjectName(fromView(item.handler) + QStringLiteral("Label"));
    ValueList* list = boundList(ctx, item.handler, box);
    setPixelSize(list, kTextPixelSize);
    list->setIconSize(QSize(20, 20));
    list->setFixedWidth(kListWidth);
    row->addWidget(text);
    row->addWidget(list);
    if (item.width > 0) {
        box->setFixedWidth(item.width);
        row->insertStretch(0, 1);
        row->addStretch(1);
    }
    return box;
}

QWidget* makeField(const PanelContext& ctx, const OptionItem& item, const HandlerRow& row) {
    auto* box = new QWidget;
    box->setFixedSize(item.width, kFieldHeight);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* caption = composedLabel(ctx, item.text, box);
    caption->setObjectName(fromView(item.handler) + QStringLiteral("Label"));
    setPixelSize(caption, 11);
    // A caption longer than the field is cut with an ellipsis; its tooltip holds it whole.
    const QString full = caption->text();
    const QString fitted = caption->fontMetrics().elidedText(full, Qt::ElideRight, item.width);
    if (fitted != full) {
        caption->setText(fitted);
        caption->setToolTip(full);
    }
    NumberField* field = boundField(ctx, item.handler, box);
    setPixelSize(field, kTextPixelSize);
    field->setTextMargins(5, 0, 5, 0);
    if (!fieldText(row, ctx.state())) {
        // A field that keeps no text of its own starts with the stored number, 0 as empty.
        const double v = fieldValue(row.field, ctx.state()).value_or(0.0);
        field->setText(v == 0.0 ? QString() : QString::fromStdString(intText(static_cast<long long>(std::trunc(v)))));
    }
    column->addWidget(caption);
    column->addWidget(field);
    return box;
}

QWidget* makeCheckBox(const PanelContext& ctx, const OptionItem& item) {
    LabelComposer text(item.text);
    return boundCheckBox(ctx, item.handler, text.text(ctx.state()));
}

QWidget* makeControl(const PanelContext& ctx, const OptionItem& item) {
    const HandlerRow& row = handlerRow(item.handler);
    switch (item.look) {
    case ControlLook::Chip: return makeChip(ctx, item, row);
    case ControlLook::Slider: return makeSlider(ctx, item);
    case ControlLook::List: return makeList(ctx, item);
    case ControlLook::Field: return makeField(ctx, item, row);
    case ControlLook::CheckBox: return makeCheckBox(ctx, item);
    }
    return nullptr;
}

// Places the shown items: lines inside columns, groups inside lines.
class ItemLayout {
public:
    ItemLayout(const PanelContext& ctx, QVBoxLayout* column) : ctx_(ctx) {
        Frame top;
        top.column = column;
        top.built = true;
        frames_.push_back(top);
    }

    void add(const OptionItem& item) {
        const MyHomePageState& state = ctx_.state();
        switch (item.kind) {
        case ItemKind::Control:
            if (!itemShown(item, state)) return;
            buildPendingGroups();
            openLine(frames_.back(), item.centred)->addWidget(makeControl(ctx_, item));
            endLine(frames_.back(), item);
            return;
        case ItemKind::Heading: {
            Frame& f = frames_.back();
            f.line = nullptr;
            if (!f.column) return;
            auto* text = new SelectableText(LabelComposer(item.text).text(state), Qt::black, kTextPixelSize);
            text->setWordWrap(true);
            f.column->addWidget(text);
            return;
        }
        case ItemKind::Gap:
            if (itemShown(item, state)) addGaps(frames_.back(), 1);
            return;
        case ItemKind::BeginRow:
        case ItemKind::BeginColumn: {
            Frame f;
            f.group = &item;
            frames_.push_back(f);
            return;
        }
        case ItemKind::End: {
            const Frame f = frames_.back();
            if (frames_.size() > 1) frames_.pop_back();
            if (f.built) endLine(frames_.back(), item);
            return;
        }
        }
    }

private:
    struct Frame {
        const OptionItem* group = nullptr;  // the Begin item; nullptr for the top
        bool built = false;
        QVBoxLayout* column = nullptr;  // a column: its lines go here
        FlowLayout* line = nullptr;     // the open line of a column, or the row of a row group
        bool isRow = false;
    };

    FlowLayout* newLine(QWidget* box, bool centred) {
        auto* line = new FlowLayout(box, kSpacing, kSpacing);
        line->setContentsMargins(0, 0, 0, 0);
        line->setLineAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
        return line;
    }

    FlowLayout* openLine(Frame& f, bool centred) {
        if (f.isRow || f.line) return f.line;
        auto* box = new QWidget;
        f.line = newLine(box, centred);
        f.column->addWidget(box);
        return f.line;
    }

    void addGaps(Frame& f, int n) {
        if (f.isRow) return;  // a row group is one line
        f.line = nullptr;
        if (f.column) f.column->addSpacing(kSpacing * n);
    }

    void endLine(Frame& f, const OptionItem& item) {
        if (item.gapsAfter > 0)
            addGaps(f, item.gapsAfter);
        else if (item.endsLine && !f.isRow)
            f.line = nullptr;
    }

    // Groups are made when their first shown control comes, so a group with nothing shown
    // leaves no trace.
    void buildPendingGroups() {
        for (size_t i = 1; i < frames_.size(); ++i) {
            Frame& f = frames_[i];
            if (f.built) continue;
            QWidget* box = nullptr;
            if (f.group->kind == ItemKind::BeginRow) {
                box = f.group->width > 0 ? new RowBox(f.group->width) : new QWidget;
                f.isRow = true;
                f.line = newLine(box, true);
            } else {
                box = new QWidget;
                f.column = new QVBoxLayout(box);
                f.column->setContentsMargins(0, 0, 0, 0);
                f.column->setSpacing(0);
            }
            openLine(frames_[i - 1], false)->addWidget(box);
            f.built = true;
        }
    }

    const PanelContext& ctx_;
    std::vector<Frame> frames_;
};

struct AccentShade {
    std::string_view palette;
    int shade;
    QRgb rgb;
};
constexpr AccentShade kAccents[] = {
    {"teal accent", 200, 0x64FFDA},
    {"teal accent", 400, 0x1DE9B6},
    {"blue accent", 200, 0x448AFF},
};

}  // namespace

QColor swatchColour(const Swatch& swatch) {
    if (swatch.palette.empty()) return {};
    if (swatch.palette.front() == '#') return QColor(fromView(swatch.palette));
    for (const AccentShade& a : kAccents)
        if (a.palette == swatch.palette && a.shade == swatch.shade) return QColor(a.rgb);
    const MaterialPalette* p = findPalette(swatch.palette);
    if (p == nullptr || p->shade(swatch.shade) == 0) return {};
    return QColor(QRgb(p->shade(swatch.shade)));
}

void buildOptionItems(const PanelContext& ctx, QVBoxLayout* column, const OptionItems& items) {
    ItemLayout layout(ctx, column);
    for (const OptionItem& item : items) layout.add(item);
}

QString shownItemsKey(const OptionItems& items, const MyHomePageState& state) {
    QString key;
    key.reserve(static_cast<qsizetype>(items.size()));
    for (const OptionItem& item : items)
        key += (item.kind == ItemKind::Control || item.kind == ItemKind::Gap) && !itemShown(item, state) ? QLatin1Char('0')
                                                                                                       : QLatin1Char('1');
    return key;
}

KeyedContainer* optionItemsBlock(const PanelContext& ctx, const OptionItems& items) {
    const MyHomePageState& state = ctx.state();
    return keyedBlock(
        ctx, [&items, &state] { return shownItemsKey(items, state); },
        [&items](const PanelContext& inner, KeyedContainer& block) {
            block.column()->setSpacing(0);
            buildOptionItems(inner, block.column(), items);
        });
}

}  // namespace korvath

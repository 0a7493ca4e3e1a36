#include "equipment/ui/sub_stat_editor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/localization.h"
#include "widgets/drag_scroll.h"
#include "widgets/focus_wheel.h"
#include "widgets/dialog_barrier.h"

namespace korvath {

namespace {

// A row that reports a press on itself or on its text (a press on its check box, arrows or
// slider is taken by that control).
class PressableRow : public QWidget {
public:
    PressableRow(std::function<void()> pressed, QWidget* parent) : QWidget(parent), pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            down_ = true;
            e->accept();
        } else {
            QWidget::mousePressEvent(e);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool wasDown = down_;
        down_ = false;
        if (wasDown && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            e->accept();
            pressed_();
            return;
        }
        QWidget::mouseReleaseEvent(e);
    }

private:
    std::function<void()> pressed_;
    bool down_ = false;
};

// A row's left or right arrow, easy to hit: a square target of kArrowTarget pixels whose arrow is
// drawn large enough to see where it is (the style draws an arrow of a few pixels whatever the
// button's size), with the style's raised look under the mouse.
class StepArrow : public QToolButton {
public:
    static constexpr int kArrowTarget = 24;

    StepArrow(Qt::ArrowType direction, QWidget* parent) : QToolButton(parent) {
        setArrowType(direction);
        setAutoRaise(true);
        setFixedSize(kArrowTarget, kArrowTarget);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.features &= ~QStyleOptionToolButton::Arrow;
        option.arrowType = Qt::NoArrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        // A triangle 8 wide and 14 high in the middle, pointing the button's way.
        const QPointF c = QRectF(rect()).center();
        const double w = 4, h = 7;
        const double tip = arrowType() == Qt::LeftArrow ? -w : w;
        const QPointF points[] = {{c.x() + tip, c.y()}, {c.x() - tip, c.y() - h}, {c.x() - tip, c.y() + h}};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // In the colour the style gives its own arrows: the text's, a little lighter.
        QColor colour = option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
        colour.setAlpha(160);
        painter.setBrush(colour);
        painter.drawPolygon(points, 3);
    }
};

int sliderSteps(double value) { return static_cast<int>(std::lround(value * SubStatEditor::kSliderScale)); }

}  // namespace

SubStatEditor::SubStatEditor(PageHost& host, int slot, QWidget* parent) : QDialog(parent), host_(host), slot_(slot) {
    setObjectName(QStringLiteral("substateditor%1").arg(slot));
    setWindowTitle(tx("Set artifact stats:"));

    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(tx("Set artifact stats:"), this);
    title->setTextFormat(Qt::PlainText);
    QFont tf = title->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    title->setFont(tf);
    outer->addWidget(title);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new DragScroll(scroll);
    auto* content = new QWidget(scroll);
    content->setMinimumWidth(400);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    for (const SubStatRow& def : substatrows) {
        const SubStat stat = def.stat;
        Row& r = rows_[index(stat)];
        r.row = new PressableRow([this, stat] { onSubStatRowPressed(stat); }, content);
        r.row->setObjectName(QStringLiteral("substatrow_") + QString::fromUtf8(def.field.data(), def.field.size()));

        r.check = new QCheckBox(r.row);
        // clicked carries the box's new state, the opposite of what it showed; a programmatic
        // change in refresh() does not emit it.
        connect(r.check, &QCheckBox::clicked, this, [this, stat](bool on) { onSubStatChecked(stat, on); });

        r.left = new StepArrow(Qt::LeftArrow, r.row);
        connect(r.left, &QToolButton::clicked, this, [this, stat] { onSubStatDecreased(stat); });

        r.right = new StepArrow(Qt::RightArrow, r.row);
        connect(r.right, &QToolButton::clicked, this, [this, stat] { onSubStatIncreased(stat); });

        r.text = new QLabel(r.row);
        r.text->setTextFormat(Qt::PlainText);
        r.text->setAlignment(Qt::AlignCenter);

        // A continuous slider from 0 to the row's maximum, in hundredths.
        r.slider = new FocusWheel<QSlider>(Qt::Horizontal, r.row);
        r.slider->setRange(0, sliderSteps(def.maximum));
        r.slider->setSingleStep(sliderSteps(def.step));
        r.slider->setPageStep(sliderSteps(def.step) * 10);
        connect(r.slider, &QSlider::valueChanged, this,
                [this, stat](int v) { onSubStatChanged(stat, static_cast<double>(v) / kSliderScale); });

        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(r.left);
        line->addWidget(r.text, 1);
        line->addWidget(r.right);
        auto* controls = new QVBoxLayout;
        controls->setContentsMargins(0, 0, 0, 0);
        controls->setSpacing(0);
        controls->addLayout(line);
        controls->addWidget(r.slider);
        auto* rowLayout = new QHBoxLayout(r.row);
        rowLayout->setContentsMargins(4, 2, 4, 2);
        rowLayout->addWidget(r.check, 0, Qt::AlignVCenter);
        rowLayout->addLayout(controls, 1);

        column->addWidget(r.row);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // As high as its rows need, no higher; where the window is lower, the rows scroll.
    const QMargins m = outer->contentsMargins();
    int height = m.top() + title->sizeHint().height() + outer->spacing() + content->sizeHint().height() + m.bottom();
    if (parent) height = std::min(height, std::max(300, parent->height() - 80));
    resize(440, height);

    refresh();
}

void SubStatEditor::refresh() {
    const MyHomePageState& s = host_.state();
    for (const SubStatRow& def : substatrows) {
        Row& r = rows_[index(def.stat)];
        {
            const QSignalBlocker block(r.check);
            r.check->setChecked(subStatOn(s, slot_, def.stat));
        }
        const QString value = QString::fromStdString(subStatValueText(s, slot_, def.stat));
        r.text->setText(tx(QString::fromUtf8(def.label.data(), def.label.size())) +
                        QString::fromUtf8(def.suffix.data(), def.suffix.size()) + value);
        r.slider->setToolTip(value);
        // The slider stands at the value (an imported value outside the range shows at the
        // nearer end and is not changed); while the user drags it, it stays under the pointer.
        if (!r.slider->isSliderDown()) {
            const QSignalBlocker block(r.slider);
            const double v = subStatValue(s, slot_, def.stat);
            r.slider->setValue(std::isfinite(v) ? sliderSteps(std::clamp(v, 0.0, def.maximum)) : 0);
        }
    }
}

std::string SubStatEditor::labelFor(SubStat stat) const {
    // Any text redraws the page; the field's name tells which row it came from.
    return "stat" + std::to_string(slot_) + std::string(subStatRow(stat).field);
}

void SubStatEditor::changed(SubStat stat) {
    refresh();
    host_.setLabel(labelFor(stat));
}

void SubStatEditor::onSubStatChecked(SubStat stat, bool on) {
    if (!setSubStatOn(host_.state(), slot_, stat, on)) {
        refresh();  // the box goes back to unticked; no page redraw
        return;
    }
    changed(stat);
}

void SubStatEditor::onSubStatChanged(SubStat stat, double position) {
    setSubStatFromSlider(host_.state(), slot_, stat, position);
    changed(stat);
}

void SubStatEditor::onSubStatDecreased(SubStat stat) {
    decreaseSubStat(host_.state(), slot_, stat);
    changed(stat);
}

void SubStatEditor::onSubStatIncreased(SubStat stat) {
    increaseSubStat(host_.state(), slot_, stat);
    changed(stat);
}

void SubStatEditor::onSubStatRowPressed(SubStat stat) { host_.setLabel(labelFor(stat)); }

SubStatEditor* openSubStatEditor(PageHost& host, int slot) {
    auto* dialog = new SubStatEditor(host, slot, host.dialogParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [&host](int) {
        // The editor closes only by dismissal: there is no result, so no redraw.
        host.setLabel(std::nullopt);
    });
    openOverWindow(dialog);
    return dialog;
}

}  // namespace korvath

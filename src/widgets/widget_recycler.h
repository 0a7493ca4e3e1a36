#pragma once
// Keeps the widgets of a part of a page that is being rebuilt, for the rebuild to take again,
// instead of deleting them and making the same widgets anew a moment later.
//
// A maker marks the widgets it may take again with a kind of its choosing; before a keyed
// container deletes its children, the recycler takes the marked widgets out of them and keeps
// them (hidden, in a holder of its own). The maker then asks for a widget of its kind before
// making one, and sets it up as if new. What no rebuild took again is deleted once the event
// loop turns, so that widgets kept from one block can serve another block rebuilt in the same
// redraw, but none is kept for long.
//
//   auto* bar = static_cast<DamageBar*>(recycler->take(kStoredBar));
//   if (!bar) bar = new DamageBar(...);
//   WidgetRecycler::markRecyclable(bar, kStoredBar);
#include <QObject>
#include <QPointer>

#include <map>
#include <vector>

class QWidget;

namespace korvath {

class WidgetRecycler : public QObject {
    Q_OBJECT
public:
    // The holder of the kept widgets is a hidden child of `owner`.
    explicit WidgetRecycler(QWidget* owner);
    ~WidgetRecycler() override;

    // `widget` may be kept and taken again as a widget of `kind` (a positive number).
    static void markRecyclable(QWidget* widget, int kind);
    static int kindOf(const QWidget* widget);

    // Takes the marked widgets out of the children of `root` (not root itself) and keeps them.
    // Marked widgets inside a marked widget go with it.
    void keepFrom(QWidget* root);
    // A kept widget of `kind` (the one kept first), no longer kept; null when there is none.
    // The caller gives it its new parent.
    QWidget* take(int kind);
    // How many widgets are kept now.
    int keptCount() const;

private:
    void keepBelow(QWidget* parent);
    void scheduleDrop();
    void drop();  // deletes what is kept
    QWidget* holder_;
    std::map<int, std::vector<QPointer<QWidget>>> kept_;
    bool dropScheduled_ = false;
};

}  // namespace korvath

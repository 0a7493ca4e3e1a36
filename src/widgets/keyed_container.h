#pragma once
// A container whose children depend on a structure key: which character's rows, which weapon's
// chips, whether a switch shows a block of rows. The children are built once for a key; at each
// refresh the key is computed again and
//   - when it is the same, the children are only refreshed (the closures they registered run);
//   - when it differs, the children are destroyed and built anew for the new key, then refreshed.
// So a redraw never rebuilds a panel whose key did not change, and widgets keep their identity
// (focus, caret, a slider being dragged, an open section) as long as the key stays.
//
//   auto* rows = new KeyedContainer(
//       [&state] { return QString::fromStdString(state.character); },      // the key
//       [&](KeyedContainer& c) {                                             // the build
//           auto* label = new QLabel;
//           c.column()->addWidget(label);
//           c.onRefresh(label, [label, &state] { setTextIfChanged(label, ...); });
//       });
//   ...at every redraw: rows->refresh();
//
// The build runs in the constructor and after each key change; it puts its widgets into
// column() and registers what a refresh re-reads with onRefresh(). A container inside another
// container's build registers its own refresh() with the outer one, so nesting works as
// expected (the outer key decides first).
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "widgets/widget_recycler.h"

class QVBoxLayout;

namespace korvath {

class KeyedContainer : public QWidget {
    Q_OBJECT
public:
    using KeyFn = std::function<QString()>;
    using BuildFn = std::function<void(KeyedContainer&)>;

    KeyedContainer(KeyFn key, BuildFn build, QWidget* parent = nullptr);

    QVBoxLayout* column() const { return column_; }

    // Registers fn to run at every refresh until the next rebuild, and only while owner lives
    // (a null owner: until the next rebuild). Meant for the build function.
    void onRefresh(QObject* owner, std::function<void()> fn);

    // Rebuilds when the key changed, then runs the registered closures in registration order.
    void refresh();
    // Rebuilds now, whatever the key (e.g. after a change the key does not capture).
    void rebuild();

    // The key the current children were built for.
    QString key() const { return key_; }

    // Before a rebuild deletes the children, the recycler keeps those marked for it (for the
    // rebuild, or another one in the same redraw, to take again).
    void setRecycler(WidgetRecycler* recycler) { recycler_ = recycler; }
    // How many times the children were built (1 after construction).
    int buildCount() const { return buildCount_; }

signals:
    void rebuilt();

private:
    void clearChildren();

    struct Refresher {
        QPointer<QObject> owner;
        bool owned = false;
        std::function<void()> fn;
    };
    KeyFn keyFn_;
    BuildFn build_;
    QVBoxLayout* column_;
    QPointer<WidgetRecycler> recycler_;
    std::vector<Refresher> refreshers_;
    QString key_;
    int buildCount_ = 0;
    bool refreshing_ = false;
};

}  // namespace korvath

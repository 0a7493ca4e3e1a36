#pragma once
// The navigation stack: the calculator page at the bottom ("/"), full side pages pushed
// over it and left by going back (the app bar's back arrow or the desktop's back actions).
#include <QStackedWidget>
#include <functional>

namespace korvath {

class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    void setRoot(QWidget* root);
    QWidget* root() const { return root_; }

    // Shows page over the current one; the navigator owns it.
    void push(QWidget* page);
    // Removes the top page (never the root).
    void pop();
    // Closes every dialog and page above the root, and whatever the root reports to close
    // (its drawer), so that the calculator page is on top.
    void popToRoot();
    void setOnPopToRoot(std::function<void()> fn) { onPopToRoot_ = std::move(fn); }

    int depth() const { return count(); }

signals:
    void pagePushed(QWidget* page);

protected:
    // The desktop's back actions (Escape, Alt+Left, the mouse's back button) leave a side page
    // as its app bar's back arrow does; on the calculator page they do nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* root_ = nullptr;
    std::function<void()> onPopToRoot_;
};

}  // namespace korvath

/*
 * A pop-up for choosing a server: a wheel of the names in serverlist, where each change of the
 * wheel's centre row is reported to onSelected as a position. open() places the pop-up over the
 * bottom quarter of the owner's window.
 */
#include "pages/ui/server_picker.h"

#include <QVBoxLayout>

#include "data/game_servers.h"
#include "widgets/wheel_picker.h"

namespace korvath {

ServerPicker::ServerPicker(QWidget* owner, std::function<void(int)> onSelected)
    : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint), owner_(owner) {
    setObjectName("serverPicker");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#serverPicker { background: white; }");
    QStringList names;
    // Each name is built from its bytes with an explicit length, so it does not need a terminating
    // null.
    for (const auto& s : serverlist) names << QString::fromUtf8(s.name.data(), static_cast<int>(s.name.size()));
    wheel_ = new WheelPicker(names, this);
    wheel_->setRowHeight(44);
    wheel_->setMagnification(1.3);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(wheel_);
    connect(wheel_, &WheelPicker::centreRowChanged, this, [onSelected = std::move(onSelected)](int row) {
        if (onSelected) onSelected(row);
    });
}

void ServerPicker::open() {
    QWidget* window = owner_->window();
    // The owner's window places the pop-up because the pop-up is a top-level window. For example,
    // a window 800 high gives h = 200 and a top-left at window point (0, 600), mapped to the
    // screen.
    const int h = window->height() / 4;
    const QPoint bottomLeft = window->mapToGlobal(QPoint(0, window->height() - h));
    setGeometry(QRect(bottomLeft, QSize(window->width(), h)));
    show();
    wheel_->setFocus();
}

}  // namespace korvath

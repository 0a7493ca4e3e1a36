#pragma once
// The launcher icon page: four alternative icons in a grid of two columns; a tap on one asks
// iOS to switch the app's launcher icon to it. The page keeps nothing.
#include <QList>

#include "pages/ui/native_services.h"
#include "pages/ui/side_page.h"

namespace korvath {

class IconSelector;

class AppIconPage : public SidePage {
    Q_OBJECT
public:
    explicit AppIconPage(Navigator* nav, const NativeServices& services = NativeServices::installed());

    // The tiles in the table's order.
    const QList<IconSelector*>& tiles() const { return tiles_; }

private:
    QList<IconSelector*> tiles_;
};

}  // namespace korvath

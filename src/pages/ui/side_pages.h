#pragma once
// The side pages reachable from the drawer.
#include "pages/ui/app_icon_page.h"
#include "pages/ui/app_widget_page.h"
#include "pages/ui/divuzaduv.h"
#include "pages/ui/videopage.h"
#include "pages/ui/websitepage.h"

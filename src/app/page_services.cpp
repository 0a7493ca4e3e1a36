#include "app/page_services.h"

#include "calculator/ui/my_home_page.h"

namespace korvath {

void installPageServices(MyHomePage& page) {
    (void)page;
}

}  // namespace korvath

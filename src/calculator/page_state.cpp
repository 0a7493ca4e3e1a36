#include "calculator/page_state.h"

namespace korvath {

MyHomePageState::MyHomePageState() = default;

}  // namespace korvath

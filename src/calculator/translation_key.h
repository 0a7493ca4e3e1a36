#pragma once
// The marker of a translation key held by code without widgets: the text is stored as it is
// and translated where it is shown. The key check of the tests finds a txkey call with a
// literal like a tx call.

namespace korvath {

constexpr const char* txkey(const char* key) { return key; }

}  // namespace korvath

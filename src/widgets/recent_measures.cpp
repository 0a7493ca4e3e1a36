#include "widgets/recent_measures.h"

#include <QCoreApplication>

#include <vector>

namespace korvath {

namespace {
std::vector<std::function<void()>>& emptiers() {
    static std::vector<std::function<void()>> all;
    return all;
}

void emptyAll() {
    for (const auto& empty : emptiers()) empty();
}
}  // namespace

void emptyAsTheApplicationEnds(std::function<void()> empty) {
    if (emptiers().empty()) qAddPostRoutine(emptyAll);
    emptiers().push_back(std::move(empty));
}

}  // namespace korvath

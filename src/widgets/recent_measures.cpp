/*
 * Calls the registered functions in id order from one Qt post routine. Each registration gets a
 * new id, which can be used to remove it beforehand.
 */
#include "widgets/recent_measures.h"

#include <QCoreApplication>

#include <map>

namespace korvath {

namespace {
std::map<int, std::function<void()>>& emptiers() {
    static std::map<int, std::function<void()>> all;
    return all;
}

void emptyAll() {
    for (const auto& [id, empty] : emptiers()) empty();
}
}  // namespace

int emptyAsTheApplicationEnds(std::function<void()> empty) {
    static int lastId = 0;
    // Only the first registration installs the routine, since lastId is 0 only then.
    if (lastId == 0) qAddPostRoutine(emptyAll);
    emptiers().emplace(++lastId, std::move(empty));
    return lastId;
}

void noLongerEmptyAsTheApplicationEnds(int id) { emptiers().erase(id); }

}  // namespace korvath

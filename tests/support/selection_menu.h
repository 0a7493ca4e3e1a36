#pragma once
// The context menu every selectable text offers: "Copy" (only while something is selected) and
// "Select All", which selects the whole text; Copy then puts it on the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/localization.h"

namespace korvath::testing_support {

inline void expectCopyAndSelectAllMenu(const std::function<QMenu*()>& menuOf, const std::function<QString()>& selected,
                                       const QString& whole) {
    std::unique_ptr<QMenu> menu(menuOf());
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), tx("Copy"));
    EXPECT_EQ(actions[1]->text(), tx("Select All"));
    EXPECT_FALSE(actions[0]->isEnabled());  // nothing selected yet
    actions[1]->trigger();
    EXPECT_EQ(selected(), whole);
    std::unique_ptr<QMenu> again(menuOf());
    ASSERT_TRUE(again->actions()[0]->isEnabled());
    again->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), whole);
}

}  // namespace korvath::testing_support

#pragma once
// Checks page-state fields by name against values worked out in a test.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "calculator/page_state.h"

namespace korvath::testing {

struct FieldValue {
    std::string_view field;
    double value;
};

// Doubles within a relative 1e-9 (0 must be 0 within 1e-12), whole-number fields exactly.
inline void expectFields(const MyHomePageState& s, std::initializer_list<FieldValue> expected,
                         std::string_view context = {}) {
    for (const FieldValue& e : expected) {
        if (const double* d = findField<double>(s, e.field)) {
            const double tolerance = e.value == 0.0 ? 1e-12 : 1e-9 * std::abs(e.value);
            EXPECT_NEAR(*d, e.value, tolerance) << context << ": " << e.field;
        } else if (const int* i = findField<int>(s, e.field)) {
            EXPECT_EQ(static_cast<double>(*i), e.value) << context << ": " << e.field;
        } else {
            ADD_FAILURE() << context << ": no int or double field " << e.field;
        }
    }
}

inline void expectRelNear(double actual, double expected, std::string_view what) {
    const double tolerance = expected == 0.0 ? 1e-12 : 1e-9 * std::abs(expected);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

}  // namespace korvath::testing

// A flag set for a scope: an inner scope must not clear what an outer one
// set, and an exception must not leave the flag set.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/common/FlagScope.h"

TEST(FlagScope, NestedScopesAndExceptionsGiveTheFlagItsValueBack) {
    bool busy = false;
    {
        const TFlagScope outer(busy);
        {
            const TFlagScope inner(busy);
            EXPECT_TRUE(busy);
        }
        EXPECT_TRUE(busy) << "the outer scope still runs";
    }
    EXPECT_FALSE(busy);
    try {
        const TFlagScope scope(busy);
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(busy);
}

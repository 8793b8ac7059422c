/*
 * Checks hw::DefaultSwitches() against the seven expected switch values.
 */
#include <gtest/gtest.h>

#include "qtprint.h"

#include "core/model.h"

TEST(Model, DefaultSwitchesAreTheDocumentedOnes) {
  EXPECT_EQ(hw::DefaultSwitches(), (hw::Switches{1, 1, 0, 0, 0, 1, 1}));
}

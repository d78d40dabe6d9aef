// The fixture of the Korean grammar tests: rule and context heaps that must
// be empty again after every test (every grammar made is destroyed, every
// rule stack released).

#ifndef QV_TESTS_CJK_FRAMEWORK_KOR_KOREANFIXTURE_H
#define QV_TESTS_CJK_FRAMEWORK_KOR_KOREANFIXTURE_H

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "tests/cjk/framework/kor/KoreanProbe.h"

namespace QV::KoreanTesting {

class KoreanGrammarTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u) << "rule blocks leaked";
    EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked";
  }
  ZBRL::HeapManager rules{1u << 24, "Korean rules"};
  ZBRL::HeapManager contexts{1u << 24, "Korean contexts"};
  KoreanProbe probe{&rules, &contexts};
};

}  // namespace QV::KoreanTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_KOR_KOREANFIXTURE_H

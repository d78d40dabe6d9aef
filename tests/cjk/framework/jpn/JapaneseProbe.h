// The Japanese grammar tests' probe: the shared element-scan probe over
// country 110 (a Japanese CJK machine's GrammarSets).
//
//     JapaneseProbe probe(&rules, &contexts);
//     JapaneseScan scan = probe.Scan(19, u"神奈川県横浜市");
//     scan.tokens == {{TOKEN_CLASS_PV, u"神奈川県", 3, "R"}}, scan.end == 4

#ifndef QV_TESTS_CJK_FRAMEWORK_JPN_JAPANESEPROBE_H
#define QV_TESTS_CJK_FRAMEWORK_JPN_JAPANESEPROBE_H

#include <cstdint>

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "support/cjk/ElementScanProbe.h"

namespace QV::JapaneseTesting {

inline constexpr std::int32_t kJapan = 110;

using JapaneseToken = CjkTesting::ScanToken;
using JapaneseScan = CjkTesting::ScanOutcome;
using JapaneseCase = CjkTesting::ScanCase;
using CjkTesting::ExpectCases;
using CjkTesting::ScannerClass;

class JapaneseProbe : public CjkTesting::ElementScanProbe {
 public:
  JapaneseProbe(ZBRL::Allocator* rules, ZBRL::Allocator* contexts)
      : ElementScanProbe(rules, contexts, kJapan) {}
};

// The fixture of the Japanese grammar tests: rule and context heaps that
// must be empty again after every test (every grammar made is destroyed,
// every rule stack released).
class JapaneseGrammarTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u) << "rule blocks leaked";
    EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked";
  }
  ZBRL::HeapManager rules{1u << 24, "Japanese rules"};
  ZBRL::HeapManager contexts{1u << 24, "Japanese contexts"};
  JapaneseProbe probe{&rules, &contexts};
};

}  // namespace QV::JapaneseTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_JPN_JAPANESEPROBE_H

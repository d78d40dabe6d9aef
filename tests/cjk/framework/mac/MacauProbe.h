// The fixture of the Macanese grammar tests: runs one element grammar of
// Macau (country 130) through a GrammarProbe from a position and compares
// the tokens (class, text, weight, L/M/R flags) and the end of the scan;
// the rule and context heaps must be empty again after every test.
//
//     Check({27, u"郵政信箱 1234",
//            {{DEL, u"郵政信箱", 3, "LR"}, {NO, u"1234", 3, "LR"}}, 9});

#ifndef QV_TESTS_CJK_FRAMEWORK_MAC_MACAUPROBE_H
#define QV_TESTS_CJK_FRAMEWORK_MAC_MACAUPROBE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"
#include "support/cjk/GrammarProbe.h"

namespace QV::MacauTesting {

inline constexpr std::int32_t kMacau = 130;

// The token class the CJK machine gives each element's GrammarSet.
inline std::int32_t ElementClass(std::int32_t elementId) {
  static const std::int32_t classes[] = {
      TOKEN_CLASS_CNTR,   TOKEN_CLASS_PC,   TOKEN_CLASS_PV,         TOKEN_CLASS_LO,
      TOKEN_CLASS_DLO,    TOKEN_CLASS_DDLO, TOKEN_CLASS_STREET,     TOKEN_CLASS_HNO,
      TOKEN_CLASS_BLDG,   TOKEN_CLASS_SBLDG, TOKEN_CLASS_POBOX_DESC, TOKEN_CLASS_CMP,
      TOKEN_CLASS_CONTACT, TOKEN_CLASS_REST};
  return classes[elementId - 17];
}

struct MacauToken {
  std::int32_t tokenClass;
  std::u16string text;
  std::int32_t weight;
  std::string flags;
};

struct MacauCase {
  std::int32_t elementId;
  std::u16string text;
  std::vector<MacauToken> tokens;
  std::int32_t end;  // 0, the start, when nothing is found
};

class MacauGrammarTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u);
    EXPECT_EQ(contexts.GetUsed(), 0u);
  }
  void Check(const MacauCase& c) {
    SCOPED_TRACE(::testing::Message() << c.elementId << " " << Testing::Narrow(c.text));
    CjkTesting::GrammarProbe probe(&rules, &contexts, kMacau, c.elementId,
                                   ElementClass(c.elementId));
    const CjkTesting::ProbeResult r = probe.Run(c.text);
    std::vector<CjkTesting::ProbeItem> expected;
    for (const MacauToken& t : c.tokens) {
      expected.push_back(CjkTesting::Item(t.tokenClass, t.text, t.weight, t.flags));
    }
    EXPECT_EQ(r.items, expected);
    EXPECT_EQ(r.end, c.end);
  }
  void CheckAll(const std::vector<MacauCase>& cases) {
    for (const MacauCase& c : cases) Check(c);
  }
  ZBRL::HeapManager rules{1u << 22, "MAC rules"};
  ZBRL::HeapManager contexts{1u << 22, "MAC contexts"};
};

}  // namespace QV::MacauTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_MAC_MACAUPROBE_H

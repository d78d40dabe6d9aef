// Runs one Japanese element grammar over a text the way a Japanese CJK
// machine does (a GrammarSet of country 110 with the element's token class) and
// reads back what reached the scan state: each token as class, text, match
// level and L/M/R flags, and the position the scan ended at.
//
//     JapaneseProbe probe(&rules, &contexts);
//     JapaneseScan scan = probe.Scan(19, u"神奈川県横浜市");
//     scan.tokens == {{TOKEN_CLASS_PV, u"神奈川県", 3, "R"}}, scan.end == 4

#ifndef QV_TESTS_CJK_FRAMEWORK_JPN_JAPANESEPROBE_H
#define QV_TESTS_CJK_FRAMEWORK_JPN_JAPANESEPROBE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Allocator.h"
#include "base/HeapManager.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV::JapaneseTesting {

inline constexpr std::int32_t kJapan = 110;

struct JapaneseToken {
  std::int32_t tokenClass;
  std::u16string text;
  std::int32_t weight;
  std::string flags;  // "L", "M", "R" in that order, for the flags set
  bool operator==(const JapaneseToken& o) const {
    return tokenClass == o.tokenClass && text == o.text && weight == o.weight && flags == o.flags;
  }
};

inline std::ostream& operator<<(std::ostream& out, const JapaneseToken& t) {
  out << "{class " << t.tokenClass << ", \"";
  for (char16_t c : t.text) {
    if (c < 0x80) {
      out << static_cast<char>(c);
    } else {
      out << "\\u" << std::hex << static_cast<int>(c) << std::dec;
    }
  }
  return out << "\", w" << t.weight << ", " << (t.flags.empty() ? "-" : t.flags) << "}";
}

struct JapaneseScan {
  std::vector<JapaneseToken> tokens;
  std::int32_t end;
};

// The token class the Japanese scanner set gives each element's GrammarSet.
inline std::int32_t ScannerClass(std::int32_t elementId) {
  switch (elementId) {
    case 17: return TOKEN_CLASS_CNTR;
    case 18: return TOKEN_CLASS_PC;
    case 19: return TOKEN_CLASS_PV;
    case 20: return TOKEN_CLASS_LO;
    case 21: return TOKEN_CLASS_DLO;
    case 22: return TOKEN_CLASS_DDLO;
    case 23: return TOKEN_CLASS_STREET;
    case 24: return TOKEN_CLASS_HNO;
    case 25: return TOKEN_CLASS_BLDG;
    case 26: return TOKEN_CLASS_SBLDG;
    case 27: return TOKEN_CLASS_POBOX_DESC;
    case 28: return TOKEN_CLASS_CMP;
    case 29: return TOKEN_CLASS_CONTACT;
    default: return TOKEN_CLASS_REST;
  }
}

class JapaneseProbe {
 public:
  JapaneseProbe(ZBRL::Allocator* rules, ZBRL::Allocator* contexts)
      : m_rules(rules), m_contexts(contexts) {}

  // One scan of element `elementId` over `text` from `start`.
  JapaneseScan Scan(std::int32_t elementId, const std::u16string& text, std::int32_t start = 0) {
    GrammarSet set(m_rules, m_contexts, kJapan, elementId, ScannerClass(elementId));
    ScanState state(m_rules, m_contexts);
    state.BeginText();
    state.position = start;
    const UniString input = Testing::U(text);
    set.Run(state, input);
    JapaneseScan scan{{}, state.position};
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      const ParseItem& item = state.Item(i);
      std::string flags;
      if (item.info.LeftMatch) flags += 'L';
      if (item.info.MiddleMatch) flags += 'M';
      if (item.info.RightMatch) flags += 'R';
      scan.tokens.push_back(
          {item.tokenClass, Testing::S(item.text), item.info.MatchingWeight, flags});
    }
    return scan;
  }

 private:
  ZBRL::Allocator* m_rules;
  ZBRL::Allocator* m_contexts;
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

// One scan and what it must give; an end of -1 stands for "nothing found":
// no token, the scan still at its start.
struct JapaneseCase {
  std::int32_t elementId;
  std::u16string text;
  std::vector<JapaneseToken> tokens;
  std::int32_t end;
  std::int32_t start = 0;
};

inline void ExpectCases(JapaneseProbe& probe, const std::vector<JapaneseCase>& cases) {
  for (const JapaneseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "element " << c.elementId << ", text \""
                                      << Testing::Narrow(c.text) << "\" from " << c.start);
    const JapaneseScan scan = probe.Scan(c.elementId, c.text, c.start);
    EXPECT_EQ(scan.tokens, c.tokens);
    EXPECT_EQ(scan.end, c.end < 0 ? c.start : c.end);
  }
}

}  // namespace QV::JapaneseTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_JPN_JAPANESEPROBE_H

// Runs one Korean element grammar over a text the way a Korean CJK machine
// does (a GrammarSet of country 117 with the element's token class) and
// reads back what reached the scan state: each token as class, text, match
// level and L/M/R flags, and the position the scan ended at.
//
//     KoreanProbe probe(&rules, &contexts);
//     KoreanScan scan = probe.Scan(18, u"서울 강남구 06236");
//     scan.tokens == {{TOKEN_CLASS_PC, u"06236", 3, "LR"}}, scan.end == 12

#ifndef QV_TESTS_CJK_FRAMEWORK_KOR_KOREANPROBE_H
#define QV_TESTS_CJK_FRAMEWORK_KOR_KOREANPROBE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Allocator.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/Utf16Text.h"

namespace QV::KoreanTesting {

inline constexpr std::int32_t kKorea = 117;

struct KoreanToken {
  std::int32_t tokenClass;
  std::u16string text;
  std::int32_t weight;
  std::string flags;  // "L", "M", "R" in that order, for the flags set
  bool operator==(const KoreanToken& o) const {
    return tokenClass == o.tokenClass && text == o.text && weight == o.weight && flags == o.flags;
  }
};

inline std::ostream& operator<<(std::ostream& out, const KoreanToken& t) {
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

struct KoreanScan {
  std::vector<KoreanToken> tokens;
  std::int32_t end;
};

// The token class the Korean scanner set gives each element's GrammarSet.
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

class KoreanProbe {
 public:
  KoreanProbe(ZBRL::Allocator* rules, ZBRL::Allocator* contexts)
      : m_rules(rules), m_contexts(contexts) {}

  // One scan of element `elementId` over `text` from `start`.
  KoreanScan Scan(std::int32_t elementId, const std::u16string& text, std::int32_t start = 0) {
    GrammarSet set(m_rules, m_contexts, kKorea, elementId, ScannerClass(elementId));
    ScanState state(m_rules, m_contexts);
    state.BeginText();
    state.position = start;
    const UniString input = Testing::U(text);
    set.Run(state, input);
    KoreanScan scan{{}, state.position};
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

// One scan and what it must give; an end of -1 stands for "nothing found":
// no token, the scan still at its start.
struct KoreanCase {
  std::int32_t elementId;
  std::u16string text;
  std::vector<KoreanToken> tokens;
  std::int32_t end;
  std::int32_t start = 0;
};

inline void ExpectCases(KoreanProbe& probe, const std::vector<KoreanCase>& cases) {
  for (const KoreanCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "element " << c.elementId << ", text \""
                                      << Testing::Narrow(c.text) << "\" from " << c.start);
    const KoreanScan scan = probe.Scan(c.elementId, c.text, c.start);
    EXPECT_EQ(scan.tokens, c.tokens);
    EXPECT_EQ(scan.end, c.end < 0 ? c.start : c.end);
  }
}

}  // namespace QV::KoreanTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_KOR_KOREANPROBE_H

// ElementScanProbe: runs one element grammar of a country over a text the
// way that country's CJK machine does (a GrammarSet of the country with the
// element's scanner token class) and reports the tokens with their weights
// and L/M/R flags, and where the scan ended. The country grammar tests wrap
// it with their country's index.
//
//     ElementScanProbe probe(&rules, &contexts, 117);
//     ScanOutcome scan = probe.Scan(18, u"서울 강남구 06236");
//     scan.tokens == {{TOKEN_CLASS_PC, u"06236", 3, "LR"}}, scan.end == 12

#ifndef QV_TESTS_SUPPORT_CJK_ELEMENTSCANPROBE_H
#define QV_TESTS_SUPPORT_CJK_ELEMENTSCANPROBE_H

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

namespace QV::CjkTesting {

struct ScanToken {
  std::int32_t tokenClass;
  std::u16string text;
  std::int32_t weight;
  std::string flags;  // "L", "M", "R" in that order, for the flags set
  bool operator==(const ScanToken& o) const {
    return tokenClass == o.tokenClass && text == o.text && weight == o.weight && flags == o.flags;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ScanToken& t) {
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

struct ScanOutcome {
  std::vector<ScanToken> tokens;
  std::int32_t end;
};

// The token class the scanner set gives each element's GrammarSet.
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

class ElementScanProbe {
 public:
  ElementScanProbe(ZBRL::Allocator* rules, ZBRL::Allocator* contexts, std::int32_t country)
      : m_rules(rules), m_contexts(contexts), m_country(country) {}

  // One scan of element `elementId` over `text` from `start`.
  ScanOutcome Scan(std::int32_t elementId, const std::u16string& text, std::int32_t start = 0) {
    GrammarSet set(m_rules, m_contexts, m_country, elementId, ScannerClass(elementId));
    ScanState state(m_rules, m_contexts);
    state.BeginText();
    state.position = start;
    const UniString input = Testing::U(text);
    set.Run(state, input);
    ScanOutcome scan{{}, state.position};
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
  std::int32_t m_country;
};

// One scan and what it must give; an end of -1 stands for "nothing found":
// no token, the scan still at its start.
struct ScanCase {
  std::int32_t elementId;
  std::u16string text;
  std::vector<ScanToken> tokens;
  std::int32_t end;
  std::int32_t start = 0;
};

inline void ExpectCases(ElementScanProbe& probe, const std::vector<ScanCase>& cases) {
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "element " << c.elementId << ", text \""
                                      << Testing::Narrow(c.text) << "\" from " << c.start);
    const ScanOutcome scan = probe.Scan(c.elementId, c.text, c.start);
    EXPECT_EQ(scan.tokens, c.tokens);
    EXPECT_EQ(scan.end, c.end < 0 ? c.start : c.end);
  }
}

}  // namespace QV::CjkTesting

#endif  // QV_TESTS_SUPPORT_CJK_ELEMENTSCANPROBE_H

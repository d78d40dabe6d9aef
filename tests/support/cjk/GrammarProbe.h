// GrammarProbe: runs the element grammar of one country and element id (a
// GrammarSet) at a position of a UTF-16 text on a fresh ScanState, and gives
// back what the scan found: each parse item's class, text, weight, Left-,
// Middle- and RightMatch and start, and the position where the scan ended.
//
//     GrammarProbe street(&rules, &contexts, 42, 23, TOKEN_CLASS_STREET);
//     const ProbeResult r = street.Run(u"北京路12号");
//     r.items[0].text     // u"北京路"
//     r.end               // 3
//
// The probe owns its GrammarSet, so the grammar object lives as long as the
// probe; every run starts on an empty scan state (no lines, no items, an
// empty memo). Shared by the CJK grammar tests, fuzz targets and benchmarks.

#ifndef QV_TESTS_SUPPORT_CJK_GRAMMARPROBE_H
#define QV_TESTS_SUPPORT_CJK_GRAMMARPROBE_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "text/UniString.h"

namespace QV::CjkTesting {

// One parse item as a test compares it.
struct ProbeItem {
  std::int32_t tokenClass = 0;
  std::u16string text;
  std::int32_t weight = 0;
  bool left = false;
  bool middle = false;
  bool right = false;
  std::int32_t start = -1;

  bool operator==(const ProbeItem& o) const {
    return tokenClass == o.tokenClass && text == o.text && weight == o.weight && left == o.left &&
           middle == o.middle && right == o.right;
  }
};

// Flags written as in the tables of the tests: "L", "LR", "MR", "" and so on.
inline std::string ProbeFlags(const ProbeItem& item) {
  std::string f;
  if (item.left) f += 'L';
  if (item.middle) f += 'M';
  if (item.right) f += 'R';
  return f;
}

inline std::ostream& operator<<(std::ostream& os, const ProbeItem& item) {
  os << "{class " << item.tokenClass << ", \"";
  for (char16_t c : item.text) {
    if (c < 0x80) {
      os << static_cast<char>(c);
    } else {
      os << "\\u" << std::hex << static_cast<unsigned>(c) << std::dec;
    }
  }
  return os << "\", w" << item.weight << " " << ProbeFlags(item) << ", start " << item.start
            << "}";
}

// An item from its class, text, weight and flags given as "L", "MR", ...
inline ProbeItem Item(std::int32_t tokenClass, const std::u16string& text, std::int32_t weight,
                      const std::string& flags = "") {
  ProbeItem item;
  item.tokenClass = tokenClass;
  item.text = text;
  item.weight = weight;
  item.left = flags.find('L') != std::string::npos;
  item.middle = flags.find('M') != std::string::npos;
  item.right = flags.find('R') != std::string::npos;
  return item;
}

struct ProbeResult {
  std::vector<ProbeItem> items;
  std::int32_t end = 0;  // the scan state's position after the run
};

class GrammarProbe {
 public:
  GrammarProbe(ZBRL::Allocator* rules, ZBRL::Allocator* contexts, std::int32_t country,
               std::int32_t elementId, std::int32_t tokenClass)
      : m_rules(rules), m_contexts(contexts), m_set(rules, contexts, country, elementId, tokenClass) {}

  // Scans `text` from `start` on a fresh scan state.
  ProbeResult Run(const std::u16string& text, std::int32_t start = 0) {
    const UniString t =
        UniString::ConstructFromUnitsCounted(text.data(), static_cast<std::uint32_t>(text.size()));
    return Run(t, start);
  }

  ProbeResult Run(const UniString& text, std::int32_t start = 0) {
    ScanState state(m_rules, m_contexts);
    state.BeginText();
    state.position = start;
    m_set.Run(state, text);
    ProbeResult result;
    result.end = state.position;
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      const ParseItem& p = state.Item(i);
      ProbeItem item;
      item.tokenClass = p.tokenClass;
      if (p.text.GetUnits() != nullptr) item.text.assign(p.text.GetUnits(), p.text.GetUnitLength());
      item.weight = p.info.MatchingWeight;
      item.left = p.info.LeftMatch;
      item.middle = p.info.MiddleMatch;
      item.right = p.info.RightMatch;
      item.start = p.info.start;
      result.items.push_back(item);
    }
    return result;
  }

  // The number of start rules of the grammar (0 without a grammar).
  std::uint64_t RuleCount() {
    RuleStack* stack = m_set.GetRuleStack();
    return stack != nullptr ? stack->GetCount() : 0;
  }

  // The number of entries RegisterHints makes on an empty registry.
  std::uint64_t HintCount() {
    KeywordRegistry registry(m_rules);
    m_set.RegisterHints(registry);
    return registry.GetEntries().Count();
  }

  GrammarSet& Set() { return m_set; }

 private:
  ZBRL::Allocator* m_rules;
  ZBRL::Allocator* m_contexts;
  GrammarSet m_set;
};

}  // namespace QV::CjkTesting

#endif  // QV_TESTS_SUPPORT_CJK_GRAMMARPROBE_H

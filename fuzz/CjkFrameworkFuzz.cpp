// Fuzz target: the CJK rule framework on arbitrary UTF-16.
//
// The input is read as UTF-16 units (any value, lone surrogates included; a
// 0 unit becomes a space). It is cut into lines by both line grammars, then
// scanned by the test grammar (postal code, province, locality) and by an
// element scanner whose one rule uses every combinator. Nothing may crash
// or hang (texts of up to 512 units); every position stays within the
// scanned text, no line or element is empty or longer than the input, and
// every block goes back to the region.

#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/LineGrammars.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/cjk/CjkTestGrammar.h"

using namespace QV;

namespace {

constexpr std::int32_t kJapan = 110;
constexpr std::int32_t kHongKong = 93;

// A rule over every combinator: repetition of alternatives, an option, a
// difference, a skip, a negative lookahead, a search and a bounded run.
RuleExpr EveryCombinator(ZBRL::Allocator* rules) {
  ZBRL::Allocator* nodes = ZBRL::GetDefaultAllocator();
  const RuleExpr a = RuleExpr::Of(ExtractWord(nodes, CjkTesting::Text(u"A"), true, true));
  const RuleExpr b = RuleExpr::Of(ExtractAlphaLetter(true));
  const RuleExpr two = RuleExpr::Of(ExtractNumber(2, false, false));
  const RuleExpr hyphen = RuleExpr::Of(ExtractHyphen());
  const RuleExpr ward = RuleExpr::Of(ExtractWord(nodes, CjkTesting::Text(u"区"), true, false));
  const RuleExpr run =
      RuleExpr::Of(ExtractMaxWordUntil(nodes, (~ward).Handle(), 20, true));
  const RuleExpr difference = RuleExpr::Of(DiffMatch(rules, run.Node(), two.Node()));
  return !Repeat(a ^ b, false) >> (difference || Skip(hyphen)) >> ++~ward >>
         Repeat(two ^ ward, true) >> ++(b || two);
}

void CheckState(const ScanState& state, std::uint32_t length) {
  if (state.position < 0 || static_cast<std::uint32_t>(state.position) > length) __builtin_trap();
  for (std::uint64_t i = 0; i < state.LineCount(); ++i) {
    const std::uint32_t n = state.Line(i).text.GetCharLength();
    if (n == 0 || n > length) __builtin_trap();
  }
  for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
    if (state.Item(i).text.GetCharLength() > length) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t n = size / 2;
  // Backtracking copies the tokens made so far, so a text of many short
  // lines costs time quadratic in its lines; addresses are far shorter.
  if (n > 512) return 0;
  static char16_t units[512];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CJK framework fuzz");
  {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    const std::uint32_t length = text.GetCharLength();
    {
      LineGrammarHKG hkg(&heap, &heap, kHongKong);
      ScanState state(&heap, &heap);
      state.BeginText();
      hkg.Run(state, text);
      CheckState(state, length);
      if (state.LineCount() > 1) __builtin_trap();
    }
    CjkTesting::CjkTestScan scan(&heap, &heap);
    scan.Scan(text);
    CheckState(scan.State(), length);

    GrammarSet rest(&heap, &heap, kJapan, 30, TOKEN_CLASS_REST);
    CjkTesting::Install(rest, &heap, "EveryCombinator", EveryCombinator(&heap));
    ScanState state(&heap, &heap);
    for (std::int32_t start = 0; start <= static_cast<std::int32_t>(length) && start < 64;
         ++start) {
      state.BeginText();
      state.position = start;
      rest.Run(state, text);
      CheckState(state, length);
      if (state.position < start) __builtin_trap();
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}

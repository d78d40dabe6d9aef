// Fuzz target: the CJK rule framework on arbitrary UTF-16.
//
// The input is read as UTF-16 units (any value, lone surrogates included; a
// 0 unit becomes a space). It is cut into lines by both line grammars, then
// scanned by the test grammar (postal code, province, locality) and by an
// element scanner whose one rule uses every combinator. Nothing may crash
// or hang (texts of up to 512 units); every position stays within the
// scanned text, no line or element is empty or longer than the input, and
// every block goes back to the region. The same text, as a formatted
// input line and as a locality, goes through the six countries' CJK
// processors: load, composition, the machines' runs (never more state
// entries than their budget) and the result record.

#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/LineGrammars.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkMachine.h"
#include "cjk/machine/CjkProcessor.h"
#include "model/AddressRecord.h"
#include "fuzz/FuzzGrammars.h"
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

// The six processors are built for the input (as an address object holds
// them) once the test grammars have given the classes their own rules
// back, and torn down after it.
void RunProcessors(ZBRL::Allocator* heap, const UniString& text) {
  CjkProcessor blocks[6];
  const std::int32_t countries[6] = {110, 42, 218, 117, 93, 130};
  for (int i = 0; i < 6; ++i) CjkProcessor::Construct(blocks[i], heap, heap, countries[i]);
  CjkResultSettings settings;
  settings.formatWithCountry = 1;
  for (int asLine = 0; asLine < 2; ++asLine) {
    AddressRecord in(heap);
    if (asLine == 1) {
      const std::uint64_t e = in.AddFormattedAddressLineEntry(0, 0);
      in.GetFormattedAddressLineElementList(e, 0).AppendValue(text, 0, 0);
    } else {
      const std::uint64_t e = in.AddLocalityEntry(0);
      in.GetLocalityElementList(e, 0).AppendValue(text, 0, 0);
    }
    for (int i = 0; i < 6; ++i) {
      CjkProcessor& block = blocks[i];
      if (i == 0 || CjkProcessor::LoadAndTest(block, in)) {
        if (i == 0) CjkProcessor::LoadInput(block, in);
        CjkProcessor::Run(block, 0, nullptr);
        if (block.machine->record.stateEntries > MachineRecord::kMaxStateEntries) {
          __builtin_trap();
        }
        AddressRecordList out(heap);
        CjkProcessor::WriteResults(block, heap, in, out, settings);
        if (out.Count() != 1 || out[0].GetCountryIndex(0) != block.country) __builtin_trap();
      }
      CjkProcessor::Reset(block);
    }
  }
  for (int i = 5; i >= 0; --i) CjkProcessor::Destruct(blocks[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The grammar rules of the six countries are built once per process
  // (fuzz/FuzzGrammars.h): the processors and grammar sets of each input
  // share them.
  FuzzGrammars::KeepOnce(size, [] {
    for (const std::int32_t country : {110, 42, 218, 117, 93, 130}) {
      FuzzGrammars::KeepElementGrammars(country, 17, 30);
      FuzzGrammars::KeepLineGrammars(country);
    }
  });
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
    // The class's own rules come back once the scans are done (as the test
    // scan gives its classes theirs back).
    RuleStack own(&heap);
    if (rest.GetRuleStack() != nullptr) own.Assign(*rest.GetRuleStack());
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
    rest.SetRuleStack(own);
  }
  {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    RunProcessors(&heap, text);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}

// Fuzz target: the CJK parse strategies and the token support on arbitrary
// bytes.
//
// The first byte splits the input: that many bytes (at most 64) are a token
// list, the rest is text. Each token byte gives a class (byte % 39) and a
// line (byte / 128). The token list is walked over the class tree of every
// table of Japan's and Hong Kong's pattern lists, with scans scripted by the
// token bytes (a scan adds the next scripted token or nothing and leaves
// TOKEN_FOUND, TOKEN_NOT_FOUND or TOKEN_ERROR), then evaluated; token
// searches of class pairs run over the list, and the class walks of the
// list take and remove tokens. Every walk must finish within its step
// budget, every position stay inside the list. The text, read as UTF-16
// units, goes through the house-number character tests and the
// punctuation clean-up in every mode; no clean-up may create a lone
// surrogate. Every block goes back to the region.

#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/EventCommandRegistry.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/StrategyMachine.h"
#include "cjk/machine/StrategySelection.h"
#include "cjk/machine/TokenPredicates.h"
#include "cjk/machine/TokenStrategyEngine.h"
#include "fuzz/FuzzSupport.h"
#include "text/ChomeFollowsNumeral.h"
#include "text/UniString.h"

using namespace QV;

namespace {

// Scans scripted by the token bytes: each scan consumes the next byte.
struct ScriptedScans : CommandHandler {
  std::int32_t Execute(void* item) override {
    auto& record = *static_cast<MachineRecord*>(item);
    if (next >= count) {
      record.nextEvent = 3;
      return 1;
    }
    const std::uint8_t b = bytes[next++];
    switch (b % 4) {
      case 0: {
        MatchInfo info;
        info.group = record.lineIndex;
        record.parseItems->Append(
            CjkTokenHandle::Make(record.parseItems->GetAllocator(), b % 39, info));
        record.Position += 1 + b % 3;
        record.nextEvent = 2;
        break;
      }
      case 1: record.nextEvent = 3; record.NothingFound = 1; break;
      case 2: record.nextEvent = 6; break;
      default: break;  // the event stays
    }
    return 1;
  }
  const std::uint8_t* bytes = nullptr;
  std::size_t count = 0;
  std::size_t next = 0;
};

void FillTokens(ParseItemList& list, const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    MatchInfo info;
    info.group = bytes[i] / 128;
    list.Append(CjkTokenHandle::Make(list.GetAllocator(), bytes[i] % 39, info));
  }
}

void WalkEveryTable(ZBRL::Allocator* heap, std::int32_t country, const std::uint8_t* bytes,
                    std::size_t n) {
  ScriptedScans scans;
  scans.bytes = bytes;
  scans.count = n;
  MachineCommandHandlers handlers;
  handlers.scan = &scans;
  EventCommandRegistry registry(heap);
  registry.RegisterEventsAndCommands(handlers);
  {
    StrategyMachine machine(heap, &registry);
    ParseContext context(heap, heap, country);
    TokenStrategyEngine engine(heap, heap, &machine, &context, country);
    StrategyMachine loader(heap, &registry);
    StrategyBuildContext build(heap, &loader, &engine);
    SelectStrategy(build, country, 1);
    ParseItemList tokens(heap, heap);
    MachineRecord record(heap, &tokens, heap);
    for (std::int32_t list = 0; list < 2; ++list) {
      engine.SelectPatternList(list);
      for (std::int32_t lines = 1; lines <= 9; ++lines) {
        for (std::int32_t line = 0; line < lines; ++line) {
          tokens.Clear();
          FillTokens(tokens, bytes, n);
          scans.next = 0;
          record.lineCount = lines;
          record.lineIndex = line;
          record.Position = 0;
          record.NothingFound = 0;
          record.commandId = 83;
          engine.Execute(record);
          record.nextEvent = 12;
          for (int round = 0; round < 8; ++round) {
            record.commandId = 85;
            if (engine.Execute(record) == 0) break;
            record.commandId = 86;
            engine.Execute(record);
            const PatternScanner& scanner = engine.Scanner();
            if (scanner.State() < 5 || scanner.StepsTaken() > scanner.StepBudget() + 1) {
              __builtin_trap();
            }
            record.commandId = 79;
            engine.Execute(record);
            if (record.nextEvent == 10) break;
          }
          if (record.reference != 0) __builtin_trap();
        }
      }
    }
    record.Destroy();
    tokens.Clear();
    engine.Reset();
  }
  registry.Destroy();
}

void SearchAndWalkClasses(ZBRL::Allocator* heap, const std::uint8_t* bytes, std::size_t n) {
  ParseItemList tokens(heap, heap);
  FillTokens(tokens, bytes, n);
  for (std::size_t i = 0; i + 1 < n && i < 16; ++i) {
    PredicateHandle a = MakeClassPredicate(heap, bytes[i] % 41 - 1);  // classes -1 to 39
    PredicateHandle b = MakeClassPredicate(heap, bytes[i + 1] % 39);
    PredicateHandle both = MakeAnd(a, b);
    {
      EvaluationState state(&tokens, heap);
      state.wantedGroup = bytes[i] & 1 ? -1 : bytes[i + 1] / 128;
      PredicateRunner(&tokens, state).Run(*both.node);
      if (state.position < 0 || state.position > tokens.Count()) __builtin_trap();
    }
    both.Release();
    b.Release();
    a.Release();
  }
  ZBRL::IntArray taken(heap, 1);
  for (std::size_t i = 0; i < n; ++i) {
    const CjkToken& t = tokens.TakeNextOfClass(bytes[i] % 41 - 1, taken);
    if (t.HasClass() && taken.Count() == 0) __builtin_trap();
    if (tokens.NextIndexOfClass(bytes[i] % 39, static_cast<std::int32_t>(bytes[i]) - 128) >=
        tokens.Count()) {
      __builtin_trap();
    }
    CjkTokenHandle h = tokens.GetHandle(static_cast<std::int32_t>(bytes[i]) - 64);
    if (h.token == nullptr) __builtin_trap();
    h.Release();
  }
  for (std::size_t i = 0; i < n; ++i) tokens.RemoveLastOfClass(bytes[i] % 39);
  taken.ReleaseStorage();
  tokens.Clear();
}

void CheckTexts(ZBRL::Allocator* heap, const char16_t* units, std::uint32_t n) {
  const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(heap, units, n);
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  if (text.CountLeadingDigits() > length) __builtin_trap();
  if (text.FindFirstSeparator() >= length) __builtin_trap();
  text.IsAllKanjiNumerals();
  ChomeFollowsNumeral(text);
  EqualsSingleCodePoint(text.GetUnits(), length, text.FirstCodePoint());
  const bool lone = FuzzSupport::HasLoneSurrogate(text);
  for (int mode = 0; mode < 4; ++mode) {
    UniString copy(heap, text);
    copy.NormalizePunctuation((mode & 1) != 0, (mode & 2) != 0);
    if (copy.GetCharLength() != copy.CountCharacters()) __builtin_trap();
    if (!lone && FuzzSupport::HasLoneSurrogate(copy)) __builtin_trap();
    UniString removed(heap, text);
    removed.RemovePunctuation((mode & 1) != 0);
    if (removed.GetCharLength() > text.GetCharLength()) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 4096) return 0;
  const std::size_t tokenCount = data[0] % 65 < size - 1 ? data[0] % 65 : size - 1;
  const std::uint8_t* tokenBytes = data + 1;
  const std::uint8_t* textBytes = tokenBytes + tokenCount;
  const std::size_t textSize = size - 1 - tokenCount;
  static char16_t units[2048];
  const std::uint32_t n = static_cast<std::uint32_t>(textSize / 2);
  for (std::uint32_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(textBytes[2 * i] | (textBytes[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CJK strategies fuzz");
  WalkEveryTable(&heap, 110, tokenBytes, tokenCount);
  WalkEveryTable(&heap, 93, tokenBytes, tokenCount);
  SearchAndWalkClasses(&heap, tokenBytes, tokenCount);
  CheckTexts(&heap, units, n);
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}

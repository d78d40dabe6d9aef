// Fuzz target: the Chinese, Hong Kong, Korean and Macanese check handlers,
// their four rule bodies and the parse item list's operations on hostile
// token lists.
//
// Input: a header of 4 bytes (record flags and positions, the line text's
// length and family, the referenced list's start position, the number of
// results 1-4), then groups of 5 bytes, one token each: class (byte 0 % 46,
// so classes above 38 occur), text (byte 1: length 0 to 7, byte 2: a family
// with digits, hyphens, CJK words, blanks and a surrogate pair), match data
// (byte 3: begin, possibly negative, weight, coverage; byte 4: group, mark,
// assigned class). Up to 150 tokens.
// Every id from 30 to 80 runs through the Chinese, Hong Kong, Macanese and
// Korean handlers on a fresh list; then the rule bodies; then list
// operations driven by the bytes. The position must stay non-negative, the
// events of the built handlers be 5, 6 or 7 for their checks, and every
// block go back to the region.

#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "cjk/checks/CheckHandlerCHN.h"
#include "cjk/checks/CheckHandlerHKG.h"
#include "cjk/checks/CheckHandlerKOR.h"
#include "cjk/checks/CheckHandlerMAC.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "fuzz/FuzzSupport.h"
#include "text/UniString.h"

using namespace QV;

namespace {

constexpr char16_t kFamilies[6][8] = {
    {u'0', u'1', u'2', u'3', u'-', u'5', u'号', u'7'},
    {u'０', u'１', u'－', u'ー', u'丁', u'目', u'番', u'地'},
    {u'朝', u'阳', u'建', u'外', u'收', u'已', u'核', u'对'},
    {u'테', u'헤', u'란', u'로', u'동', u' ', u'　', u'路'},
    {u'S', u'O', u'H', u'O', u'B', u'O', u'X', u' '},
    {0xD840, 0xDC00, u'省', u'区', 0xDC01, u'の', u'ノ', u'收'},
};

constexpr std::size_t kHeader = 4;

void FillTokens(ParseItemList& list, const std::uint8_t* data, std::size_t n) {
  for (std::size_t i = kHeader; i + 5 <= n && list.Count() < 150; i += 5) {
    const std::uint8_t* b = data + i;
    MatchInfo info;
    const std::int32_t length = b[1] % 8;
    info.tokenStart = static_cast<std::int32_t>(b[3] % 32) - 4;
    info.start = (b[3] & 0x20) != 0 ? info.tokenStart : 0;
    info.length = length;
    info.matchedLength = (b[3] & 0x40) != 0 ? length : length / 2;
    info.MatchingWeight = b[3] % 4;
    info.itemCount = 1 + (b[4] & 1);
    info.group = static_cast<std::int32_t>(b[4] >> 6) - 1;
    char16_t units[8];
    const char16_t* family = kFamilies[b[2] % 6];
    for (std::int32_t k = 0; k < length; ++k) units[k] = family[(b[1] / 8 + k * b[2]) % 8];
    CjkTokenHandle h = CjkTokenHandle::Make(list.GetAllocator(), b[0] % 46, info);
    h.token->SetText(UniString::ConstructFromUnitsCountedWithAllocator(
        list.GetAllocator(), units, static_cast<std::uint32_t>(length)));
    h.token->GetMatchInfo() = info;
    h.token->SetMarked((b[4] & 2) != 0);
    if ((b[4] & 4) != 0) h.token->SetAssignedClass(b[0] % 46);
    list.Append(h);
  }
}

void SetUp(MachineRecord& record, ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  const std::uint8_t h0 = n > 0 ? data[0] : 0, h1 = n > 1 ? data[1] : 0, h2 = n > 2 ? data[2] : 0;
  record.Position = h0 % 24;
  record.PreviousPosition = h1 % 24;
  record.reference = (h0 & 0x80) != 0 ? 1 : 0;
  record.nativeScript = (h0 & 0x40) != 0 ? 0 : 1;
  record.severalResults = (h0 & 0x20) != 0 ? 1 : 0;
  record.lineIndex = static_cast<std::int32_t>(h1 >> 6) - 1;
  record.NewItemCount = h1 % 8;
  const std::uint32_t len = h2 % 9;  // 0 to 8 characters
  char16_t units[8];
  for (std::uint32_t k = 0; k < len; ++k) units[k] = kFamilies[h2 % 6][k];
  record.lineText.Assign(UniString::ConstructFromUnitsCountedWithAllocator(heap, units, len));
  record.text.Assign(record.lineText);
}

template <class Handler>
void RunHandler(ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n, bool built) {
  const std::uint32_t resultCount = 1 + (n > 3 ? data[3] % 4 : 0);
  for (std::int32_t command = 30; command <= 80; ++command) {
    ParseItemList tokens(heap, heap);
    FillTokens(tokens, data, n);
    FillTokens(tokens.GetActive(), data, n / 2);
    // The referenced list's start position: -3 to 12, past its end too.
    tokens.GetActive().SetStartPosition(n > 2 ? static_cast<std::int32_t>(data[2] >> 4) - 3 : 0);
    WorkItemList results(heap);
    for (std::uint32_t r = 0; r < resultCount; ++r) results.AddItem();
    {
      MachineRecord record(heap, &tokens, heap);
      SetUp(record, heap, data, n);
      Handler handler(heap);
      handler.Bind(&results, &tokens);
      record.commandId = command;
      record.nextEvent = 99;
      handler.Dispatch(record);
      if (record.Position < 0) __builtin_trap();
      const bool known = (command >= 37 && command <= 50 && command != 40) || command == 78;
      if (built && known && record.nextEvent != 5 && record.nextEvent != 6 && record.nextEvent != 7) {
        __builtin_trap();
      }
      if (built && !known && record.nextEvent != 99) __builtin_trap();
      record.Destroy();
    }
    tokens.Clear();
    results.Destroy();
  }
}

void RunBodies(ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  for (int body = 0; body < 4; ++body) {
    ParseItemList tokens(heap, heap);
    FillTokens(tokens, data, n);
    WorkItemList results(heap);
    results.AddItem();
    {
      MachineRecord record(heap, &tokens, heap);
      SetUp(record, heap, data, n);
      CheckHandlerKOR handler(heap);
      handler.Bind(&results, &tokens);
      EvaluationContext context(heap, record);
      if (body == 0) {
        EvaluateTokensKOR(context, handler);
      } else if (body == 1) {
        RunEvaluationRulesCHN(context, handler);
      } else if (body == 2) {
        RunEvaluationRulesHKG(context, handler);
      } else {
        RunEvaluationRulesMAC(context, handler);
      }
      if (results.Count() > 4) __builtin_trap();
      record.Destroy();
    }
    tokens.Clear();
    results.Destroy();
  }
}

void RunListOperations(ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  ParseItemList tokens(heap, heap);
  FillTokens(tokens, data, n);
  for (std::size_t i = kHeader; i + 2 <= n; i += 2) {
    const std::int32_t at = static_cast<std::int32_t>(data[i + 1]) - 100;
    const std::int32_t c = data[i + 1] % 46;
    switch (data[i] % 7) {
      case 0: tokens.RemoveAt(at); break;
      case 1: tokens.RemoveClass(c); break;
      case 2: tokens.InsertNewTokenAt(c, at); break;
      case 3: tokens.InsertCopyAt(tokens.TokenAt(at), at / 2); break;
      case 4: tokens.SetItemClass(at, c); break;
      case 5: tokens.FirstIndexAtOrBelowClass(c); break;
      default: {
        CjkTokenHandle h = tokens.GetHandle(at);
        tokens.InsertAt(h, at);
        break;
      }
    }
    if (tokens.Count() > 400) break;
    for (std::int32_t k = 0; k < 39; ++k) {
      for (std::int32_t j = 0; j < tokens.IndexCount(k); ++j) {
        const std::int32_t p = tokens.IndexAt(k, j);
        if (p < 0 || p >= tokens.Count() || tokens.TokenAt(p).GetTokenClass() != k) __builtin_trap();
      }
    }
  }
  tokens.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1024) return 0;
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CJK evaluation fuzz");
  RunHandler<CheckHandlerCHN>(&heap, data, size, true);
  RunHandler<CheckHandlerKOR>(&heap, data, size, true);
  RunHandler<CheckHandlerHKG>(&heap, data, size, true);
  RunHandler<CheckHandlerMAC>(&heap, data, size, true);
  RunBodies(&heap, data, size);
  RunListOperations(&heap, data, size);
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}

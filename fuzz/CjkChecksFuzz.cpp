// Fuzz target: the Japanese and Taiwanese check commands and the token
// actions on arbitrary token lists.
//
// Input: groups of 4 bytes, one token each: class (byte 0 % 39), text (byte
// 1 picks a length of 0 to 7 characters, byte 2 a character family: ASCII
// digits, full-width digits, kana, kanji numerals, dashes, the Japanese
// block words), match data (byte 3: weight, coverage, mark, begin). Every
// Japanese and Taiwanese check command (37 to 50, 78 and the unknown ones)
// runs over a
// fresh copy of the list, with and without a result record, at a position
// (and, for Taiwan, an alternatives flag; whether the input is in the
// country's script) taken from the bytes; then the token actions run over the list with
// selected results past the end. Every position must stay non-negative,
// every event be 5, 6 or 7 (or untouched for unknown commands), and every
// block go back to the region. The Japanese commands run a second time
// with a small Japanese reference file as the record's call data, so that
// the evaluation command's pre-step reads it: names and records made of
// the block-word family, a postal code of digits.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "cjk/checks/TokenActions.h"
// The reference checker's re-cuts (RunRecuts).
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/checks/SearchWindow.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "fuzz/FuzzSupport.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/JapaneseReferenceWriter.h"
#include "text/UniString.h"

using namespace QV;

namespace {

constexpr char16_t kFamilies[6][8] = {
    {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7'},
    {u'０', u'１', u'２', u'３', u'４', u'５', u'６', u'７'},
    {u'ノ', u'の', u'ー', u'ル', u'シ', u'ュ', u'リ', u'ﾆ'},
    {u'〇', u'一', u'二', u'三', u'丁', u'目', u'番', u'地'},
    {u'-', u'‐', u'－', u'ｰ', u' ', u'　', u'〒', u'区'},
    {u'名', u'古', u'屋', u'本', u'町', u'県', u'J', u'P'},
};

// The reference file, opened once for the whole run on its own heap.
const LookupTextTables* Reference() {
  static ZBRL::HeapManager files(16u << 20, "CJK checks fuzz files");
  static Testing::TempFiles temp;
  static const std::string path = [] {
    Testing::JapaneseReferenceWriter w;
    const auto text = [](const char16_t* units) {
      std::uint32_t n = 0;
      while (units[n] != 0) ++n;
      return UniString::ConstructFromUnitsCounted(units, n);
    };
    const std::uint32_t area = w.AddAreaRecord("名古屋|本町|町\xC2\xA4L1|L2|L3");
    w.AddAreaRecord("名古屋|古屋|本\xC2\xA4L1|L2|L3");
    w.AddName(1, text(u"名古屋"), {1, 2});
    w.AddName(2, text(u"本町"), {area});
    w.AddName(2, text(u"古屋"), {2});
    w.AddName(3, text(u"町"), {area});
    w.AddName(3, text(u"本"), {2});
    w.AddStreet(area, text(u"本"), {w.AddStreetRecord("本\xC2\xA4S1")});
    w.AddPostalCode("0123456", {area});
    return w.Write(temp, "JPN5BI.MD");
  }();
  static ZBRL::DatabaseFileRef ref(&files);
  static AddressDatabaseFile* file = [] {
    ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
    return new AddressDatabaseFile(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                                   false, false, false, 20u, "");
  }();
  static const LookupTextTables tables{DatabaseTables{&files, file, nullptr},
                                       file->View<LookupSlot>(14), file->View<LookupSlot>(13),
                                       file->View<std::uint8_t>(10), file->GetTextEncoding()};
  return &tables;
}

void FillTokens(ParseItemList& list, const std::uint8_t* data, std::size_t n) {
  for (std::size_t i = 0; i + 4 <= n && list.Count() < 32; i += 4) {
    const std::uint8_t* b = data + i;
    MatchInfo info;
    const std::int32_t length = b[1] % 8;
    info.tokenStart = b[3] % 16;
    info.start = (b[3] & 0x10) != 0 ? info.tokenStart : 0;
    info.length = length;
    info.matchedLength = (b[3] & 0x20) != 0 ? length : length / 2;
    info.MatchingWeight = b[3] % 4;
    info.itemCount = 1 + (b[2] >> 7);
    info.group = (b[0] >> 7) - 1;
    char16_t units[8];
    const char16_t* family = kFamilies[(b[2] & 0x7F) % 6];
    for (std::int32_t k = 0; k < length; ++k) units[k] = family[(b[1] / 8 + k * b[2]) % 8];
    CjkTokenHandle h = CjkTokenHandle::Make(list.GetAllocator(), b[0] % 39, info);
    h.token->SetText(UniString::ConstructFromUnitsCountedWithAllocator(
        list.GetAllocator(), units, static_cast<std::uint32_t>(length)));
    h.token->GetMatchInfo() = info;
    h.token->SetMarked((b[3] & 0x40) != 0);
    list.Append(h);
  }
}

void RunChecks(ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n, bool withResult,
               std::int32_t country, const LookupTextTables* reference = nullptr) {
  static const std::int32_t kCommands[] = {37, 38, 39, 40, 41, 42, 43, 44, 45,
                                           46, 47, 48, 49, 50, 77, 78, 81};
  for (std::int32_t command : kCommands) {
    ParseItemList tokens(heap, heap);
    FillTokens(tokens, data, n);
    WorkItemList results(heap);
    if (withResult) results.AddItem();
    {
      MachineRecord record(heap, &tokens, heap);
      record.callData = reference;
      record.lineText.Assign(
          UniString::ConstructFromUnitsCountedWithAllocator(heap, u"東京都港区六本木", 8));
      ParseContext context(heap, heap, country);
      context.SetWorkItemList(&results);
      record.commandId = command;
      record.Position = n > 0 ? data[0] % 20 : 0;
      record.PreviousPosition = n > 1 ? data[1] % 20 : 0;
      record.nextEvent = 99;
      record.NewItemCount = n > 2 ? data[2] % 6 : 0;
      record.AlternativesFlag = n > 3 ? data[3] & 1 : 0;
      // Input in the country's script or not (the evaluation's full-width
      // step, the REST-to-street step).
      record.nativeScript = n > 3 ? (data[3] >> 1) & 1 : 1;
      context.DispatchCheck(record);
      if (record.Position < 0) __builtin_trap();
      const bool known = (command >= 37 && command <= 50 && command != 40) || command == 78;
      if (known && record.nextEvent != 5 && record.nextEvent != 6 && record.nextEvent != 7) {
        __builtin_trap();
      }
      if (!known && record.nextEvent != 99) __builtin_trap();
      record.Destroy();
    }
    tokens.Clear();
    results.Destroy();
  }
}

void RunActions(ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  ParseItemList tokens(heap, heap);
  FillTokens(tokens, data, n);
  WorkItemList results(heap);
  results.AddItem();
  {
    MachineRecord record(heap, &tokens, heap);
    CheckHandlerJPN handler(heap, heap);
    handler.Bind(&results, &tokens);
    EvaluationRuleList context(heap, &handler, &record);
    std::int32_t cursor = 0;
    const UniString space = UniString::ConstructFromUnitsCountedWithAllocator(heap, u" ", 1);
    for (std::size_t i = 0; i + 4 <= n; i += 4) {
      const std::uint8_t* b = data + i;
      const std::int32_t index = b[1] % 40 - 4;
      CjkToken* t = CheckHandler::MutableTokenAt(tokens, index);
      const CjkToken* c = &tokens.TokenAt(index);
      const std::int32_t cls = b[2] % 40;
      TokenActionList list(heap);
      switch (b[0] % 12) {
        case 0: list.Add(StoreTokenAction(c, cls, (b[3] & 1) != 0, (b[3] & 2) != 0)); break;
        case 1: list.Add(StoreTokenAction(c, cls, (b[3] & 1) != 0, &space)); break;
        case 2: list.Add(StoreDescriptorAction(c, cls, (b[3] & 1) != 0)); break;
        case 3: list.Add(StoreMarkAction(c, cls, (b[3] & 1) != 0)); break;
        case 4: list.Add(DuplicateResultAction(b[3] % 4)); break;
        case 5: list.Add(SelectResultAction(b[3] % 6)); break;
        case 6: list.Add(RemoveTokenAction(index)); break;
        case 7: list.Add(ClearElementAction(cls)); break;
        case 8: list.Add(SetPositionAction(b[3] - 128)); break;
        case 9: list.Add(StoreTokenPartAction(c, cls, &cursor, (b[3] & 1) != 0)); break;
        case 10: list.Add(TakePositionAction(c)); break;
        default: list.Add(AssignClassAction(t, cls)); break;
      }
      TokenActionList outer(heap);
      outer.Add(list).Add(list);
      outer.Apply(&context);
      if (record.Position < 0) __builtin_trap();
      if (results.Count() > 64) break;
    }
    UniString text(heap);
    for (std::int32_t i = 0; i < tokens.Count(); ++i) {
      text.Assign(tokens.TokenAt(i).GetText());
      const std::int32_t len = static_cast<std::int32_t>(text.GetCharLength());
      KeepsLeadingMark(text, (i & 1) != 0);
      text.DigitToKanji(i % 3, len - i % 2);
      if (FuzzSupport::HasLoneSurrogate(text)) __builtin_trap();
    }
    record.Destroy();
  }
  tokens.Clear();
  results.Destroy();
}

// The reference checker's re-cuts and consumed-position rule over the
// list, with positions and a match window from the bytes: no text may be
// duplicated (the characters of all tokens never grow), and positions stay
// a short list.
std::int64_t TotalCharacters(const ParseItemList& list) {
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < list.Count(); ++i) total += list.TokenAt(i).GetText().GetCharLength();
  return total;
}

void RunRecuts(ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  if (n < 4) return;
  for (std::int32_t member = 0; member < 4; ++member) {
    ParseItemList tokens(heap, heap);
    FillTokens(tokens, data, n);
    {
      MachineRecord record(heap, &tokens, heap);
      JpnReferenceChecker checker(heap, nullptr, 110, nullptr);
      ZBRL::IntArray positions(heap, 1);
      for (std::size_t i = 0; i < n && i < 12; ++i) {
        const std::int32_t index = data[i] % 36 - 2;
        positions.Append(&index);
      }
      SearchWindow window;
      window.SetWindow(data[0] % 8 - 1, data[1] % 24 - 1);
      window.SetMatch(data[2] % 12 - 2, data[3] % 30 - 2);
      window.SetMatched((data[3] & 0x80) == 0);
      UniString text(heap);
      const std::int64_t before = TotalCharacters(tokens);
      const std::uint64_t count = positions.Count();
      std::int32_t end = -2;
      switch (member) {
        case 0: checker.SplitAtDistrict(window, positions, record, end); break;
        case 1: checker.SplitAtSubDistrict(window, positions, record, end); break;
        case 2: checker.SplitAtStreet(window, positions, text, record); break;
        default:
          JpnReferenceChecker::DropConsumedPositions(positions, data[1] % 36 - 2, tokens,
                                                     (data[2] & 1) != 0, (data[2] & 2) != 0);
          checker.MatchCombination(record, positions, text, (data[3] & 1) != 0);
          break;
      }
      if (end < -2 || end >= tokens.Count()) __builtin_trap();
      if (TotalCharacters(tokens) > before) __builtin_trap();
      if (positions.Count() > count + 3) __builtin_trap();
      record.Destroy();
    }
    tokens.Clear();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 512) return 0;
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CJK checks fuzz");
  for (std::int32_t country : {110, 218}) {
    RunChecks(&heap, data, size, true, country);
    RunChecks(&heap, data, size, false, country);
  }
  RunChecks(&heap, data, size, true, 110, Reference());
  RunActions(&heap, data, size);
  RunRecuts(&heap, data, size);
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}

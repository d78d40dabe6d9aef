// Fuzz target: the French processor's candidate and result hooks over
// hostile texts. The input is split at zero bytes into pieces: the first
// byte picks the process mode (CERTIFIED, BATCH, FASTCOMPLETION,
// INTERACTIVE), the pieces become up to 19 formatted input lines and the
// texts of a candidate (street names, house numbers, postal codes,
// localities, buildings, delivery services) with origin values from the
// bytes; the candidate goes through the input checks, the repairs and line
// layout, the street-line splitters and the entry hooks; then the pieces
// become result texts, house-number spans and reference range texts and go
// through the result hooks, the acceptance and review rules and the
// term-pair corrections. Nothing may crash, read outside a text or a list,
// or write through entry 255.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "processors/countries/fra/CountryProcessorFRA.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

UniString Latin1(ZBRL::Allocator* allocator, const std::string& text) {
  UniString s(allocator);
  s.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size()));
  return s;
}

void Run(const std::vector<std::string>& pieces, std::int32_t mode) {
  ZBRL::HeapManager heap(64 << 20, "FranceProcessorFuzz");
  Testing::ProcessorSurroundings s(&heap);
  const std::size_t lines = pieces.size() < 19 ? pieces.size() : 19;
  for (std::size_t k = 0; k < lines; ++k) {
    const std::uint64_t e = s.inputRecord.AddFormattedAddressLineEntry(0, 0);
    s.inputRecord.SetFormattedAddressLineElementList(
        e, 0, ElementItemList(&heap, Latin1(&heap, pieces[k]), 0, 0, UniString()));
  }
  CountryProcessorFRA p(s.Arguments(&heap, Country::kFRA, mode));
  auto piece = [&pieces](std::size_t k) -> const std::string& {
    static const std::string empty;
    return pieces.empty() ? empty : pieces[k % pieces.size()];
  };
  auto byte = [&](std::size_t k) -> std::uint8_t {
    const std::string& t = piece(k);
    return t.empty() ? 0 : static_cast<std::uint8_t>(t[0]);
  };

  CandidateRecord c(&heap);
  for (std::size_t k = 0; k < pieces.size() && k < 24; ++k) {
    const UniString text = Latin1(&heap, piece(k));
    switch (k % 6) {
      case 0: {
        const std::uint64_t st = c.AddStreetEntry(1u << (byte(k) % 3), 0, byte(k + 1) & 0x40);
        c.SetStreetElementListText(st, byte(k) % 2 == 0 ? 2 : 0, text);
        c.SetStreetTokenInfo1(st, byte(k + 2) % 9);
        c.SetStreetTokenInfo2(st, byte(k + 3));
        c.SetStreetTokenInfo3(st, (byte(k + 4) % 2) ? 1 : 4);
        break;
      }
      case 1: {
        if (c.GetStreetCount() == 0) break;
        const std::uint64_t st = c.GetStreetCount() - 1;
        const std::uint64_t part = c.AddStreetPart(st, 0, 0);
        c.SetStreetPartElementListText(st, part, 0, text);
        break;
      }
      case 2: {
        const std::uint64_t pc = c.AddPostalCodeEntry(1);
        c.SetPostalCodeElementListText(pc, 3, text);
        c.SetPostalCodeTokenInfo3(pc, byte(k) % 2 ? 64 : 1);
        break;
      }
      case 3: {
        const std::uint64_t l = c.AddLocalityEntry(1u << (byte(k) % 2));
        c.SetLocalityElementListText(l, 1, text);
        c.SetLocalityTokenInfo1(l, byte(k + 1) % 9);
        c.SetLocalityTokenInfo3(l, 1);
        break;
      }
      case 4: {
        const std::uint64_t b = c.AddBuildingEntry(1, 0, 0);
        c.SetBuildingElementListText(b, byte(k) % 2 ? 1 : 3, text);
        if (byte(k + 1) % 2) c.AddBuildingPart(b);
        c.SetBuildingTokenInfo1(b, byte(k + 2) % 9);
        break;
      }
      default: {
        const std::uint64_t d = c.AddDeliveryServiceEntry(1);
        c.SetDeliveryServiceElementListText(d, 7, text);
        c.SetDeliveryServiceTokenInfo1(d, byte(k) % 9);
        break;
      }
    }
  }
  p.IsInputUnmatchable(c);
  p.RepairCandidateElements(c);
  p.CompleteCandidateStreets(c);
  for (std::uint64_t i = 0; i < c.GetLocalityCount(); ++i) {
    InputTerm term(&heap);
    term.m_usCleanText = c.GetLocalityElementList(i, 1).JoinText();
    term.m_usCleanText.AppendAscii(" CEDEX");
    p.AdjustResultEntry(c, i, term);
  }
  for (std::uint64_t i = 0; i < c.GetBuildingCount(); ++i) {
    InputTerm term(&heap);
    p.HandleIrishSlashBuilding(c, i, term, 0);
  }
  for (std::uint64_t i = c.GetStreetCount(); i-- > 1;) p.HandleNumberOnlyStreet(c, i);
  for (const std::string& t : pieces) {
    UniString text = Latin1(&heap, t);
    UniString number(&heap), type(&heap), name(&heap), word(&heap);
    UniString copy(text);
    p.SplitStreetLine(c, copy, number, type, name, true);
    copy = text;
    p.SplitLocalityStreetLine(c, copy, number, type, name, true, false);
    copy = text;
    p.SplitCidex(copy, word, number);
    std::uint32_t first = 0, second = 0;
    char16_t letter = 0;
    p.ParseHouseNumberPair(text, first, second, letter, true);
    copy = text;
    p.CleanDeliveryServiceText(copy);
    copy = text;
    p.SplitStreetNumberWords(c, copy);
    copy = text;
    p.NormalizePostBoxWord(copy);
    copy = text;
    p.ExpandElementWords(copy, byte(0) % 5, UniString(), byte(1) % 2 != 0);
    std::int32_t score = 0;
    p.ScorePostalCodeMatch(text, Latin1(&heap, piece(1)), score);
  }

  // Result hooks: spans and range texts from the bytes.
  MatchState state(&heap);
  state.Reset();
  state.m_rows.AppendNew();
  state.m_ui32ReferenceKind = byte(2) & 0x40;
  CandidateReference reference(&heap);
  reference.m_ausTexts[kReferenceElementValues] = Latin1(&heap, piece(3));
  UniString parts[kNumberSlots] = {Latin1(&heap, piece(0)), Latin1(&heap, piece(1)),
                                   UniString(&heap), UniString(&heap), UniString(&heap),
                                   UniString(&heap), UniString(&heap), UniString(&heap)};
  for (int k = 0; k < kNumberSlots; ++k) {
    ElementResult& r = state.m_aResults[k];
    r.m_i64Value = static_cast<std::int8_t>(byte(k));
    r.m_i64Count = static_cast<std::int8_t>(byte(k + 1));
    r.m_bRuleFlag = byte(k + 2) % 2;
    r.m_i32Quality = byte(k + 3) % 14;
    r.m_i32Code2 = byte(k + 4) % 2;
    p.PrepareHouseNumberPart(state, reference, static_cast<std::uint64_t>(k));
  }
  p.FormatHouseNumberParts(parts, state);
  InputTerm street(&heap);
  street.m_usNormalizedText = Latin1(&heap, piece(4));
  InputTerm locality(&heap);
  locality.m_usNormalizedText = Latin1(&heap, piece(5));
  ElementMatch* s0 = state.MatchAt(0, kTermStreet);
  s0->m_usText = Latin1(&heap, piece(6));
  s0->m_i32Quality = 7;
  s0->m_i64InputTermRow = 0;
  s0->m_pInputTerm = &street;
  ElementMatch* l0 = state.MatchAt(0, kTermLocality);
  l0->m_usText = Latin1(&heap, piece(7));
  l0->m_i32Quality = 7;
  l0->m_i64InputTermRow = 5;
  l0->m_pInputTerm = &locality;
  state.MatchAt(1, kTermBuilding)->m_i32Kind = 2;
  p.NormalizeResultElements(c, state);
  p.AdjustWrittenHouseNumber(c, state);
  p.WriteResultStreetLine(c, state);
  p.WriteResultLocalities(c, state);
  p.CheckStreetLocalityOverlap(c, state);
  p.ApplyLaneAndAlleyWords(c, state, 0);
  p.ReviseResultOrganization(c, state);
  p.WriteReferenceDeliveryService(state, Latin1(&heap, piece(2)), Latin1(&heap, piece(8)), c);
  p.ResultCodeLetter(c, state, reference);
  p.ReviewMatchQuality(state);
  // Acceptance and review over the same spans; the locality line's extras
  // and the matched names; term-pair corrections of hostile texts.
  CandidateAttributes perMatch(&heap);
  perMatch.m_ausTexts[0] = Latin1(&heap, piece(9));
  p.IsMatchDoubtful(state, reference, perMatch);
  p.SkipMatchConflictCheck();
  p.FinishResultLocalities(c, state);
  p.WriteLocalityLineExtra(c, Latin1(&heap, piece(10)), Latin1(&heap, piece(11)));
  SearchTerm search(&heap);
  search.m_i64Kind = kTermLocality;
  search.m_i64SubKind = 0;
  search.m_usKeyText = Latin1(&heap, "CEDEX");
  search.m_usCleanText = Latin1(&heap, piece(12));
  search.m_usNormalizedText = Latin1(&heap, piece(13));
  street.m_usCleanText = Latin1(&heap, piece(14));
  p.LinkSpecialLocalityTerm(search, static_cast<std::int8_t>(byte(15)), byte(16) % 2 != 0);
  MatchFlags details;
  details.m_ai32Counters[4] = byte(17) % 2 != 0 ? 15 : 0;
  details.m_ai32Counters[5] = byte(18) % 16;
  std::int32_t pairScore = static_cast<std::int32_t>(byte(19)) * 4000;
  p.AdjustTermScore(search, street, details, pairScore);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::int32_t modes[] = {kProcessCertified, kProcessBatch, kProcessFastCompletion,
                                kProcessInteractive};
  const std::int32_t mode = modes[data[0] % 4];
  std::vector<std::string> pieces;
  std::string current;
  for (std::size_t i = 1; i < size && pieces.size() < 40; ++i) {
    if (data[i] == 0) {
      pieces.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  pieces.push_back(current);
  try {
    Run(pieces, mode);
  } catch (const ZBRL::Exception::AssertException&) {
    // A capacity limit of the record model: reported, not a crash.
  }
  return 0;
}

// Fuzz target: the Canadian processor over hostile texts and a hostile
// reference file. The input is split at zero bytes into pieces: the first
// byte picks the mode (CERTIFIED or BATCH), the header option byte and the
// SERP switch; the pieces become the elements of a Canadian candidate
// (province, postal code, locality, street name, number, type, directional,
// unit, post-office box) and the same elements of the input record, and
// the lookup texts of a "CAN5C1.MD" written around the Canadian fixture
// (area, street and delivery items, postal codes). The candidate runs
// through Run; then every piece goes through the word tests, the
// descriptor, directional and province patterns, the street tokens, the
// two shared rewrites, the term grading, the street and building parts
// (as reference part codes), the preference veto of two results built
// from the pieces, and the evaluation, walk, reading and merge hooks on
// them, the element corrections, summary, follow-up walks and candidate-set
// hooks after them. Nothing may crash or read outside a text or a list.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/terms/SearchTerm.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/CanadianReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using FuzzSupport::Latin1;

class Probe : public CountryProcessorCAN {
 public:
  using CountryProcessorCAN::CountryProcessorCAN;
  using CountryProcessorCAN::m_inputTermRows;
  using CountryProcessorCAN::m_matchState;
  using CountryProcessorCAN::m_usReferencePostalCode;
  using CountryProcessorCAN::m_usReferenceText;
};

// A result whose first-row matches, results and summary take their texts
// from pieces and their codes from the bytes of `codes`.
struct Side {
  Side(ZBRL::Allocator* heap, const std::string& text, const std::string& codes)
      : state(heap), reference(heap), summary(heap) {
    state.Reset();
    auto code = [&codes](std::size_t k) -> std::int32_t {
      return codes.empty() ? 0 : static_cast<unsigned char>(codes[k % codes.size()]) % 15;
    };
    std::size_t k = 0;
    for (ElementMatch& m : state.m_rows[0].m_aMatches) {
      m.m_usText = Latin1(heap, text);
      m.m_i32Quality = code(k++);
      m.m_i32Kind = code(k++) % 7;
      m.m_i32Score = code(k++) * 70000;
      m.m_bUnmatched = static_cast<std::uint8_t>(code(k++) & 1);
    }
    for (ElementResult& r : state.m_aResults) {
      r.m_i32Quality = code(k++);
      r.m_i32Kind = code(k++) % 7;
    }
    state.m_emPostalCode.m_usText = Latin1(heap, text);
    state.m_emPostalCode.m_i32Quality = code(k++);
    state.m_i32Score = code(k++) * 70000;
    reference.m_ausTexts[kReferencePostalCode] = Latin1(heap, text);
    reference.m_ausTexts[kReferenceElementValues] = Latin1(heap, codes);
    reference.m_ui32RecordFlags = static_cast<std::uint32_t>(code(k++)) << 2;
    summary.m_ausTexts[0] = Latin1(heap, text);
    summary.m_usStreetType = Latin1(heap, codes);
    for (std::int32_t& v : summary.m_ai32Values) v = code(k++);
    summary.m_ui32ReferenceMatchFlags = (code(k++) & 1) != 0 ? 0x80000 : 0;
    summary.m_bUnitCompound = static_cast<std::uint8_t>(code(k++) & 1);
    summary.m_bUnitDigitFirst = static_cast<std::uint8_t>(code(k++) & 1);
  }
  MatchState state;
  CandidateReference reference;
  CandidateAttributes summary;
};

void Fill(ZBRL::Allocator* heap, AddressRecord& r, const std::vector<std::string>& pieces) {
  auto piece = [&pieces](std::size_t k) -> std::string {
    return k < pieces.size() ? pieces[k] : std::string();
  };
  r.SetProvinceElementListText(r.AddProvinceEntry(0x1), 2, Latin1(heap, piece(0)));
  r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 3, Latin1(heap, piece(1)));
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Latin1(heap, piece(2)));
  if (!piece(3).empty()) {
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementListText(s, 2, Latin1(heap, piece(3)));
    r.SetStreetElementListText(s, 4, Latin1(heap, piece(5)));
    r.SetStreetElementListText(s, 6, Latin1(heap, piece(6)));
    const std::uint64_t part = r.AddStreetPart(s, 0, 0);
    r.SetStreetPartElementListText(s, part, 0, Latin1(heap, piece(4)));
  }
  if (!piece(7).empty()) {
    const std::uint64_t u = r.AddSubBuildingEntry(0x1, 0, 0);
    r.SetSubBuildingPartElementListText(u, r.AddSubBuildingPart(u), 0, Latin1(heap, piece(7)));
  }
  if (!piece(8).empty()) {
    const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
    r.SetDeliveryServiceElementListText(d, 1, Latin1(heap, "PO BOX"));
    r.SetDeliveryServicePartElementListText(d, r.AddDeliveryServicePart(d), 0,
                                            Latin1(heap, piece(8)));
    r.SetDeliveryServiceElementListText(r.AddDeliveryServiceEntry(0x2), 1, Latin1(heap, "MAIN"));
  }
}

void Run(const std::vector<std::string>& pieces, std::uint8_t options) {
  FuzzSupport::RecyclingHeap heap(64 << 20, "CanadaProcessorFuzz");
  // The fixture with hostile lookup texts of its own.
  Testing::ReferenceDataWriter writer = Testing::CanadianReference(options & 0x2);
  // Keys of an index are distinct (the fixture's own among them).
  std::set<std::string> keys = {"#M5V2T6_KING", "#M5V2T6_SPADINA", "#N0E1K0_RR3", "#N0E1K0_GD",
                                "TORONTO", "BRANT"};
  for (std::size_t k = 9; k < pieces.size() && k < 15; ++k) {
    const std::uint32_t id = writer.AddLookupString(static_cast<int>(k % 3), pieces[k]);
    const std::string key = "#M5V2T6_" + pieces[k].substr(0, 12);
    if (keys.insert(key).second) writer.AddKey(0, key, {id}, {1});
  }
  // One folder for the process: each input writes its file over the last
  // one (closed by then), instead of making and removing a folder.
  static Testing::TempFiles temp;
  const std::string path = writer.Write(temp, "CAN5C1.MD");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile database(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                               false, false, false, 20u, "1;CAN");
  Testing::ProcessorSurroundings s(&heap);
  if ((options & 0x4) != 0) s.process.EnrichmentSERP = kSwitchOn;
  Fill(&heap, s.inputRecord, pieces);
  Fill(&heap, s.parse.AppendNew(), pieces);
  const std::int32_t mode = (options & 0x1) != 0 ? kProcessCertified : kProcessBatch;
  {
    Probe p(s.Arguments(&heap, Country::kCAN, mode,
                        database.GetStatus() == 0 ? &database : nullptr));
    p.Run();
  }

  Probe p(s.Arguments(&heap, Country::kCAN, kProcessBatch));
  CandidateRecord c(&heap);
  Fill(&heap, c, pieces);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const UniString text = Latin1(&heap, pieces[k]);
    const UniString other = Latin1(&heap, pieces[(k + 1) % pieces.size()]);
    IsCanadianStreetType(text);
    IsCanadianDirectional(text);
    IsCanadianDeliveryWord(text);
    ClassifyCanadianDeliveryWord(text);
    IsCanadianUnitWord(text);
    AreCanadianUnitWords(text, other);
    IsCanadianProvince(text);
    IsSameCanadianStreetType(text, other);
    IsSameCanadianDirectional(text, other);
    IsSameCanadianProvince(text, other);
    IsSameCanadianStation(text, other);
    UniString out(&heap);
    StripCanadianStreetType(out, text, other);
    p.m_usReferencePostalCode = other;
    p.IsCanadianDeliveryWordAllowed(text, (k & 1) != 0);
    UniString pattern(&heap), second(&heap), word(text);
    p.BuildDescriptorPattern(pattern, second, word, static_cast<std::int64_t>(k % 4));
    word = text;
    p.BuildDirectionalPattern(pattern, second, word, static_cast<std::int64_t>(k % 2));
    SearchTerm term(&heap);
    term.m_usEntryText = other;
    word = text;
    p.BuildProvincePattern(term, word, (k & 1) != 0);
    InputTerm street(&heap);
    NormalizedText(street) = text;
    QualifierText(street) = other;
    street.m_usQualifierText2 = Latin1(&heap, pieces[(k + 2) % pieces.size()]);
    p.AddStreetTermTokens(street);
    word = text;
    p.SplitTrailingProvinceAndLocality(c, word);

    SearchTerm graded(&heap, Country::kCAN, kTermStreet, static_cast<std::int64_t>(k % 3));
    NormalizedText(graded) = other;
    TermText(graded) = other;
    QualifierText(graded) = text;
    graded.m_usQualifierText2 = street.m_usQualifierText2;
    FullText(street) = other;
    graded.m_pInputTerm = &street;
    p.GradeSearchTermParts(graded);
    p.m_matchState.Reset();
    p.CheckStreetPart(graded, text);
    p.ClassifyBuildingPart(text);
    std::int32_t score = 0;
    p.MatchPostalCodeTerm(street, score, other);

    // The delivery-service, unit, number and province terms over the
    // piece as a reference key and as input texts.
    SearchTerm delivery(&heap, Country::kCAN, kTermDeliveryService, static_cast<std::int64_t>(k % 2));
    p.MatchDeliveryServiceTerm(delivery, (k & 1) != 0 ? 0x40 : 0, text, 0);
    FullText(delivery) = text;
    p.SplitDeliveryKey(delivery);
    InputTerm unit(&heap);
    TermText(unit) = other;
    unit.m_usNumberText = text;
    CandidateRecord copy(&heap, c);
    p.NormalizeDeliveryTerm(copy, 0, unit);
    for (std::uint64_t u = 0; u < copy.GetSubBuildingCount(); ++u) {
      p.HandleSubBuildingTerm(copy, u, unit, 0);
    }
    unit.m_usNumberText = text;
    p.AdjustCandidateForNumber(copy, unit);
    p.AdjustStreetInputTerm(unit);
    UniString number(text);
    p.AdjustNumberText(number);
    UniString head(&heap), tail(&heap);
    CountryProcessorCAN::SplitTrailingUnitNumber(text, head, tail, (k & 1) != 0);
    for (std::uint64_t d = 0; d < copy.GetDeliveryServiceCount(); ++d) {
      p.SplitDeliveryServiceText(copy, d, text);
    }
    SearchTerm province(&heap, Country::kCAN, kTermProvince, 0);
    p.MatchProvinceCodeTerm(province, text);
    for (std::int64_t row = 0; row < 7; ++row) {
      const auto n = static_cast<std::int64_t>(p.m_inputTermRows[row].Count());
      for (std::int64_t col = 0; col < n && col < 4; ++col) {
        p.IsInputTermOfSearchTerm(graded, row, col);
        p.AdjustPerfectLinkScore(graded, row, col, score);
        p.ScoreProvinceTerm(province, row, col, static_cast<std::int32_t>(k & 1));
      }
    }
    // The candidate corrections on a copy of the candidate.
    p.CorrectCandidateStreets(copy);
    p.CompleteStreetEntries(copy);
    p.CompleteHouseNumber(copy);
    p.CompleteSubBuildingEntries(copy);
    p.SkipReferenceSearch(copy);
  }
  // The veto over two results made of the pieces, with input terms of the
  // street and delivery-service rows.
  for (std::size_t k = 0; k + 1 < pieces.size() && k < 6; ++k) {
    InputTerm& street = p.m_inputTermRows[kTermStreet].AppendNew();
    NormalizedText(street) = Latin1(&heap, pieces[k]);
    FullText(street) = Latin1(&heap, pieces[k + 1]);
    street.m_usNumberText = Latin1(&heap, pieces[k + 1]);
    InputTerm& service = p.m_inputTermRows[kTermDeliveryService].AppendNew();
    QualifierText(service) = Latin1(&heap, pieces[k + 1]);
    TermText(service) = Latin1(&heap, pieces[k]);
    Side a(&heap, pieces[k], pieces[k + 1]);
    Side b(&heap, pieces[k + 1], pieces[k]);
    a.state.m_rows[0].m_aMatches[kTermStreet].m_pInputTerm = &street;
    CandidateComparison x(&heap, &a.state, &a.reference, &a.summary, Country::kCAN, kProcessBatch);
    CandidateComparison y(&heap, &b.state, &b.reference, &b.summary, Country::kCAN, kProcessBatch);
    x.m_eLocalitySame = y.m_eLocalitySame = static_cast<std::int32_t>(k & 1);
    x.m_eStreetSame = y.m_eStreetSame = 1;
    p.VetoPreference(x, y);
    p.VetoPreference(y, x);
    // The evaluation and walk hooks on A as the current state.
    p.m_matchState.Assign(a.state);
    p.m_usReferencePostalCode = Latin1(&heap, pieces[k]);
    p.DecideMatchAcceptance(b.state);
    p.SkipCandidateEvaluation();
    p.DecideSearchEnd();
    p.IsCandidateComplete(b.state);
    p.OnReferenceMatchRecorded();
    p.HandleResultPostProcessing();
    p.AllowFurtherSearch();
    p.StopReferenceExpansion();
    p.SkipFirstReferencePass();
    p.SkipSecondReferencePass();
    p.OnCandidateSetsIncomplete();
    p.AcceptWeakReferencePart(static_cast<std::int64_t>(k % 6), 250000);
    // The element corrections and the summary, with the piece as the
    // reference text (values and codes), the part scoring's slot, the
    // follow-up walks, the retry and the candidate-set hooks.
    p.m_usReferenceText = Latin1(&heap, pieces[k + 1]);
    p.CorrectCandidateElements();
    p.AdjustCandidateTotal();
    p.IsReferencePostBox(static_cast<std::int64_t>(k % 9));
    p.InputTermVariantPatterns(street, static_cast<std::int64_t>(k % 3));
    ProcessorSnapshot snapshot(&heap);
    SelectedEntryIds none(&heap);
    p.OnReferenceIdsScanned(none, 0, snapshot);
    bool found = false;
    p.RetryCandidateSet(found, snapshot);
    p.RematchCandidateSets((k & 1) != 0);
    p.HandleCandidateSet(0);
  }
  for (std::uint64_t a = 0; a < c.GetStreetCount(); ++a) {
    for (std::uint64_t b = 0; b < c.GetStreetCount(); ++b) {
      if (p.ResolveSameNameStreets(c, a, b)) break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> pieces;
  std::string current;
  for (std::size_t i = 1; i < size && pieces.size() < 24; ++i) {
    if (data[i] == 0) {
      pieces.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  pieces.push_back(current);
  try {
    Run(pieces, data[0]);
  } catch (const ZBRL::Exception::AssertException&) {
    // A checked view or a capacity limit of the record model: reported, not
    // a crash.
  }
  return 0;
}

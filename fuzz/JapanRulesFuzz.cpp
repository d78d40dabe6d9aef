// Fuzz target: the Japanese country rules, the known-locality filter and
// the match-state and preference hooks over hostile input. After an option
// byte (variant keys, filter first), records of a kind byte, a length byte,
// that many text pieces and two value bytes build one candidate: localities
// of levels 1-3, streets of levels 1-2 with or without a number part,
// sub-buildings, and rule bits of set 2. A piece is a Japanese block word
// of a small table (丁目, 条, numerals, ケ, 大字, AZA, 京都市 ...) or a raw
// UTF-16 unit (lone surrogates included). The candidate runs the filter
// and the rules from depth 0 over a small Japanese reference file (written
// once per process); the tree must end within 31 candidates and depth 6.
// The rest of the input builds two match states of 0-6 rows and their
// comparisons for the five match-state hooks, the veto and the points.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/ranking/CandidateComparison.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/refdb/JapaneseReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using FuzzSupport::Reader;

// The using-declarations make the base's working state reachable by name, so the target can fill
// term rows, match states and saved lists by hand instead of running a whole address through the
// processor.
class FuzzJpn : public CountryProcessorJPN {
 public:
  using CountryProcessorJPN::CountryProcessorJPN;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  // Stores a copy and returns the stored one, so later changes to the caller's record do not reach
  // it. The rules must run on the returned reference.
  CandidateRecord& AddCandidate(const CandidateRecord& c) { return m_candidates.AppendCopy(c); }
  std::uint64_t FirstCount() const { return m_candidates.Count(); }
  std::uint64_t SecondCount() const { return m_addedCandidates.Count(); }
  const CandidateRecord& Second(std::uint64_t i) const { return m_addedCandidates[i]; }
};

// Input bytes choose pieces by index, so inserting or reordering entries changes what every saved
// input means; append new ones at the end. Neighbouring picks join into longer words: indexes 34
// and 33 give KAMI and MACHI, together KAMIMACHI, a name of the reference file.
const char16_t* const kPieces[] = {
    u"丁目", u"丁", u"目", u"条", u"一", u"二", u"三", u"十", u"百", u"千", u"〇", u"１", u"２",
    u"1",    u"2",  u"0",  u"-",  u"ケ", u"ヶ", u"大字", u"字", u"AZA", u"町", u"京都市",
    u"本",   u"郷", u"番地", u"番", u"号", u"地割", u"干", u"JO", u"CHO", u"MACHI", u"KAMI",
    u"HONGO", u"SAPPORO", u"CHUO", u" ", u"A", u"\u3000", u"Ⅻ"};
constexpr std::uint32_t kPieceCount = sizeof(kPieces) / sizeof(kPieces[0]);

// Here n counts pieces, not units, and the text ends early when the input runs out, so it may be
// empty.
UniString Text(ZBRL::Allocator* heap, Reader& in, std::uint32_t n) {
  UniString out(heap);
  for (std::uint32_t i = 0; i < n && in.More(); ++i) {
    const std::uint8_t b = in.Byte();
    // Three quarters of the byte values pick from the table, the rest a raw unit. With 42 pieces,
    // byte 76 gives index 34, KAMI.
    if (b < 0xC0) {
      const char16_t* piece = kPieces[b % kPieceCount];
      std::int32_t len = 0;
      while (piece[len] != 0) ++len;
      out.AppendUtf16N(piece, len);
    } else {
      const char16_t unit = static_cast<char16_t>((in.Byte() << 8) | in.Byte());
      // A zero unit is appended with length 0 and so adds nothing, because a 0 inside the text
      // would look like its end.
      out.AppendUtf16N(&unit, unit == 0 ? 0 : 1);
    }
  }
  return out;
}

// Both statics are set up on the first call only. The temp object comes first because the lambda
// that computes path writes the file through it.
const std::string& ReferencePath() {
  static Testing::TempFiles temp;
  static const std::string path = [] {
    Testing::JapaneseReferenceWriter w;
    const auto key = [](const char* t) { return UniString::ConstructFromText(t, 4); };
    // Several names are spelled like table pieces (SAPPORO, CHUO, HONGO), so that generated
    // localities can equal stored ones and not only miss.
    w.AddName(1, key("SAPPORO"), {1});
    w.AddKey(key("SAPPORO"), {1});
    w.AddName(2, key("CHUO"), {1});
    w.AddKey(key("CHUO"), {1});
    w.AddName(3, key("HONGO"), {1});
    w.AddKey(key("HONGO"), {1});
    w.AddName(3, key("KAMIMACHI"), {1});
    w.AddName(3, key("01CHOME"), {1});
    w.AddName(1, key("KYOTOSHI"), {2});
    w.AddKey(key("京都市"), {2});
    w.AddKey(key("HONGOKITA"), {2});
    w.AddVariantName(3, key("本"), {1});
    w.AddVariantName(1, key("SAPPORO"), {1});
    return w.Write(temp, "JPN5BI.MD");
  }();
  return path;
}

// Prints the measured value first, since the trap itself carries no message; it does not return.
void Fail(const char* what, std::uint64_t value) {
  std::fprintf(stderr, "%s %lu\n", what, static_cast<unsigned long>(value));
  __builtin_trap();
}

// A match state of 0-6 rows from the input.
void FillState(MatchState& s, Reader& in, InputTerm* term) {
  // Emptying the state first makes the row count depend on the input alone, whatever the state
  // held before.
  s.m_rows.Clear();
  const std::uint32_t rows = in.Byte() % 7;
  for (std::uint32_t r = 0; r < rows; ++r) s.m_rows.AppendNew();
  for (std::uint32_t r = 0; r < rows; ++r) {
    for (int g : {int{kTermStreet}, int{kTermOrganization}, int{kTermLocality},
                  int{kTermProvince}}) {
      ElementMatch& m = s.m_rows[r].m_aMatches[g];
      // One byte drives several fields at once. For 0xC3 the quality is 195 % 15 = 0, the kind 12
      // % 7 = 5, the origin code 15, the term is set, the trail flag is 1 and a text follows.
      const std::uint8_t b = in.Byte();
      m.m_i32Quality = b % 15;
      m.m_i32Kind = (b >> 4) % 7;
      m.m_i32Score = static_cast<std::int32_t>(in.Byte()) * 4000;
      m.m_i32OriginCode = (b & 0x80) != 0 ? 15 : 0;
      // The row only borrows the term, so the caller's term must outlive the use of the state.
      // Half of the byte values leave it null, which the hooks have to accept.
      m.m_pInputTerm = (b & 0x40) != 0 ? term : nullptr;
      m.m_abTrail[0] = b & 1;
      if ((b & 2) != 0) m.m_usText = Text(s.GetAllocator(), in, in.Byte() % 6);
    }
  }
  s.m_emPostalCode.m_i32Quality = in.Byte() % 15;
  s.m_emPostalCode.m_i32Kind = in.Byte() % 7;
  s.m_ui32ReferenceKind = in.Byte() % 2 != 0 ? 0x10 : 0;
  s.m_bUniqueSinglePair = in.Byte() & 1;
  s.m_i32Score = in.Byte();
  s.m_stCurrentCandidate = in.Byte() % 3;
}

// Each outcome is drawn on its own from 0-4, so combinations that contradict each other occur too.
// The array order decides which input byte reaches which field.
void SetOutcomes(CandidateComparison& x, Reader& in) {
  std::int32_t* codes[] = {&x.m_ePostal,       &x.m_eLocality1,   &x.m_eLocality2,
                           &x.m_eLocality3,    &x.m_eStreet,      &x.m_eBuilding,
                           &x.m_eHouseNumber,  &x.m_eResult2,     &x.m_eResults,
                           &x.m_eLocalitySame, &x.m_eStreetSame,  &x.m_eAreaSame,
                           &x.m_eHouseRangeSame, &x.m_eResult1Same};
  for (std::int32_t* c : codes) *c = in.Byte() % 5;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4000) return 0;
  const std::string& path = ReferencePath();
  // Declared before everything that allocates from it, so it is destroyed after all of that.
  ZBRL::HeapManager heap(64u << 20, "Fuzz");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20, "");
  Testing::ProcessorSurroundings around(&heap);
  around.parse.AppendNew();
  Reader in{data, size};
  const std::uint8_t options = in.Byte();
  auto p = std::make_unique<FuzzJpn>(around.Arguments(&heap, Country::kJPN, 0, &file));
  p->m_candidateSets.m_bVariantKeys = options & 1;

  CandidateRecord c(&heap);
  for (int records = 0; in.More() && records < 24; ++records) {
    const std::uint8_t kind = in.Byte() % 5;
    const UniString u = Text(&heap, in, in.Byte() % 12);
    const std::uint8_t a = in.Byte();
    const std::uint8_t b = in.Byte();
    switch (kind) {
      case 0: {
        // A full list skips the record, but its bytes have already been read, so the next record
        // still starts at the right place. The break leaves the switch, not the loop.
        if (c.GetLocalityCount() >= 6) break;
        // The low part sets exactly one level bit, and bit 0x40 passes through unchanged: a = 0x41
        // gives 1 << 2 with 0x40, which is 0x44.
        const std::uint64_t l = c.AddLocalityEntry((1u << (a % 3)) | (a & 0x40));
        c.SetLocalityElementListText(l, (b & 1) != 0 ? 6 : 1, u);
        break;
      }
      case 1: {
        if (c.GetStreetCount() >= 5) break;
        const std::uint64_t s = c.AddStreetEntry((1u << (a % 2)) | (a & 0x40), 0, b % 3);
        // Bit 4 of b wins over bit 8: 0x0C selects list 7, 0x08 list 0, and neither bit list 2.
        c.SetStreetElementListText(s, (b & 4) != 0 ? 7 : (b & 8) != 0 ? 0 : 2, u);
        c.SetStreetTokenInfo3(s, b % 3);
        if ((a & 0x10) != 0) {
          const std::uint64_t part = c.AddStreetPart(s, 0, 0);
          c.SetStreetPartElementListText(s, part, (b & 0x10) != 0 ? 2 : 0, u);
        }
        break;
      }
      case 2: {
        if (c.GetSubBuildingCount() >= 3) break;
        const std::uint64_t s = c.AddSubBuildingEntry(1, 0, 0);
        c.SetSubBuildingElementListText(s, 1, u);
        c.SetSubBuildingTokenInfo3(s, b % 3);
        if ((a & 1) != 0) c.AddSubBuildingPart(s);
        break;
      }
      case 3:
        c.SetSeparatorCode(a % 23, b % 16);
        break;
      default:
        // Sets one of bits 1 to 16; bit 0 is never set here. Repeated records add further bits.
        c.m_aui64RuleSets[2] |= std::uint64_t{1} << (1 + a % 16);
        break;
    }
  }
  CandidateRecord& root = p->AddCandidate(c);
  // The second copy gives the filter two equal candidates to deal with.
  if ((options & 2) != 0) p->AddCandidate(c);
  try {
    if ((options & 4) != 0) p->FilterCandidates();
    // Set after the filter, so the rules start from an active root whatever the filter left in
    // that flag.
    root.m_bActive = 1;
    p->ApplyCountryRules(root);
  } catch (const ZBRL::Exception::AssertException&) {
    // A bad hashing variant of the index: the call ends there.
  }
  // Both lists count towards the limit, including the one or two candidates put in above. The
  // check also runs after a caught exception.
  if (p->FirstCount() + p->SecondCount() > 31) Fail("candidates", p->FirstCount() + p->SecondCount());
  for (std::uint64_t i = 0; i < p->SecondCount(); ++i) {
    if (p->Second(i).m_ui64RuleDepth > 6) Fail("depth", p->Second(i).m_ui64RuleDepth);
  }

  // Match states and comparisons.
  InputTerm term(&heap);
  term.m_usEntryText = Text(&heap, in, in.Byte() % 5);
  term.m_i64Level = in.Byte() % 4;
  p->m_inputTermRows[kTermLocality].AppendCopy(term);
  FillState(p->m_matchState, in, &term);
  const std::uint32_t kept = in.Byte() % 3;
  // The three saved lists grow together, one entry each per round, and the in-use count set
  // afterwards must equal their length.
  for (std::uint32_t i = 0; i < kept; ++i) {
    FillState(p->m_matchStates.AppendNew(), in, &term);
    p->m_savedReferences.AppendNew();
    p->m_savedAttributes.AppendNew();
  }
  p->m_stSavedStatesInUse = kept;
  SearchTerm search(&heap);
  search.SetKind(in.Byte() % 7, in.Byte() % 4);
  search.m_usEntryText = Text(&heap, in, in.Byte() % 5);
  // The hooks without arguments work on the processor's own state, which is why it was filled
  // first. Results are ignored; only a crash counts.
  p->CompareMergedTexts();
  p->MatchesJapaneseUnit(search);
  p->IsBuildingKeyword();
  p->OnConflictCheck();
  MatchState sa(&heap), sb(&heap);
  FillState(sa, in, &term);
  FillState(sb, in, &term);
  // This runs before the comparisons are built, so a sees sa after settling while b sees sb as it
  // was read.
  p->SettleResultCodes(sa);
  CandidateReference ra(&heap), rb(&heap);
  rb.m_i32Value = in.Byte() % 2;
  rb.m_abFlags[0] = in.Byte() & 1;
  CandidateComparison a, b;
  a.m_pState = &sa;
  a.m_pReference = &ra;
  b.m_pState = &sb;
  b.m_pReference = &rb;
  SetOutcomes(a, in);
  SetOutcomes(b, in);
  p->VetoPreference(a, b);
  std::uint32_t points = 0;
  // Points are added whatever the veto answered, so the limit is checked for vetoed pairs as well.
  p->AddPreferencePoints(a, b, points);
  if (points > 28) Fail("points", points);
  return 0;
}

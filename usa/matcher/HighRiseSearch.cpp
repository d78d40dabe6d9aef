// The high-rise refinement of the main search: the pass over the matched
// candidates, the unit search over the entries of a building's ZIP+4 key
// and the firm score of one unit entry.
#include "base/Sort.h"
#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CandidateRanking.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/SpecialAddresses.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// Upper bound for the id count of a key record. A record that claims more is refused before its
// lists are read.
constexpr std::uint64_t kMaxKeyIds = 126000;
// Entries beyond this number still become candidates; they just leave no score for the closing
// loop of the unit search.
constexpr std::uint32_t kMaxSlots = 256;

// Candidate flags.
constexpr int kLookupFlags[] = {4, 5, 6, 8, 9, 31, 32};
constexpr int kFlagLaterAlternative = 6;
constexpr int kFlagZipEqualsInput = 13;
constexpr int kFlagAlternateCity = 14;
constexpr int kFlagSEntry1 = 17;
constexpr int kFlagSEntry2 = 18;
constexpr int kFlagBuiltInSpecial = 20;
constexpr int kFlagHighRiseDone = 21;
constexpr int kFlagZipKind3 = 23;
constexpr int kFlagMatcherMatch = 33;

// Request flags that keep the pass from running: general delivery, PO box,
// an add-on given, the delivery and record forms, a kind-3 ZIP record.
constexpr int kBlockingRunFlags[] = {4, 5, 8, 20, 21, 22, 23, 24, 26, 28, 32, 66};
constexpr int kRunStreetPresent = 6;
constexpr int kRunZipPresent = 7;

constexpr int kStreetScoreOfUnits = 9998;
constexpr int kKeptHighRiseScore = 7023;

// Adapts the typed comparison to the untyped pointers that the sort passes.
int ByRank(void* a, void* b) { return CompareCassCandidates(a, b); }

// A "#" after the first character.
bool HasUnitSignAfterFirst(const ByteString& line) {
  // Starting at 1 leaves out a leading sign: "12 OAK ST #5" qualifies, "#5 OAK ST" does not.
  for (std::uint32_t i = 1; i < line.GetLength(); ++i) {
    if (line.GetBuffer()[i] == '#') return true;
  }
  return false;
}

bool IsHighRise(const CassCandidate& c, const char* code) {
  return Is(c.RecordType.Get(), "H") && Is(c.BaseAlternateCode.Get(), code);
}

// The range texts a range-entry fill writes, from the temporary candidate.
void CopyRangeTexts(CassCandidate& target, const CassCandidate& source) {
  // Pointers to members let one loop treat all these fields alike. A new range text has to be
  // listed here to reach the unit candidates.
  LazyByteString CassCandidate::*const fields[] = {
      &CassCandidate::Zip4,          &CassCandidate::RecordType,
      &CassCandidate::BaseAlternateCode, &CassCandidate::AddOnLow,
      &CassCandidate::AddOnHigh,     &CassCandidate::CarrierRoute,
      &CassCandidate::CongressionalDistrict, &CassCandidate::SecondProvince};
  for (LazyByteString CassCandidate::*field : fields) {
    // An empty source clears the target, so no earlier text survives the copy.
    if (Empty((source.*field).Get())) {
      ClearLazy(target.*field);
    } else {
      (target.*field).SetFromLazy(source.*field);
    }
  }
}

// An entry's text as the walks read it: "-" stands for "0".
ByteString EntryText(const ByteStringList::Node* node, ZBRL::Allocator* allocator) {
  if (Is(node->text, "-")) return ByteString(allocator, "0");
  return ByteString(node->text);
}

}  // namespace

// Looks the key up in one of two indexes, chosen by data version, and reads two lists of equal
// length. Position j in the street ids and in the text ids belongs to the same street record, and
// callers rely on that pairing.
bool CassMatcher::ReadZip4KeyLists(const ByteString& key, std::uint32_t base,
                                   UsWordList& streetIds, UsWordList& textIds) const {
  if (Empty(key) || !m_usTables.IsUsable()) return false;
  // The version's bits from 8 upwards decide: 0x0500 gives 5 and uses the ZIP keys, 0x04FF gives 4
  // and uses the street keys.
  const bool zipIndex = (m_usTables.DataVersion() >> 8) > 4;
  std::uint32_t count = 0, idList = 0, textList = 0;
  if (zipIndex) {
    const std::uint32_t at = m_usTables.FindZipKey(key, base);
    if (at == 0) return false;
    UsZipRecord r;
    m_usTables.ReadZipRecord(r, at);
    count = r.idCount;
    idList = r.idListOffset;
    textList = r.secondListOffset;
  } else {
    const std::uint32_t at = m_usTables.FindStreetKey(key, base);
    if (at == 0) return false;
    UsStreetKeyRecord r;
    m_usTables.ReadStreetKeyRecord(r, at);
    count = r.idCount;
    idList = r.idListOffset;
    textList = r.secondListOffset;
  }
  // Checked before any list is read: a key without texts or ids, or with too many ids, counts as
  // not found.
  if (textList == 0 || count > kMaxKeyIds || count == 0) return false;
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  if (zipIndex) {
    m_usTables.ReadRecordIdList(0, count, idList, streetIds, false);
  } else {
    // Each id takes 4 bytes. The product is formed in 64 bits, so the count cannot overflow it.
    UsTableView::ReadWordRange(m_pBlockCache, data, idList, std::uint64_t{count} * 4, streetIds);
  }
  UsTableView::ReadWordRange(m_pBlockCache, data, textList, std::uint64_t{count} * 4, textIds);
  return textIds.Count() != 0;
}

// The record is filled even when the result is false. An entry's position in the split text is
// also its index in the record's word lists, so callers must count every entry, including those
// they skip.
bool CassMatcher::ReadUnitEntries(std::uint32_t id, StreetRecord& record,
                                  ByteStringList& entries, UsWordList& lastLines) const {
  record = m_usTables.ReadStreetRecord(id);
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  UsByteList bytes(m_pAllocator);
  UsTableView::ReadTextRange(m_pBlockCache, data, record.namesOffset, record.namesLength, bytes,
                             true);
  const ByteString names(m_pAllocator, reinterpret_cast<const char*>(bytes.First),
                         static_cast<std::uint32_t>(bytes.ByteCount));
  if (entries.Split(names, ByteString(m_pAllocator, "|"), nullptr) == 0) return false;
  UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[0],
                                    record.listBytes[0], lastLines);
  return true;
}

bool CassMatcher::IsEntryOfOtherZip(const UsWordList& lastLines, std::uint64_t k) const {
  const CassWorkItem* item = m_workItems.Count() != 0 ? m_workItems[0] : nullptr;
  // Without a ZIP key and its second list there is nothing to compare with, so no entry is held to
  // belong elsewhere.
  if (item == nullptr || item->ZipKeyIndex == 0 || item->ZipSecondList.Count() == 0) return false;
  const std::uint32_t lastLine = k < lastLines.Count() ? lastLines.Value(k) : 0;
  // The low 16 bits hold a number counted from 1, the list one counted from 0: 0x00030008 is
  // compared as 7. A missing last line is 0 and wraps to 0xFFFFFFFF instead of matching number 0.
  return static_cast<std::uint32_t>((lastLine & 0xFFFF) - 1) != item->ZipSecondList.Value(0);
}

// Goes over the candidates already matched and, for each building that fits, either reruns the
// request or adds its units. The guards come first and leave the candidates as they are; the count
// check among them is what makes reading the first candidate valid.
void CassMatcher::RunHighRisePass(CassProcessor& p, std::uint32_t base) {
  if (p.CertifiedMode == 0 && p.WideOptimization == 0) return;
  if (m_stCandidatesAdded == 0 || p.StreetRetryCount > 1) return;
  const std::uint8_t* f = p.RunFlags;
  if (f[kRunZipPresent] == 0 || f[kRunStreetPresent] == 0) return;
  if (m_workItems.Count() == 0 || m_workItems[0]->ZipFoundMark == 0) return;
  for (int flag : kBlockingRunFlags) {
    if (f[flag] != 0) return;
  }
  // The unit search and the rerun set this flag on candidates, so a first candidate that came from
  // either one stops the pass.
  if (m_candidates[0]->MatchFlags[kFlagHighRiseDone] != 0) return;
  // Unit 2 holds the unit that the number try set aside.
  if (!Empty(p.Parsed.UnitType2) || !Empty(p.Parsed.UnitNumber2)) return;
  const ByteString& organisation = p.Input.Organization;
  // A unit number with a designator other than "#" keeps the pass from running when an
  // organisation is given as well.
  if (!Empty(p.Parsed.UnitNumber1) && !Is(p.Parsed.UnitType1, "#") && !Empty(organisation)) {
    return;
  }
  if (m_stCandidatesAdded > 1) {
    // Sorts only the part of the array in use. The code below relies on the order, since it treats
    // position 0 as the leading candidate.
    ZBRL::QuickSortPointers(m_candidates.Items(), m_stCandidatesAdded, &ByRank);
  }
  CassCandidate& first = *m_candidates[0];
  if (first.RankPreferred != 0 && !Is(first.BaseAlternateCode.Get(), "A")) return;
  const ByteString& line = p.Input.DeliveryLine;
  // The two tests differ for a line whose only "#" is its first character: unitSign is false and
  // anySign is true.
  const bool unitSign = HasUnitSignAfterFirst(line);
  const bool anySign = line.FindChar('#') != ByteString::kNotFound;
  // The candidates the units are added behind are those of the pass's start.
  const std::uint64_t n = m_stCandidatesAdded;
  for (std::uint64_t l = 0; l < n; ++l) {
    CassCandidate& c = *m_candidates[l];
    // One special candidate ends the whole pass. Both it and the leading candidate carry the mark,
    // which may be the same object.
    if (IsBuiltInSpecialCandidate(c, organisation)) {
      first.MatchFlags[kFlagBuiltInSpecial] = 1;
      c.MatchFlags[kFlagBuiltInSpecial] = 1;
      return;
    }
    if (!IsHighRise(c, "A") || !c.Zip.Get().Equals(p.Parsed.Zip)) continue;
    // Without a later "#" in the line, the building must have number state 1 and the input no unit
    // number.
    if (!(c.NumberState == 1 && Empty(p.Parsed.UnitNumber1)) && !unitSign) continue;
    if (n > 1 && !anySign) {
      const CassCandidate& second = *m_candidates[1];
      if (IsHighRise(second, "A") && second.StreetPoints == first.StreetPoints &&
          second.MatchFlags[kFlagSEntry2] == first.MatchFlags[kFlagSEntry2] &&
          IsBuiltInSpecialCandidate(c, organisation)) {
        first.MatchFlags[kFlagBuiltInSpecial] = 1;
        c.MatchFlags[kFlagBuiltInSpecial] = 1;
        return;
      }
    }
    // Copies: the searches add candidates, and the nested run may too.
    const ByteString zip(c.Zip.Get());
    const ByteString low(c.AddOnLow.Get());
    // A line with a later "#" gets the rerun only and a line with no "#" the unit search only. A
    // line with just a leading "#" gets neither.
    if (unitSign && RerunWithBaseRecord(p, base, zip, low)) continue;
    if (!anySign) SearchHighRiseUnits(p, c, base, zip, low);
  }
}

// Adds the units found under the building's ZIP+4 key as candidates behind the existing ones and
// returns whether there are any. Each street record is walked for its base entry and then for the
// entries to add; a closing loop adjusts the scores of what was added. The input's unit fields may
// be changed meanwhile and are put back before the result is known.
bool CassMatcher::SearchHighRiseUnits(CassProcessor& p, CassCandidate& h, std::uint32_t base,
                                      const ByteString& zip, const ByteString& addOnLow) {
  ByteString key(zip);
  key.Append(addOnLow);
  if (Empty(key) || m_usTables.DataVersion() < UsTableRoles::kZipCityKeysVersion) return false;
  UsWordList streetIds(m_pAllocator), textIds(m_pAllocator);
  if (!ReadZip4KeyLists(key, base, streetIds, textIds)) return false;

  CassParsedFields& pa = p.Parsed;
  CassStandardFields& st = p.Standard;
  bool moved = false;
  // An input without a unit lends its primary number as one: number 12 is also seen as unit "# 12"
  // by the checks below, which are given the request. The moved mark makes sure that only a lent
  // value is taken back.
  if (Empty(pa.UnitType1) && Empty(pa.UnitNumber1) && !Empty(pa.PrimaryNumber)) {
    pa.UnitType1.AssignCString("#");
    st.UnitType1.AssignCString("#");
    pa.UnitNumber1.Assign(pa.PrimaryNumber);
    st.UnitNumber1.Assign(pa.PrimaryNumber).ToUpper();
    moved = true;
  }

  // The entries of the added address's add-on with their name scores.
  ByteStringList slotEntries(m_pAllocator);
  // Runs parallel to slotEntries: the score at position s belongs to the entry at position s, so
  // both must grow together.
  std::int32_t slotScores[kMaxSlots] = {};
  std::uint32_t slotCount = 0;

  // Marks where this call's candidates begin. The result and the closing loop both depend on it.
  const std::uint64_t firstAdded = m_stCandidatesAdded;
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  const ByteString primary = Uppercased(pa.PrimaryNumber);
  // The request must already hold a candidate here; its lookup flags are handed on to each unit
  // added.
  const CassCandidate& request = *p.Candidates[0];

  for (std::uint64_t j = 0; j < streetIds.Count(); ++j) {
    StreetRecord record;
    ByteStringList entries(m_pAllocator);
    UsWordList lastLines(m_pAllocator), firms(m_pAllocator), units(m_pAllocator);
    if (!ReadUnitEntries(streetIds.Value(j), record, entries, lastLines)) continue;
    UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[1],
                                      record.listBytes[1], firms);
    UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[2],
                                      record.listBytes[2], units);
    // A list may be shorter than the entries. Past its end the value is 0, which the code below
    // reads as no firm, no unit list or no street text.
    auto valueOf = [](const UsWordList& list, std::uint64_t k) {
      return k < list.Count() ? list.Value(k) : 0u;
    };
    ByteString marker(m_pAllocator);
    bool marking = false;
    bool refused = false;
    // Two walks at most: the first finds the base entry, the second adds.
    for (int walk = 0; walk < 2 && !refused; ++walk) {
      std::uint64_t k = 0;
      bool restart = false;
      for (const ByteStringList::Node* node = entries.GetFirst(); node != nullptr && !restart;
           node = node->next, ++k) {
        const ByteString entry = EntryText(node, m_pAllocator);
        if (IsEntryOfOtherZip(lastLines, k) || HoldsRangeSign(entry)) continue;
        CassCandidate temp(m_pAllocator);
        FillCandidateFromRangeEntry(p, temp, record, static_cast<std::int32_t>(k), 0);
        const bool lowAddOn = temp.Zip4.Get().Equals(addOnLow);
        if (!marking) {
          // The base entry is recognised by the building's own low add-on together with code "B".
          // Its text then selects the entries of the second walk.
          if (lowAddOn && Is(temp.BaseAlternateCode.Get(), "B")) {
            marker.Assign(entry);
            marking = true;
            restart = true;
          }
          continue;
        }
        // The add-on is not tested here, so base entries with the marker's text are added under
        // other add-ons too.
        if (!entry.Equals(marker) || !IsHighRise(temp, "B")) continue;
        const std::uint32_t firmId = valueOf(firms, k);
        const std::uint32_t unitId = valueOf(units, k);
        if (slotCount < kMaxSlots && lowAddOn) {
          slotEntries.Append(entry);
          // An entry with a firm scores 10000 if the building has no name of its own; otherwise
          // the building's firm score is kept.
          slotScores[slotCount++] = firmId != 0 && Empty(h.Building.Get()) ? 10000 : h.FirmScore;
        }
        // A refusal ends both walks of this street record. Candidates added so far stay and still
        // go through the closing loop.
        if (!AddCandidate()) {
          refused = true;
          break;
        }
        {
          CassCandidate& c = LastCandidate();
          for (int flag : kLookupFlags) c.MatchFlags[flag] = request.MatchFlags[flag];
          c.MatchFlags[kFlagMatcherMatch] = 1;
          CopyRangeTexts(c, temp);
          // The unit starts with the building's street and number. The street is replaced below
          // only if the record has a text for it.
          c.Parts.CopyFrom(h.Parts);
          c.PrimaryNumber.SetFromLazy(h.PrimaryNumber);
        }
        StandardizeLastCandidateWords();
        CassCandidate& c = LastCandidate();
        // A provisional street score: 7023 is carried over from the building, and any other value
        // becomes 9998. A street text replaces it with 10000 or 8000.
        c.Parts.Codes[0] = h.Parts.Codes[0] == kKeptHighRiseScore ? kKeptHighRiseScore
                                                                   : kStreetScoreOfUnits;
        c.MatchFlags[kFlagZipKind3] = temp.MatchFlags[kFlagZipKind3];
        FillCandidateZipAndLocality(p, c, lastLines, static_cast<std::int32_t>(k));
        if (c.Zip.Get().Equals(st.Zip)) c.MatchFlags[kFlagZipEqualsInput] = 1;
        if (c.FirstCount != 0 || c.MatchFlags[kFlagLaterAlternative] != 0) {
          c.MatchFlags[kFlagAlternateCity] = 1;
        }
        c.MatchFlags[kFlagHighRiseDone] = 1;
        c.MatchedNameIndex = static_cast<std::uint32_t>(k);
        c.List2Value = firmId;
        c.List3Value = unitId;
        c.NameIndex = static_cast<std::uint32_t>(j);
        // Kind 13 is given when the primary number was lent as the unit or equals the entry, kind
        // 2 in the remaining cases.
        const std::uint32_t kind = !moved && !entry.Equals(primary) ? 2 : 13;
        c.MatchKind = kind;
        c.NumberState = static_cast<std::int32_t>(kind);
        if (firmId == 0) {
          // A unit without a firm gets a small score rather than 0, but a score already present is
          // kept.
          if (c.FirmScore == 0) c.FirmScore = 100;
        } else {
          ScoreFirmName(p, p.Input.Organization, p.Input.DeliveryLine, c, firmId);
          // Scores of 6000, 9000 and 10000 add 5, 2 and 0 points. A post office name scores 0 and
          // has already added 3 in ScoreFirmName, so it comes to 8.
          if (c.FirmScore <= 6000) {
            c.StreetPoints += 5;
          } else if (c.FirmScore < 10000) {
            c.StreetPoints += 2;
          }
        }
        // Without a unit list there is nothing to check the unit against, so the entry is classed
        // as a range and gets 2 points.
        if (unitId == 0) {
          if (Is(c.RecordType.Get(), "S")) {
            c.MatchFlags[kFlagSEntry1] = 1;
            c.MatchFlags[kFlagSEntry2] = 1;
          }
          c.StreetPoints += 2;
          c.UnitState = 9;       // range class
          c.RankClass = 2;       // range role
          c.DesignatorSlot = 1;  // list flag
        } else if (CheckCandidateUnitList(p, LastCandidate(), unitId)) {
          LastCandidate().StreetPoints += 3;
        }
        CassCandidate& u = LastCandidate();
        // The text is chosen by the street record's position j, not by the entry's position k, so
        // all units of one record share it.
        const std::uint32_t textId = valueOf(textIds, j);
        ByteString text(m_pAllocator);
        if (textId != 0 && textId <= m_usTables.SlotCount(UsTableRoles::kHighRiseTexts)) {
          text = m_usTables.ReadText(UsTableRoles::kHighRiseTexts, textId);
        }
        // Without a street text the unit keeps the building's street.
        if (!Empty(text)) {
          const std::uint32_t bang = text.FindChar('!');
          if (bang != ByteString::kNotFound) text.Truncate(static_cast<std::int32_t>(bang));
          SplitInFour(text, u.Parts.PreDirectional, u.Parts.StreetName, u.Parts.StreetSuffix,
                      u.Parts.PostDirectional);
          u.Parts.JoinStreet();
          const UsAddressParts& in = pa.Parts;
          bool same = true;
          for (LazyByteString UsAddressParts::*part :
               {&UsAddressParts::PreDirectional, &UsAddressParts::StreetName,
                &UsAddressParts::StreetSuffix, &UsAddressParts::PostDirectional}) {
            // All four parts must agree, including the empty ones: a suffix present on one side
            // only already lowers the score to 8000.
            same = same && (u.Parts.*part).Get().Equals(Uppercased((in.*part).Get()));
          }
          u.Parts.Codes[0] = same ? 10000 : 8000;
        }
      }
      // The first walk found no base entry, or the second is finished; another walk would find
      // nothing new.
      if (!restart) break;
    }
  }

  // The lent unit is cleared only if the fields still hold exactly what was lent, so a value
  // written meanwhile is kept. This stands before the return below so that a search without
  // results restores the input too.
  if (moved && Is(pa.UnitType1, "#") && Is(st.UnitType1, "#") &&
      Uppercased(pa.UnitNumber1).Equals(primary) && Uppercased(st.UnitNumber1).Equals(primary)) {
    pa.UnitType1.Clear();
    st.UnitType1.Clear();
    pa.UnitNumber1.Clear();
    st.UnitNumber1.Clear();
  }
  if (m_stCandidatesAdded == firstAdded) return false;
  for (std::uint64_t i = firstAdded; i < m_stCandidatesAdded; ++i) {
    CassCandidate& c = *m_candidates[i];
    const ByteString& number = c.PrimaryNumber.Get();
    if (Empty(number)) {
      c.StreetPoints += 5;
      continue;
    }
    std::int64_t slot = -1;
    std::uint32_t s = 0;
    // The first entry with the candidate's number wins; later duplicates and their scores are not
    // looked at.
    for (const ByteStringList::Node* node = slotEntries.GetFirst(); node != nullptr && slot < 0;
         node = node->next, ++s) {
      if (node->text.Equals(number)) slot = s;
    }
    if (slot < 0) {
      c.StreetPoints += 2;
      continue;
    }
    const std::int32_t score = slotScores[slot];
    c.MatchKind = 13;
    c.NumberState = 13;
    // Replaces the score given when the unit was added with the one kept for the entry.
    c.FirmScore = score;
    // A full firm score takes back 5 points, but only from 5 upwards: 7 becomes 2 and 4 stays 4,
    // so the points never fall below zero.
    if (c.StreetPoints > 4 && score == 10000) c.StreetPoints -= 5;
  }
  return true;
}

// Returns false only when the reference has no firm text. If no rule applies, the candidate's
// earlier FirmScore stays, so callers must read the score and not the result.
bool CassMatcher::ScoreFirmName(CassProcessor& p, const ByteString& first,
                                const ByteString& second, CassCandidate& c, std::uint32_t id) {
  ByteString firm(m_pAllocator);
  if (id != 0 && id <= m_usTables.SlotCount(UsTableRoles::kFirmTexts)) {
    firm = m_usTables.ReadText(UsTableRoles::kFirmTexts, id);
    firm.Trim();
  }
  if (Empty(firm)) {
    ClearLazy(c.ReferenceFirm);
  } else {
    c.ReferenceFirm.Set(firm);
  }
  const ByteString a = Uppercased(first), b = Uppercased(second);
  std::int32_t s1 = 0, s2 = 0;
  // The delivery line is scored for similarity only when there is no organisation. The score not
  // computed stays 0 and so cannot pass the 6000 limit below.
  if (Empty(a)) {
    s2 = static_cast<std::int32_t>(100 * UsTextComparer::SimilarityPercent(firm, b));
  } else {
    s1 = static_cast<std::int32_t>(100 * UsTextComparer::SimilarityPercent(firm, a));
  }
  if (Empty(firm)) return false;
  // Must come before the next test, which would give the same firm text a score of 0 and 3 points.
  if (Is(firm, "POSTMASTER") && Is(a, "POSTMASTER")) {
    c.FirmScore = 10000;
    return true;
  }
  if (Is(firm, "POST OFFICE") || Is(firm, "POSTMASTER")) {
    c.StreetPoints += 3;
    c.FirmScore = 0;
    p.ElementStatus.SetDigit2(16, 1);
    return true;
  }
  // Guards the similarity rule: the first two characters must agree, and the input text needs at
  // least 3 characters, so very short names cannot pass on similarity alone.
  auto sameStart = [&firm](const ByteString& t) {
    return t.GetLength() >= 3 && firm.GetLength() >= 2 &&
           t.GetBuffer()[0] == firm.GetBuffer()[0] && t.GetBuffer()[1] == firm.GetBuffer()[1];
  };
  // A "#" after the first character of the second text is enough for the full score, whatever the
  // names are.
  if (HasUnitSignAfterFirst(b) || firm.Equals(a) || firm.Equals(b)) {
    c.FirmScore = 10000;
  } else if ((s1 >= 6000 && sameStart(a)) || (s2 >= 6000 && sameStart(b))) {
    c.FirmScore = 9000;
  } else if (c.FirmScore == 0) {
    p.ElementStatus.SetDigit2(16, 1);
  }
  return true;
}

}  // namespace QV

// CassMatcher::MatchNumberToRanges: one number text against the number
// ranges of a street record; every fitting range entry becomes a filled
// candidate (the first the candidate just made, the others new ones).
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/HouseNumberMatch.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Candidate flags.
constexpr int kLookupFlags[] = {4, 5, 6, 8, 9, 31, 32};
constexpr int kFlagZipNotConfirmed = 1;
constexpr int kFlagRejectedKnownStreet = 11;
constexpr int kFlagZipEqualsInput = 13;
constexpr int kFlagAlternateCity = 14;
constexpr int kFlagUnitMoved = 15;
constexpr int kFlagSEntry1 = 17;
constexpr int kFlagSEntry2 = 18;
constexpr int kFlagMatcherMatch = 33;
constexpr int kFlagLaterAlternative = 6;


// Penalty points by the kind of fit.
std::uint32_t PointsOfKind(std::uint32_t kind) {
  switch (kind) {
    case 0: return 5;
    case 1: return 3;
    case 2: return 4;
    case 6: return 2;
    default: return kind >= 13 ? 0 : 1;
  }
}

void CopyLookupFlags(CassCandidate& target, const CassCandidate& first) {
  for (int f : kLookupFlags) target.MatchFlags[f] = first.MatchFlags[f];
  target.MatchFlags[kFlagMatcherMatch] = 1;
}

}  // namespace

bool CassMatcher::MatchNumberToRanges(CassProcessor& p, const CassWorkItem& item,
                                      std::uint32_t index, const UsAddressParts& parts,
                                      ByteString& number, bool last) {
  if (m_stCandidatesAdded == 0) return false;
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  UsWordList ids(m_pAllocator);
  const std::uint64_t idCount =
      std::uint64_t{item.StreetKey.idCount} + item.StreetKey.count - (item.StreetKey.count ? 1 : 0);
  UsTableView::ReadWordRange(m_pBlockCache, data, item.StreetKey.idListOffset, idCount * 4, ids);
  if (index >= ids.Count()) return false;
  const std::uint32_t id = ids.Value(index);
  const StreetRecord record = m_usTables.ReadStreetRecord(id);
  UsByteList entries(m_pAllocator);
  UsTableView::ReadTextRange(m_pBlockCache, data, record.namesOffset, record.namesLength, entries,
                             true);
  const ByteString names(m_pAllocator, reinterpret_cast<const char*>(entries.First),
                         static_cast<std::uint32_t>(entries.ByteCount));
  UsWordList lastLines(m_pAllocator);
  UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[0], record.listBytes[0],
                                    lastLines);
  const bool emptyTry = Empty(number);
  if (emptyTry) number.AssignCString("-");
  if (p.InteractiveMode != 0) {
    CassCandidate& c = LastCandidate();
    c.NamesText.Set(names);
    c.StreetRecordId = id;
    c.FirstNameIndex = 0;
  }
  const std::uint8_t* f = p.RunFlags;
  if (f[kRunHasPoBox] != 0 && f[kRunHasStreet] != 0 && !Empty(p.Parsed.RouteBoxNumber) &&
      Is(LastCandidate().Parts.StreetName.Get(), "PO BOX")) {
    number.Assign(p.Parsed.RouteBoxNumber);
  }
  const ByteString saved(number);

  NumberRangeMatchList results(m_pAllocator);
  std::uint32_t status = 0;
  const std::uint8_t* tags = reinterpret_cast<const std::uint8_t*>(lastLines.First);
  const std::uint32_t tagCount = static_cast<std::uint32_t>(lastLines.Count());
  auto match = [&](std::int32_t zipId, ByteString& text) {
    MatchHouseNumberList(zipId, tags, tagCount, text, names, true, &status, &results);
  };
  const CassWorkItem* firstItem = m_workItems.Count() != 0 ? m_workItems[0] : nullptr;
  const std::int32_t zipId =
      firstItem != nullptr && firstItem->ZipSecondList.Count() != 0
          ? static_cast<std::int32_t>(firstItem->ZipSecondList.Value(0))
          : 0;
  if ((p.LocalityLevelScope == 0 && p.StreetLevelScope == 0) || f[kRunHasGeneralDelivery] != 0) {
    if (last && (f[70] != 0 || Empty(p.Input.Organization))) {
      if (firstItem != nullptr && firstItem->ZipSecondList.Count() != 0) {
        ByteString digits(m_pAllocator, "1234567890");
        match(zipId, digits);
      }
    } else if (m_bZipFound == 1 && firstItem != nullptr && firstItem->ZipKeyIndex != 0) {
      match(zipId, number);
      const bool routeOrBox = f[2] != 0 || f[3] != 0 || f[4] != 0 || f[5] != 0 || f[6] != 0;
      if ((results.m_i32Count == 0 || (results.Entry(0).m_ui32Code == 0 && routeOrBox)) &&
          LastCandidate().MatchFlags[kFlagZipNotConfirmed] == 0) {
        number.Assign(saved);
        match(0, number);
      }
    } else {
      match(0, number);
    }
  }
  const CassCandidate& first = *p.Candidates[0];
  bool success = false;
  if (results.m_i32Count > 0) {
    for (std::int32_t k = 0; k < results.m_i32Count; ++k) {
      const NumberRangeMatch& m = results.Entry(k);
      if (k > 0 || (!last && !Empty(LastCandidate().Zip4.Get()))) {
        if (!AddCandidate()) return false;
        CassCandidate& added = LastCandidate();
        CopyLookupFlags(added, first);
        added.Parts.CopyFrom(parts);
        added.MatchFlags[kFlagRejectedKnownStreet] = parts.Marks[0];
      }
      CassCandidate& c = LastCandidate();
      const std::uint32_t kind = m.m_ui32Code;
      if (emptyTry && kind >= 3 && kind <= 11) c.MatchFlags[kFlagUnitMoved] = 1;
      c.StreetPoints += PointsOfKind(kind);
      if (!emptyTry) {
        ByteString fitted(number);
        fitted.ToUpper();
        c.PrimaryNumber.Set(fitted);
      }
      c.MatchKind = kind;
      c.NumberState = static_cast<std::int32_t>(kind);
      c.MatchValue3 = m.m_ui32Kind;
      const std::int32_t entry = static_cast<std::int32_t>(m.m_ui32PatternIndex) - 1;
      c.MatchedNameIndex = static_cast<std::uint32_t>(entry);
      c.MatchValue4 = static_cast<std::uint32_t>(m.m_i32Distance);
      // The per-name firm and unit lists.
      UsWordList firms(m_pAllocator), units(m_pAllocator);
      UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[1],
                                        record.listBytes[1], firms);
      UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[2],
                                        record.listBytes[2], units);
      const std::uint32_t entryNumber = m.m_ui32PatternIndex;
      if (firms.Count() == 0 || units.Count() == 0 ||
          (entryNumber > firms.Count() && entryNumber <= units.Count())) {
        return false;
      }
      if (entryNumber == 0 || entryNumber > units.Count()) {
        StandardizeLastCandidateWords();
        continue;
      }
      c.List2Value = firms.Value(static_cast<std::uint64_t>(entry));
      c.List3Value = units.Value(static_cast<std::uint64_t>(entry));
      FillCandidateZipAndLocality(p, c, lastLines, entry);
      c.MatchFlags[kFlagZipEqualsInput] = c.Zip.Get().Equals(p.Standard.Zip) ? 1 : 0;
      if (c.MatchFlags[kFlagLaterAlternative] != 0) c.MatchFlags[kFlagAlternateCity] = 1;
      FillCandidateFromRangeEntry(p, c, record, entry, static_cast<std::uint32_t>(m.m_i32Distance));
      if (c.List3Value == 0) {
        if (Is(c.RecordType.Get(), "S")) {
          c.MatchFlags[kFlagSEntry1] = 1;
          c.MatchFlags[kFlagSEntry2] = 1;
          c.NameIndex = static_cast<std::uint32_t>(entry);
        }
        c.StreetPoints += 2;
        c.DesignatorSlot = 1;  // list flag
        c.UnitState = 9;       // range class
        c.RankClass = 2;       // range role
      } else if (CheckCandidateUnitList(p, c, c.List3Value)) {
        c.NameIndex = static_cast<std::uint32_t>(entry);
      }
      if (c.List2Value != 0) {
        MatchFirmName(p, c, c.List2Value);
        if (last && Is(c.RecordType.Get(), "H") && c.FirmScore == 10000) success = true;
      } else if (Empty(p.Input.Organization)) {
        success = true;
      }
      StandardizeLastCandidateWords();
      if (!emptyTry) number.Assign(saved);
    }
  } else {
    CassCandidate& c = LastCandidate();
    c.MatchFlags[kFlagUnitMoved] = 1;
    if (lastLines.Count() != 0) {
      CassCandidate probe(m_pAllocator);
      FillCandidateZipAndLocality(p, probe, lastLines, 0);
      c.MatchFlags[kFlagZipEqualsInput] = probe.Zip.Get().Equals(p.Standard.Zip) ? 1 : 0;
    }
    if (f[6] != 0 || f[2] != 0 || f[3] != 0 || f[1] != 0) {
      const bool street = !Empty(p.Parsed.Parts.StreetName.Get());
      const bool hasNumber = !Empty(p.Parsed.PrimaryNumber);
      if (street || hasNumber) p.ElementStatus.SetDigit1(8, street && !hasNumber ? 2 : 3);
    }
    if (f[kRunHasPoBox] != 0) {
      const bool text = !Empty(p.Parsed.RouteBoxDesignator);
      const bool box = !Empty(p.Parsed.RouteBoxNumber);
      if (text || box) p.ElementStatus.SetDigit1(10, text && !box ? 2 : 3);
    }
  }
  if (emptyTry) number.Clear();
  if (results.m_i32Count <= 0) return false;
  CassCandidate& c = LastCandidate();
  const bool result = last ? success : !Empty(c.Zip4.Get());
  if (c.MatchFlags[kFlagSEntry2] != 0 && Is(c.RecordType.Get(), "S") && c.List3Value == 1) {
    c.MatchFlags[kFlagSEntry2] = 0;
  }
  return result;
}

}  // namespace QV

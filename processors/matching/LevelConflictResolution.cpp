// The level-conflict step of a candidate: entries of one kind that compete
// for a level are separated before the country rules see the candidate.
// Sub-building levels become unique and without gaps; several postal codes
// give one candidate each; two localities of one level are resolved (a
// repeat to the residue, a street-type or building word making a street or
// a building, the words' origin or the reference data choosing the one that
// keeps the level) or split into alternatives; two streets of one level
// give two alternatives.
//
// Copies for postal codes and localities join the search candidates, so the
// run step tidies them in turn; the copy for two streets joins the rule
// candidates. Every copy is made only while the candidate limits hold, and
// every walk below removes an entry, changes a level or makes a bounded
// copy per turn, so it ends.

#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

constexpr std::uint32_t kNewEntryFlags = 0x41;
// Copies of the level-conflict step stay below this many search candidates.
constexpr std::uint64_t kMaxSearchCandidates = 20;

// Origin kinds of the first token of an entry.
constexpr std::uint32_t kOriginLine = 1;
constexpr std::uint32_t kOriginReference = 4;
constexpr std::uint32_t kOriginLexicon = 8;
constexpr std::uint32_t kOriginPostal = 32;

bool IsWordOrigin(std::uint32_t kind) { return kind == kOriginLexicon || kind == kOriginPostal; }

// The text after the last blank (all of it without one).
UniString LastWord(const UniString& text) {
  UniString rest(text);
  return UniString::TakeTailAt(u' ', rest);
}

UniString UpperCopy(const UniString& text) {
  UniString out(text);
  out.ToUpper();
  return out;
}

// The lowest level 1-5 that no level of `levels` holds; 0 when all are.
template <typename LevelList>
std::uint64_t FreeListLevel(const LevelList& list) {
  for (std::uint64_t level = 1; level <= 5; ++level) {
    bool held = false;
    for (std::uint64_t k = 0; k < list.count && !held; ++k) held = list.levels[k] == level;
    if (!held) return level;
  }
  return 0;
}

template <typename LevelList>
bool ListHolds(const LevelList& list, std::uint64_t level) {
  for (std::uint64_t k = 0; k < list.count; ++k) {
    if (list.levels[k] == level) return true;
  }
  return false;
}

// The lowest street level 1-5 that no street holds; 6 when all are held.
std::uint32_t FreeStreetLevel(const CandidateRecord& c) {
  for (std::uint32_t level = 1; level <= 5; ++level) {
    bool held = false;
    for (std::uint64_t i = 0; i < c.streetEntries.Count() && !held; ++i) {
      held = c.GetStreetLevel(i) == level;
    }
    if (!held) return level;
  }
  return 6;
}

bool IsBlankOnly(const UniString& text) {
  for (std::uint32_t k = 0; k < text.GetUnitLength(); ++k) {
    if (text.GetUnits()[k] != u' ') return false;
  }
  return true;
}

bool HasHyphenAfterFirst(const UniString& text) { return text.FindChar(u'-', 1) >= 0; }

bool HasCharAboveLatin1(const UniString& text) {
  for (std::uint32_t k = 0; k < text.GetUnitLength(); ++k) {
    if (text.GetUnits()[k] > 0xFF) return true;
  }
  return false;
}

}  // namespace

// Singapore: a sub-building's word chooses its level: a suite or unit word
// level 2, a level word level 1, anything else 6.
void CountryProcessor::CompassSubBuildingText(CandidateRecord& candidate, SubBuildingLevelList& levels,
                                              std::uint64_t i) {
  if (m_eCountry != Country::kSGP || i >= 6 || i >= levels.count || i >= candidate.GetSubBuildingCount()) {
    return;
  }
  std::int32_t codes[6] = {};
  ClassifyUnitWord(candidate, codes, i);
  levels.levels[i] = static_cast<std::uint64_t>(codes[i]);
}

bool CountryProcessor::SplitHyphenatedLocality(CandidateRecord& candidate, std::uint64_t locality,
                                               UniString text) {
  if (locality >= candidate.localityEntries.Count()) return false;
  UniString province = UniString::TakeTailAt(u'-', text);
  if (text.IsEmpty() || province.IsEmpty() || province.FindChar(u' ', 0) >= 0) {
    return false;
  }
  const std::uint64_t p = candidate.AddProvinceEntry(kNewEntryFlags);
  candidate.SetProvinceTokenInfo3(0, candidate.GetLocalityTokenInfo3(locality));
  candidate.SetProvinceTokenInfo1(0, candidate.GetLocalityTokenInfo1(locality));
  candidate.SetProvinceElementListText(p, 3, province);
  candidate.ClearLocalityEntry(locality);
  candidate.SetLocalityElementListText(locality, 1, text);
  // The locality's own level counts as held.
  candidate.SetLocalityLevel(locality, FindFreeLocalityLevel(candidate));
  return true;
}

void CountryProcessor::ResolveLevelConflicts(CandidateRecord& c) {
  auto withinLimits = [this] {
    return IsCandidateCountWithinLimit() && m_candidates.Count() < kMaxSearchCandidates;
  };

  // Sub-building levels: unique, then without gaps.
  {
    SubBuildingLevelList list;
    const std::uint64_t n = c.subBuildingEntries.Count();
    for (std::uint64_t k = 0; k < n && list.count < SubBuildingLevelList::kCapacity - 6; ++k) {
      list.levels[list.count++] = k < 6 ? c.GetSubBuildingLevel(k) : 0;
    }
    for (std::uint64_t j = 0; j < list.count && j < 6; ++j) {
      CompassSubBuildingText(c, list, j);
      if (list.levels[j] < 1 || list.levels[j] > 6) {
        c.SetSubBuildingLevel(j, static_cast<std::uint32_t>(j + 1));
        // The list follows the entry, or a later entry of this level would
        // keep it too.
        list.levels[j] = j + 1;
      }
    }
    for (std::uint64_t p = 0; p < list.count; ++p) {
      for (std::uint64_t q = p + 1; q < list.count; ++q) {
        if (list.levels[q] != list.levels[p]) continue;
        const std::uint64_t free = FreeListLevel(list);
        if (free == 0) continue;
        if (free < list.levels[p]) {
          list.levels[q] = list.levels[p];
          list.levels[p] = free;
        } else {
          list.levels[q] = free;
        }
      }
      if (list.levels[p] == 6) {
        const std::uint64_t free = FreeListLevel(list);
        if (free != 0) list.levels[p] = free;
      }
    }
    for (std::uint64_t level = 1; level <= c.subBuildingEntries.Count() && level <= 6; ++level) {
      if (ListHolds(list, level) || list.count >= SubBuildingLevelList::kCapacity) continue;
      c.AddSubBuildingEntry(0x1, 0, 0);
      list.levels[list.count++] = level;
    }
    for (std::uint64_t k = 0; k < list.count && k < c.subBuildingEntries.Count(); ++k) {
      if (list.levels[k] >= 1 && list.levels[k] <= 6) {
        c.SetSubBuildingLevel(k, static_cast<std::uint32_t>(list.levels[k]));
      }
    }
    c.SortSubBuildingEntriesByLevel();
  }

  // Several postal codes: one candidate per postal code.
  if (c.postalCodeEntries.Count() >= 2) {
    UniString level1(m_pAllocator);
    for (std::uint64_t l = 0; l < c.localityEntries.Count(); ++l) {
      if (c.GetLocalityLevel(l) == 1) c.GetLocalityText(l, level1, false);
    }
    const bool lookups = HasReferenceTables() && !level1.IsEmpty();
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    if (lookups) {
      UniString key(level1);
      ids.LoadKind(key, 1);
    }
    // The postal codes that the level-1 locality shares ids with.
    auto sharesLocality = [&](std::uint64_t k) {
      UniString code(m_pAllocator);
      c.GetPostalCodeText(k, code);
      return ids.LoadFromText(code) && ids.FindFirstInKind(1);
    };
    bool found = false;
    for (std::uint64_t k = 0; k < c.postalCodeEntries.Count();) {
      UniString code(m_pAllocator);
      c.GetPostalCodeText(k, code);
      if (code.IsEmpty()) {
        ErasePostalCodeEntry(c, k);
        continue;
      }
      if (lookups && sharesLocality(k)) found = true;
      ++k;
    }
    if (found) {
      for (std::uint64_t k = 0; k < c.postalCodeEntries.Count();) {
        if (sharesLocality(k)) {
          ++k;
        } else {
          c.MovePostalCodeToResidue(k, false);
        }
      }
    }
    for (std::uint64_t i = 1; i < c.postalCodeEntries.Count(); ++i) {
      if (!withinLimits()) break;
      CandidateRecord& copy = m_candidates.AppendCopy(c);
      for (std::uint64_t k = 0; k < i; ++k) copy.MovePostalCodeToResidue(0, false);
      while (copy.postalCodeEntries.Count() >= 2) copy.MovePostalCodeToResidue(1, false);
    }
    while (c.postalCodeEntries.Count() >= 2) c.MovePostalCodeToResidue(1, false);
  }

  OnCompassWords(c);
  c.SortLocalityEntriesByLevel();
  if (!c.IsActive()) return;

  ResolveLocalityLevels(c);

  // Streets of one level: the later one moves to a free level, a copy keeps
  // the earlier one there.
  c.SortLocalityEntriesByLevel();
  if (!IsCandidateCountWithinLimit()) return;
  for (std::uint64_t i = 0; i < c.streetEntries.Count(); ++i) {
    const std::uint32_t level = c.GetStreetLevel(i);
    if (level == kNoLevel) continue;
    for (std::uint64_t j = i + 1; j < c.streetEntries.Count() && IsCandidateCountWithinLimit();) {
      if (c.GetStreetLevel(j) != level) {
        ++j;
        continue;
      }
      UniString t(m_pAllocator);
      c.AddressRecord::GetStreetText(j, t, false, false);
      if (IsBlankOnly(t)) {
        if (c.GetStreetPartCount(j) == 0) {
          // The next street now stands at j.
          EraseStreetEntry(c, j);
          continue;
        }
        const std::uint64_t streets = c.streetEntries.Count();
        if (HandleNumberOnlyStreet(c, j)) {
          // A country that took street j out leaves the next one at j.
          if (c.streetEntries.Count() >= streets) ++j;
          continue;
        }
      }
      const std::uint32_t free = FreeStreetLevel(c);
      CandidateRecord& copy = m_addedCandidates.AppendCopy(c);
      copy.SetStreetLevel(i, free);
      copy.m_stListIndex = m_addedCandidates.Count() + m_candidates.Count() - 1;
      m_bMarkingStreetLevelCopy = 1;
      MarkCandidateElements(copy);
      m_bMarkingStreetLevelCopy = 0;
      c.SetStreetLevel(j, free);
      ++j;
    }
  }
}

void CountryProcessor::ResolveLocalityLevels(CandidateRecord& c) {
  auto withinLimits = [this] {
    return IsCandidateCountWithinLimit() && m_candidates.Count() < kMaxSearchCandidates;
  };
  auto kindOf = [&c](std::uint64_t k) { return c.GetLocalityTokenInfo3(k); };
  const std::int32_t country = m_eCountry;
  UniString ti(m_pAllocator);
  UniString tj(m_pAllocator);

  for (std::uint64_t i = 0; i < c.localityEntries.Count(); ++i) {
    const std::uint32_t level = c.GetLocalityLevel(i);
    if (level == kNoLevel) continue;
    bool nextI = false;
    for (std::uint64_t j = i + 1; j < c.localityEntries.Count() && !nextI;) {
      if (i >= c.localityEntries.Count()) return;
      if (c.GetLocalityLevel(i) != level) {
        nextI = true;
        break;
      }
      if (c.GetLocalityLevel(j) != level || !withinLimits()) {
        ++j;
        continue;
      }
      m_bEqualLevelLocalities = 1;
      EmptyText(ti);
      EmptyText(tj);
      const std::uint32_t ki = kindOf(i);
      const std::uint32_t kj = kindOf(j);

      // Equal origins: a repeat, a street-type word, a building word.
      if (ki == kj) {
        c.GetLocalityText(i, ti, true);
        c.GetLocalityText(j, tj, true);
        if (SameUnits(ti, tj)) {
          c.MoveLocalityToResidue(j, false);
          nextI = true;
          break;
        }
        UniString wi = UpperCopy(LastWord(ti));
        UniString wj = UpperCopy(LastWord(tj));
        bool words = false;
        if (c.streetEntries.Count() == 0 && c.deliveryServiceEntries.Count() == 0) {
          UniString si(wi);
          UniString sj(wj);
          const bool streetI = IsElementKeyword(si, country, 1, false);
          const bool streetJ = IsElementKeyword(sj, country, 1, false);
          if (streetI || streetJ) {
            if (streetI && streetJ) m_candidates.AppendCopy(c).MoveLocalityToStreet(j);
            c.MoveLocalityToStreet(streetI ? i : j);
            words = true;
          }
        }
        if (!words && c.buildingEntries.Count() <= 1) {
          auto isBuildingWord = [country](const UniString& w) {
            if (w.EqualsAscii("NORTH") || w.EqualsAscii("SOUTH") || w.EqualsAscii("EAST") ||
                w.EqualsAscii("WEST")) {
              return false;
            }
            UniString word(w);
            return IsElementKeyword(word, country, 3, false);
          };
          const bool buildingI = isBuildingWord(wi);
          const bool buildingJ = isBuildingWord(wj);
          if (buildingI || buildingJ) {
            if (buildingI && buildingJ) m_candidates.AppendCopy(c).MoveLocalityToBuilding(j);
            c.MoveLocalityToBuilding(buildingI ? i : j);
            words = true;
          }
        }
        // Each case took a locality off the candidate: same j again.
        if (words) continue;
      }

      // Great Britain: the one that came from the postal code keeps the level.
      if (country == Country::kGBR && (ki == kOriginPostal) != (kj == kOriginPostal)) {
        const std::uint64_t moved = ki == kOriginPostal ? j : i;
        if (c.streetEntries.Count() == 0) {
          c.MoveLocalityToStreet(moved);
        } else {
          c.MoveLocalityToBuilding(moved);
        }
        nextI = true;
        break;
      }

      // Brazil: "CITY-ST" names the state.
      if (country == Country::kBRA && c.provinceEntries.Count() == 0) {
        c.GetLocalityText(i, ti, false);
        c.GetLocalityText(j, tj, false);
        bool split = false;
        if (HasHyphenAfterFirst(ti)) {
          split = SplitHyphenatedLocality(c, i, ti);
        } else if (HasHyphenAfterFirst(tj)) {
          split = SplitHyphenatedLocality(c, j, tj);
        }
        if (split) {
          nextI = true;
          break;
        }
      }

      // The origins choose: a word of the lexicon or the postal code beside
      // one of the reference data.
      std::uint64_t s = kNoLevel;
      if (IsWordOrigin(ki) && kj == kOriginReference) {
        s = j;
      } else if (IsWordOrigin(kj) && ki == kOriginReference) {
        s = i;
      }
      if (s != kNoLevel) {
        MoveChosenLocality(c, s);
        nextI = true;
        break;
      }

      // The postal code chooses.
      if (ChooseLocalityByPostalCode(c, i, j, ti, tj)) {
        nextI = true;
        break;
      }

      // Otherwise: a trailing number makes a street, or two alternatives.
      c.statusCodes.ResetDigits2();
      if (m_ui8LocalityLevelMode > 1 && c.streetEntries.Count() == 0 &&
          m_bStreetWithNumber == 0 && MoveNumberedLocalityToStreet(c, i, j)) {
        nextI = true;
        break;
      }
      CandidateRecord& alternative = m_candidates.AppendCopy(c);
      bool removed = false;
      if (m_ui8LocalityLevelMode < 2 && country != Country::kFRA) {
        alternative.MoveLocalityToResidue(i, false);
        c.MoveLocalityToResidue(j, false);
        removed = true;
      } else {
        const std::uint32_t free = FindFreeLocalityLevel(c);
        alternative.SetLocalityLevel(i, free);
        c.SetLocalityLevel(j, free);
        alternative.SortLocalityEntriesByLevel();
        if (country == Country::kKOR && IsCandidateCountWithinLimit()) {
          CandidateRecord& joined = m_candidates.AppendCopy(c);
          UniString both(ti);
          both.AppendWithSeparator(tj, u' ');
          joined.ClearLocalityEntry(i);
          joined.SetLocalityElementListText(i, 1, both);
          joined.RemoveLocalityEntry(j);
        }
      }
      // The state reading is one copy more: it too waits for room.
      if (country == Country::kBRA && IsCandidateCountWithinLimit() &&
          c.localityEntries.Count() == 2 &&
          c.provinceEntries.Count() <= 1 && j < c.localityEntries.Count() &&
          (kindOf(j) == kOriginReference || kindOf(j) == kOriginLine)) {
        CandidateRecord& state = m_candidates.AppendCopy(c);
        UniString t(m_pAllocator);
        c.GetLocalityText(i, t, true);
        if (state.provinceEntries.Count() != 0) state.MoveProvinceToResidue(0, false);
        const std::uint64_t p = state.AddProvinceEntry(kNewEntryFlags);
        state.SetProvinceElementListText(p, 3, t);
        state.SetLocalityLevel(j, 1);
        state.RemoveLocalityEntry(i);
        state.SortLocalityEntriesByLevel();
      }
      // A locality moved to the residue leaves the next one at j.
      if (!removed) ++j;
    }
  }
}

// Locality s, chosen by the origins, becomes the street (or joins it) or a
// building.
void CountryProcessor::MoveChosenLocality(CandidateRecord& c, std::uint64_t s) {
  if (c.streetEntries.Count() == 0) {
    c.MoveLocalityToStreet(s);
    return;
  }
  UniString extended(m_pAllocator);
  c.GetLocalityText(s, extended, true);
  const std::int64_t refS = c.GetLocalityTokenInfo1(s);
  const std::int64_t auxS = c.GetLocalityTokenInfo2(s);
  if (c.streetEntries.Count() == 1) {
    if (c.GetStreetTokenInfo3(0) == kOriginReference && c.GetStreetTokenInfo1(0) == refS &&
        c.GetStreetTokenInfo2(0) < auxS && c.IsStreetElementListEmpty(0, 4) &&
        c.IsStreetElementListEmpty(0, 6) && c.GetStreetPartCount(0) == 0) {
      UniString name = c.GetStreetElementList(0, 2).JoinText();
      name.AppendWithSeparator(extended, u' ');
      c.SetStreetElementListText(0, 2, name);
      c.RemoveLocalityEntry(s);
      return;
    }
    if (c.IsStreetEntryBare(0, false)) {
      const std::int32_t country = m_eCountry;
      if ((country == Country::kCZE || country == Country::kSVK) && c.GetStreetPartCount(0) != 0 &&
          c.buildingEntries.Count() == 0) {
        const UniString b = c.GetLocalityElementList(s, 6).JoinText();
        if (!b.IsEmpty()) {
          UniString h(m_pAllocator);
          c.GetStreetText(0, h, true);
          const std::uint64_t building = c.AddBuildingEntry(kNewEntryFlags, 0, 0);
          c.SetBuildingElementListText(building, 1, h);
          c.SetBuildingTokenInfo3(building, kOriginReference);
          c.SetBuildingTokenInfo1(building, refS);
          c.SetBuildingTokenInfo2(building, auxS);
          c.SetStreetPartElementListText(0, 0, 0, b);
          c.SetStreetPartTokenInfo3(0, 0, kOriginReference);
          c.SetStreetPartTokenInfo1(0, 0, refS);
          c.SetStreetPartTokenInfo2(0, 0, auxS);
          c.SetLocalityElementListText(s, 6, UniString(m_pAllocator));
        }
      }
      c.SetStreetElementListText(0, 2, extended);
      c.SetStreetTokenInfo3(0, kOriginReference);
      c.SetStreetTokenInfo1(0, refS);
      c.SetStreetTokenInfo2(0, auxS);
      c.RemoveLocalityEntry(s);
      return;
    }
  }
  c.MoveLocalityToBuilding(s);
}

// With one postal code that the reference data knows with locality i but
// not with locality j, one of them leaves the common level: true when it
// did. `ti` and `tj` receive the two texts read.
bool CountryProcessor::ChooseLocalityByPostalCode(CandidateRecord& c, std::uint64_t i,
                                                  std::uint64_t j, UniString& ti, UniString& tj) {
  if (c.postalCodeEntries.Count() != 1 || !HasReferenceTables()) return false;
  c.GetLocalityText(i, ti, false);
  c.GetLocalityText(j, tj, false);
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  UniString code(m_pAllocator);
  c.GetPostalCodeText(0, code);
  if (!HasCharAboveLatin1(code)) code.NormalizeForCompare(false);
  if (!ids.LoadFromText(code)) return false;
  UniString keyI(ti);
  if (!ids.LoadKind(keyI, 1) || !ids.FindFirstInKind(1)) return false;
  UniString keyJ(tj);
  if (ids.LoadKind(keyJ, 2) && ids.FindFirstInKind(2)) return false;

  const std::uint32_t common = c.GetLocalityLevel(i);
  const std::uint32_t free = FindFreeLocalityLevel(c);
  if (ids.OwnIds().Count() == 1) {
    std::int64_t r = 0;
    UniString text(ti);
    FindLocalityLevelInReference(text, r, IdValue(ids.OwnIds()[0]));
    const std::uint64_t m = r + 1 != static_cast<std::int64_t>(common) ? i : j;
    if (free > 3 && c.GetLocalityTokenInfo3(m) != kOriginPostal && c.streetEntries.Count() == 0) {
      c.MoveLocalityToStreet(m);
    } else {
      c.SetLocalityLevel(m, free);
    }
  } else {
    c.SetLocalityLevel(free < common ? i : j, free);
  }
  return true;
}

// A locality whose last word starts with a digit becomes a street with that
// number; i is tried before j.
bool CountryProcessor::MoveNumberedLocalityToStreet(CandidateRecord& c, std::uint64_t i,
                                                    std::uint64_t j) {
  for (const std::uint64_t d : {i, j}) {
    UniString text(m_pAllocator);
    c.GetLocalityText(d, text, true);
    const UniString w = UniString::TakeTailAt(u' ', text);
    if (w.IsEmpty() || w.FirstCodePoint() < u'0' || w.FirstCodePoint() > u'9') continue;
    const std::uint64_t s = c.AddStreetEntry(kNewEntryFlags, 0, 0);
    c.SetStreetElementListText(s, 2, text);
    const std::uint64_t part = c.AddStreetPart(s, 0, 0);
    c.SetStreetPartElementListText(s, part, 0, w);
    c.SetStreetTokenInfo1(s, c.GetLocalityTokenInfo1(d));
    c.SetStreetTokenInfo2(s, c.GetLocalityTokenInfo2(d));
    c.SetStreetTokenInfo3(s, c.GetLocalityTokenInfo3(d));
    c.RemoveLocalityEntry(d);
    return true;
  }
  return false;
}

}  // namespace QV

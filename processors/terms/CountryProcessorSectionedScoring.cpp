// The scoring of Spanish sub-entries whose sections carry several
// sub-building numbers: groups of up to three 0xAC-separated sub-parts
// (for slots k, k+1, k+2) separated by ';', scored against the input
// numbers that the street-word record of the combination holds.

#include "processors/base/CountryProcessor.h"

#include "processors/candidates/CandidateTextParsing.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Both marks are cast to char so that they compare equal to the bytes of the text even where char
// is signed; a plain 0xA4 would never equal such a byte there.
constexpr char kSectionEnd = static_cast<char>(0xA4);
constexpr char kSubPart = static_cast<char>(0xAC);
constexpr std::uint64_t kNoTextEntry = ~std::uint64_t{0};

// The bound is tested before the byte is read, so a pointer at the end is fine. A ';' does not
// count as a group end: it only parts alternatives, and the callers test for it themselves.
bool EndsGroup(const char* p, const char* end) {
  return p >= end || *p == '|' || *p == kSectionEnd || *p == kSubPart;
}

// A prefix test: anything may follow the three characters, so "S/N 2" counts as well.
bool IsNoNumber(const char* a, const char* end) {
  return end - a >= 3 && a[0] == 'S' && a[1] == '/' && a[2] == 'N';
}

}  // namespace

// Scores one slot's reference text against the input number with id k and returns the best score
// among the ';'-separated alternatives; slot 7 looks at the first one only. When the input has no
// number, S/N gives 1,000,000 and the first ordinary number ends the search with 200,000. An empty
// text never enters the loop and scores 0. `input` and `scratch` are work space that is
// overwritten.
std::int32_t CountryProcessor::ScoreNumberAlternatives(const char* start, const char* end,
                                                       const char*& cursor, NumberRange& input,
                                                       NumberRange& scratch, std::int64_t k) {
  const std::uint64_t e = FindEntryById(m_workingTexts, static_cast<std::uint64_t>(k));
  if (e != kNoTextEntry) {
    input = m_workingTexts.Entry(e).m_range;
  } else {
    input.Zero();
  }
  const bool hasNumber = input.m_i32Form != 0;
  const bool both = k > 1 && !(m_eCountry == Country::kAUT && (k == 6 || k == 7));
  std::int32_t best = 0;
  cursor = start;
  for (const char* p = start; !EndsGroup(p, end);) {
    const char* altEnd = p;
    while (!EndsGroup(altEnd, end) && *altEnd != ';') ++altEnd;
    cursor = altEnd;
    // Holds only when the text begins with ';', an empty first alternative. With an input number
    // its 600,000 is then the floor that later alternatives must beat.
    if (p == start && altEnd == p) {
      best = hasNumber ? 600000 : 0;
    } else {
      NumberRange::Parse(scratch, p, altEnd, both, m_workingTexts.ParseMode());
      if (!hasNumber) {
        if (IsNoNumber(p, altEnd)) {
          best = 1000000;
        } else if (!IsReferenceSpecial(p, altEnd, k, best)) {
          // Where the cursor comes to rest depends on the slot: slot 7 stops at the next ';',
          // slots 5 and 6 run over ';' to the next sub-part mark, and other slots run over both to
          // the end of the section.
          const char stop = k == 7 ? ';' : (k == 5 || k == 6) ? kSubPart : '|';
          while (cursor < end && *cursor != stop && *cursor != '|' && *cursor != kSectionEnd) ++cursor;
          return 200000;
        }
      } else {
        const std::int32_t score =
            NumberRange::Compare(input, scratch, m_workingTexts.ParseMode(), m_eCountry);
        if (score > best) best = score;
        // Tested on this alternative's own score, not on the best one, so a later alternative that
        // also qualifies replaces the texts stored here.
        if (m_eProcessMode == kProcessFastCompletion && score >= 700000 && scratch.m_bLetter != 0) {
          ElementResult& r = m_matchState.m_aResults[k];
          r.m_usText2.AssignLatin1(p, static_cast<std::uint32_t>(altEnd - p));
          const char letter = static_cast<char>(scratch.m_bLetter);
          r.m_usText4.AssignLatin1(&letter, 1);
        }
        if (best == 1000000) {
          // The rest of the group is skipped; for slot 7 a ';' ends it.
          while (!EndsGroup(cursor, end) && !(k == 7 && *cursor == ';')) ++cursor;
          return best;
        }
      }
    }
    if (altEnd < end && *altEnd == ';') {
      if (k == 7) return best;
      p = altEnd + 1;
      continue;
    }
    return best;
  }
  return best;
}

void CountryProcessor::StoreSlotScore(std::int32_t score, std::int64_t k) {
  ElementResult& r = m_matchState.m_aResults[k];
  r.m_i32Score = score;
  const bool lateModes = m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive;
  // The flag is 0 for 200,000 in every mode, and for 250,000 and 500,000 only in the two late
  // modes. So 500,000 gives 0 in interactive mode and 1 elsewhere, while a score of 0 gives 1.
  r.m_bRuleFlag = score == 200000 || (lateModes && (score == 250000 || score == 500000)) ? 0 : 1;
}

std::int32_t CountryProcessor::ScoreSlotSection(std::int64_t k, const char* text) {
  const ReferenceSection& section = m_referenceParts.m_aSections[k];
  ElementResult& r = m_matchState.m_aResults[k];
  // A null begin means that the entry had no section for this slot. A section that is present but
  // empty has a begin and goes on below, keeping its offset with a length of 0.
  if (section.m_pBegin == nullptr) {
    r.m_i64Value = 0;
    r.m_i64Count = 0;
    StoreSlotScore(0, k);
    return 0;
  }
  const char* cursor = nullptr;
  NumberRange input, scratch;
  const std::int32_t score = ScoreNumberAlternatives(section.m_pBegin, section.m_pEnd, cursor, input, scratch, k);
  StoreSlotScore(score, k);
  r.m_i64Value = section.m_pBegin - text;
  r.m_i64Count = section.m_pEnd - section.m_pBegin;
  return score;
}

// Cuts one group at the sub-part marks and scores its parts against slots k, k+1 and k+2. For k =
// 5, "1¬2;3" (¬ being 0xAC) scores "1" on slot 5 and "2" on slot 6; the third part is empty and
// gives 0. The result then points at the ';'. It equals `group` only when the group is empty,
// which a caller relies on.
const char* CountryProcessor::ScoreSubPartGroup(std::int64_t k, const char* group, const char* end,
                                                std::int32_t (&scores)[3]) {
  NumberRange input, scratch;
  const char* p = group;
  for (int part = 0; part < 3; ++part) scores[part] = 0;
  for (int part = 0; part < 3 && k + part < kNumberSlots; ++part) {
    const char* partEnd = p;
    while (partEnd < end && *partEnd != kSubPart && *partEnd != ';') ++partEnd;
    const char* cursor = nullptr;
    scores[part] = ScoreNumberAlternatives(p, partEnd, cursor, input, scratch, k + part);
    p = partEnd;
    if (p < end && *p == kSubPart) ++p;
  }
  return p;
}

void CountryProcessor::StoreSubPartScores(const std::int32_t (&scores)[3], std::int64_t k,
                                          const char* start, const char* end, const char* text) {
  for (int part = 0; part < 3 && k + part < kNumberSlots; ++part) {
    const std::int64_t slot = k + part;
    // A score of -1 means that no group was scored at all; it is stored as 0.
    StoreSlotScore(scores[part] < 0 ? 0 : scores[part], slot);
    ElementResult& r = m_matchState.m_aResults[slot];
    if (slot >= 5) {
      r.m_i64Value = start - text;
      // Slots from 5 up share the start of the whole section, but only slot 5 takes its length. A
      // section of 12 bytes at offset 40 gives 40 and 12 for slot 5, and 40 and 1 for slots 6 and
      // 7.
      r.m_i64Count = slot == 5 ? end - start : 1;
    }
  }
}

void CountryProcessor::ScoreSubParts(std::uint64_t /*j*/, std::int64_t k, const char* start,
                                     const char* text) {
  const char* end = m_referenceParts.m_aSections[k].m_pEnd;
  if (end == nullptr) end = start;
  // Starting below 0 lets the first group win even when all its scores are 0.
  std::int32_t best[3] = {-1, -1, -1};
  for (const char* group = start; group < end;) {
    std::int32_t scores[3];
    const char* p = ScoreSubPartGroup(k, group, end, scores);
    // The middle part decides first, then the first part, then the third: {0, 600000, 0} beats
    // {1000000, 0, 1000000}. On a full tie the earlier group stays.
    const bool better = scores[1] > best[1] || (scores[1] == best[1] && scores[0] > best[0]) ||
                        (scores[1] == best[1] && scores[0] == best[0] && scores[2] > best[2]);
    if (better) {
      for (int part = 0; part < 3; ++part) best[part] = scores[part];
    }
    if (scores[0] == 1000000 && scores[1] == 1000000 && scores[2] == 1000000) break;
    while (p < end && *p != ';') ++p;
    // Sub-parts after the third were passed over on the way to the ';'. A trailing ';' puts
    // `group` at the end, so no empty group follows it.
    group = p < end ? p + 1 : end;
  }
  StoreSubPartScores(best, k, start, end, text);
}

// Returns true when the entry has sub-parts and was therefore handled here, even if the street
// number did not fit; false leaves the reference parts cleared. The entry is first cut into
// sections, then the street number decides whether the other slots are scored at all. `asked` is
// only ever set, so the caller must initialise it.
bool CountryProcessor::ScoreSectionedEntry(std::uint64_t j, const char* entry, const char* end,
                                           const char* text, ProcessorSnapshot& snapshot,
                                           std::uint64_t i, bool& asked) {
  m_referenceParts.Clear();
  if (j >= m_streetWords.Count()) return false;
  m_workingTexts.Assign(m_streetWords[j]);
  m_referenceParts.SetParseMode(m_workingTexts.ParseMode());
  bool subParts = false;
  const char* p = entry;
  for (std::int64_t s = 0; s < kNumberSlots && p < end && *p != '|'; ++s) {
    const char* sectionEnd = p;
    bool hasSubParts = false;
    while (sectionEnd < end && *sectionEnd != '|' && *sectionEnd != kSectionEnd) {
      hasSubParts = hasSubParts || *sectionEnd == kSubPart;
      ++sectionEnd;
    }
    const std::int64_t k = m_ai64NumberSlotMap[s];
    if (k >= 0 && k < kNumberSlots) {
      ReferenceSection& section = m_referenceParts.m_aSections[k];
      // The section points into the entry's own text, which must stay alive while the reference
      // parts are in use.
      section.m_pBegin = p;
      section.m_pEnd = sectionEnd;
      section.m_bHasSubParts = hasSubParts ? 1 : 0;
      // A section with sub-parts is not parsed as a single range; its parts are parsed one by one
      // when they are scored.
      if (hasSubParts) {
        subParts = true;
      } else {
        ParseReferenceSection(m_referenceParts, k);
      }
    }
    // Only a section mark is stepped over. At '|' the pointer stays put, which ends the loop.
    p = sectionEnd < end && *sectionEnd == kSectionEnd ? sectionEnd + 1 : sectionEnd;
  }
  if (!subParts) {
    m_referenceParts.Clear();
    return false;
  }
  const ReferenceSection& street = m_referenceParts.m_aSections[0];
  if (street.m_range.m_i32Form != 0) {
    const std::int32_t streetScore = ScoreSlotSection(0, text);
    // The entry goes on with a good street score, or with 200,000, where the reference has a
    // number and the input has none.
    if (streetScore >= 700000 || streetScore == 200000) {
      for (std::int64_t k = 1; k < kNumberSlots; ++k) {
        const ReferenceSection& section = m_referenceParts.m_aSections[k];
        // Slot 5 settles the slots after it too, so the loop ends here.
        if (k == 5) {
          const std::uint64_t numbers = CountSubBuildingEntries(m_workingTexts);
          if (m_bFixedSubBuilding != 0) {
            StoreSlotScore(600000, 5);
            m_matchState.m_aResults[5].m_bRuleFlag = 1;
          } else if (numbers == 1 || numbers == 2) {
            // This call records strong groups itself, whereas the branch below only stores the
            // best group and leaves recording to the test that follows.
            ScoreSubBuildingAssignments(j, 5, section.m_pBegin, text, snapshot, i);
            asked = true;
          } else if (section.m_pBegin != nullptr) {
            ScoreSubParts(j, 5, section.m_pBegin, text);
          }
          const std::int32_t classes = ClassifyElementResults();
          // Judges whatever slot results the branch above left behind. Without sub-building
          // numbers in the input, the match is recorded whatever the classes say.
          if ((classes & 2) != 0 || numbers == 0) {
            RecordReferenceMatch(snapshot, i);
            asked = true;
          }
          break;
        }
        if (section.m_bHasSubParts != 0) {
          // This also writes slots k+1 and k+2. The loop visits those next, and a section of their
          // own that has a number overwrites the scores stored here.
          ScoreSubParts(j, k, section.m_pBegin, text);
        } else if (section.m_range.m_i32Form != 0 && ScoreSlotSection(k, text) != 0) {
          asked = true;
        }
      }
    }
  }
  return true;
}

// Tries the input's sub-building numbers on different slots. Rounds 0 to 2 move them and round 3
// leaves the ids as they are; with m_bKeepAssignment set there is a single round with unmoved ids.
void CountryProcessor::ScoreSubBuildingAssignments(std::uint64_t j, std::int64_t k,
                                                   const char* start, const char* text,
                                                   ProcessorSnapshot& snapshot, std::uint64_t i) {
  if (start == nullptr) return;
  const char* end = m_referenceParts.m_aSections[k].m_pEnd;
  if (end == nullptr) end = start;
  const int attempts = m_bKeepAssignment != 0 ? 1 : 4;
  for (int a = 0; a < attempts; ++a) {
    // The round before may have rewritten the ids, so each round starts again from the street-word
    // record.
    m_workingTexts.Assign(m_streetWords[j]);
    if (a < 3 && m_bKeepAssignment == 0) {
      // The input's one or two sub-building numbers moved to other slots.
      static constexpr std::int64_t kTwo[3][2] = {{5, 6}, {6, 7}, {5, 7}};
      std::uint64_t nth = 0;
      for (std::uint64_t e = NextSubBuildingEntry(m_workingTexts, 0); e != kNoTextEntry;
           e = NextSubBuildingEntry(m_workingTexts, e + 1)) {
        const std::uint64_t count = CountSubBuildingEntries(m_workingTexts);
        // In round 1 a single number goes to slot 6, while two numbers go to slots 6 and 7. The
        // cap on `nth` keeps the table index in range.
        m_workingTexts.Entry(e).m_i64Id = count == 1 ? 5 + a : kTwo[a][nth < 2 ? nth : 1];
        ++nth;
      }
    }
    // Every group is an assignment of its own: stored, classified and,
    // when strong, recorded.
    for (const char* group = start; group < end;) {
      std::int32_t scores[3];
      const char* p = ScoreSubPartGroup(k, group, end, scores);
      // An empty group stores its zero scores only; the offsets and lengths in the slots stay as
      // they were.
      if (p > group) {
        StoreSubPartScores(scores, k, start, end, text);
      } else {
        for (int part = 0; part < 3 && k + part < kNumberSlots; ++part) StoreSlotScore(scores[part], k + part);
      }
      while (p < end && *p != ';') ++p;
      group = p < end ? p + 1 : end;
      const std::int32_t classes = ClassifyElementResults();
      if ((classes & 2) == 0) continue;
      bool allBelow9 = true;
      for (std::int64_t slot = 5; slot < kNumberSlots; ++slot) {
        allBelow9 = allBelow9 && m_matchState.m_aResults[slot].m_i32Quality < 9;
      }
      if (allBelow9) {
        // When every slot from 5 up has a quality below 9, only round 0 may record the group, so
        // moved numbers do not record it again.
        if (a != 0) continue;
        const ElementMatch* unit = m_matchState.MatchAt(0, 3);
        if (unit != nullptr && unit->m_i32Kind != 0) {
          for (std::int64_t slot = 5; slot < kNumberSlots; ++slot) {
            ElementResult& r = m_matchState.m_aResults[slot];
            r.m_bRuleFlag = 1;
            r.m_i32Score = r.m_i32Kind == 0 ? 0 : 600000;
          }
          ClassifyElementResults();
        }
      }
      // Reached by any group that still has a slot of quality 9 or more, in each round, and by the
      // low-quality groups of round 0. The second classification above does not affect this, as
      // its return value is not tested.
      RecordReferenceMatch(snapshot, i);
    }
  }
}

}  // namespace QV

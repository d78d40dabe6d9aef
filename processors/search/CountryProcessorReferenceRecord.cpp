// Reading a reference record, walking its sub-entries for every usable term
// combination, recording the outcomes, and the evaluation of records
// without sub-entry texts.

#include "processors/base/CountryProcessor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "refdata/LookupString.h"
#include "text/constants/CountryIndex.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// FetchReferenceRecord compares the record's id count with this limit. 5000 sub-entries are still
// evaluated and 5001 are not, unless a target primary id is set or the strictness is 1.
constexpr std::uint32_t kMaxEvaluatedEntries = 5000;
// Bounds the sub-entry index of the fallback pass, so indexes 0 to 100 are visited. Sub-entries
// that FallbackTakesEntry refuses use up the budget as well.
constexpr std::uint64_t kFallbackEntries = 101;
// With this matching scope FetchReferenceRecord leaves the sub-entry bytes unread and goes on to
// the evaluation without text.
constexpr std::int32_t kScopeSkippingText = 3;

// Decides for FetchReferenceRecord whether the sub-entry text is worth walking. A text of
// separators alone, such as "||", or one with nothing but accented letters counts as having no
// content.
bool HasAsciiLetterOrDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) {
      return true;
    }
  }
  return false;
}

// Past the next '|' (never beyond the end).
const char* Advance(const char* p, const char* end) {
  while (p < end && *p != '|') ++p;
  // A result equal to end stops the callers' loops. In "12||14" the walk goes from offset 0 to 3,
  // an empty sub-entry, then to 4, then to the end. Nothing is visited after a final '|'.
  return p < end ? p + 1 : end;
}

// True when the Latin-1 number text is a word for no number ("S/N", "s/n",
// "S.N.", "S N"): the letters and marks left once dots and blanks are
// dropped, upper-cased, are one of the house-number grammar's no-number
// words.
bool IsNoNumberWord(const char* number) {
  std::string word;
  for (const char* p = number; *p != '\0'; ++p) {
    // Dropping these two characters makes "S.N." and "S N" compare alike; the slash of "S/N" stays
    // part of the word.
    if (*p == '.' || *p == ' ') continue;
    // Upper-casing covers a to z; other Latin-1 bytes are compared as they stand.
    word += (*p >= 'a' && *p <= 'z') ? static_cast<char>(*p - 'a' + 'A') : *p;
  }
  // An empty number, or one of dots and blanks alone, is not reported as a word for no number.
  if (word.empty()) return false;
  for (const std::string_view w : NoNumberWords()) {
    if (word == w) return true;
  }
  return false;
}

}  // namespace

// Stores the selection without reading anything. FetchReferenceRecord reads the record by this
// index later, and a non-empty lookup text is what allows the evaluation without sub-entry texts.
void CountryProcessor::SetCurrentReference(std::uint32_t recordIndex, std::uint32_t lookupId,
                                           const UniString& lookupText) {
  m_ui32RecordIndex = recordIndex;
  m_ui32LookupId = lookupId;
  m_usLookupText.AssignOrClear(lookupText);
}

// The position in the map is a section of the sub-entry, the value the result slot it scores into.
// Values outside the slots are skipped when results are written, and a 0 anywhere switches on the
// street handling in EvaluateReferenceRecord.
void CountryProcessor::SetNumberSlotMap(const std::int64_t (&map)[8]) {
  for (int s = 0; s < 8; ++s) m_ai64NumberSlotMap[s] = map[s];
}

// Loads the input side of term combination j: numbers, parsed ranges and united candidate sets.
// These members hold one combination at a time, so this has to run again before each scoring of
// another combination or sub-entry.
void CountryProcessor::PrepareCombination(std::uint64_t j) {
  // The results are reset before the index check, so an index past the coverage still leaves no
  // scores of the previous combination.
  for (ElementResult& r : m_matchState.m_aResults) r.Reset();
  if (j >= m_termCoverage.Count()) return;
  const TermCoverageRecord& combination = m_termCoverage[j];
  for (std::int64_t k = 0; k < kNumberSlots; ++k) {
    ElementResult& r = m_matchState.m_aResults[k];
    const std::int64_t row = combination.m_ai64Rows[k], column = combination.m_ai64Columns[k];
    const InputTerm* term = nullptr;
    // The row is checked before it is used as an index. A slot whose row or column is out of range
    // keeps a null term, and with it an empty number and kind 0.
    if (row >= 0 && row < kInputTermRowCount && column >= 0 &&
        static_cast<std::uint64_t>(column) < m_inputTermRows[row].Count()) {
      term = &m_inputTermRows[row][static_cast<std::uint64_t>(column)];
    }
    // True for a term without a number too; the kind set further down also needs a number.
    m_abSlotHasTerm[k] = term != nullptr;
    // The input number, in Latin-1 within its buffer, and its range.
    char* number = m_aacInputNumbers[k];
    number[0] = '\0';
    if (term != nullptr && !term->m_usNumberText.IsEmpty()) {
      std::uint32_t size = LatinTextRecord::kLatinBytes;
      term->m_usNumberText.ExportLatin1(number, size);
      // Forces a terminator into the last byte, so that the strlen below stays within the buffer
      // when the text fills it.
      number[LatinTextRecord::kLatinBytes - 1] = '\0';
      // A word for no number is no number: it neither carries a number
      // against a range nor fails one; the reference's own "S/N" fits it.
      if (IsNoNumberWord(number)) number[0] = '\0';
    }
    // False for slots 0 and 1, and for Austria also for slots 6 and 7. Canada applies k > 1
    // directly and a fixed dialect of 1 in place of RangeDialect().
    const bool both = k > 1 && !(m_eCountry == Country::kAUT && (k == 6 || k == 7));
    NumberRange::Parse(m_aInputRanges[k], number, number + std::strlen(number),
                       m_eCountry == Country::kCAN ? k > 1 : both,
                       m_eCountry == Country::kCAN ? 1 : RangeDialect());
    r.m_i32Kind = term != nullptr && number[0] != '\0' ? 1 : 0;
    // Unites the candidates of the combinations that use the same input term in this slot. If
    // combinations 0 and 2 both have row 0, column 1 here, preparing either one gives the slot the
    // candidates of both.
    for (std::uint64_t i = 0; i < m_termCoverage.Count(); ++i) {
      const TermCoverageRecord& other = m_termCoverage[i];
      if (other.m_ai64Rows[k] == row && other.m_ai64Columns[k] == column) {
        r.m_bsTokens.Unite(other.m_bsCandidates);
      }
    }
  }
}

// Tells pass 1 whether a street was matched with no number typed at all. It reads the numbers
// PrepareCombination left for the current combination, then the whole street row, so a number
// belonging to another combination also rules it out.
bool CountryProcessor::StreetWithoutNumbers() const {
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Kind == 0) return false;
  for (std::int64_t k = 0; k < kNumberSlots; ++k) {
    if (m_aacInputNumbers[k][0] != '\0') return false;
  }
  return !IsStreetNumberTyped();
}

namespace {

// A Brazilian highway read as a street of another reading, its number
// taken for the house number: the prefix alone before the highway's number
// ("BR" and 116 of "BR 116 KM 440") or the highway up to its kilometre word
// before the mark ("BR 116 KM" and 440). Either number is the highway's,
// no house number.
bool IsBrazilianHighwayReading(const UniString& street) {
  if (IsBrazilHighwayPrefix(street)) return true;
  // Blanks are trimmed from the view, not from the term itself. "BR 116 KM  " becomes "BR 116 KM",
  // whose last three characters are " KM".
  std::u16string_view text(street.GetUnits(), street.GetUnitLength());
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  // The size test asks for something in front of the word, so " KM" alone is no highway. The
  // comparison is case-sensitive.
  return text.size() > 3 && text.substr(text.size() - 3) == u" KM";
}

}  // namespace

// A number typed with any street term (a dependent thoroughfare too) is a
// house number typed; a word for no number is none.
bool CountryProcessor::IsStreetNumberTyped() const {
  // All columns of the street row are looked at, whichever combination is prepared at the moment.
  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  for (std::uint64_t c = 0; c < streets.Count(); ++c) {
    const UniString& number = streets[c].m_usNumberText;
    if (number.IsEmpty()) continue;
    // Skips this reading alone; another street term with a number of its own can still give true.
    if (m_eCountry == Country::kBRA && IsBrazilianHighwayReading(streets[c].m_usWorkingText)) continue;
    char latin[LatinTextRecord::kLatinBytes] = {};
    std::uint32_t size = LatinTextRecord::kLatinBytes;
    number.ExportLatin1(latin, size);
    latin[LatinTextRecord::kLatinBytes - 1] = '\0';
    if (!IsNoNumberWord(latin)) return true;
  }
  return false;
}

// Reads the current record and sends it down one of two routes: EvaluateReferenceRecord when there
// is usable sub-entry text, otherwise EvaluateEntriesWithoutText when there is a lookup text.
// SetCurrentReference and SetNumberSlotMap supply what it works on, so they have to come first.
void CountryProcessor::FetchReferenceRecord(ProcessorSnapshot& snapshot) {
  // Cleared before the early returns, so that a call that reads nothing does not leave the
  // previous record's text behind.
  m_usSubEntryText.AssignOrClear(UniString());
  // Both 0 and 0xFFFFFFFF stand for no record selected.
  if (m_ui32RecordIndex == 0 || m_ui32RecordIndex == 0xFFFFFFFFu || !HasReferenceTables()) return;
  m_referenceRecord = m_referenceTables.ReadReferenceRecord(m_ui32RecordIndex);
  // Counted before the test for an empty record, so reads that yield no sub-entries count as well.
  ++m_ui32ReadCounter;
  if (m_referenceRecord.idCount == 0) return;
  // A record over the limit is not evaluated; a status digit that depends on whether the postal
  // code matched is set in its place. A target id lifts the limit because it narrows the work to
  // chosen sub-entries.
  if (m_referenceRecord.idCount > kMaxEvaluatedEntries && m_ui32TargetPrimaryId == 0xFFFFFFFFu &&
      StrictnessOf(m_pProcessParameters) != 1) {
    m_elementStatusCodes.SetDigit1(0, m_matchState.m_emPostalCode.m_i32Kind != 0 ? 5 : 2);
    return;
  }
  // The stored form has the secondary list first.
  m_referenceTables.ReadReferenceIdList2(m_referenceRecord, m_primaryIds);
  // List 2 fills the primary ids and list 1 the secondary ids. Both are indexed by the number of
  // the sub-entry in the text, so the two must not be swapped or reordered.
  m_referenceTables.ReadReferenceIdList1(m_referenceRecord, m_secondaryIds);
  // Where in a term combination the input term of each section is found.
  for (int s = 0; s < 8; ++s) m_ai64TermSlotMap[s] = ResolveMatchIndex(m_matchState, m_ai64NumberSlotMap[s]);
  if (m_referenceRecord.byteCount != 0) {
    // With one of these flags set, the text is read only if slot 0 already has a kind. Without
    // them only India is held back, until slot 0 has a kind or outcome flag 0x10 is set.
    const bool keywordFlags = (m_ui32ReferenceFlagWord & (0x100 | 0x80000)) != 0;
    const bool slot0 = m_matchState.m_aResults[0].m_i32Kind != 0;
    const bool a = keywordFlags ? slot0
                                : (m_eCountry != Country::kIND || slot0 ||
                                   (m_matchState.m_i32OutcomeFlags & 0x10) != 0);
    const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
    // True from the start unless the run is limited to street rows. In that case at least one
    // combination has to take its slot 0 term from row 0.
    bool streetRow = m_bStreetRowsOnly == 0;
    for (std::uint64_t j = 0; !streetRow && j < m_termCoverage.Count(); ++j) {
      streetRow = m_termCoverage[j].m_ai64Rows[0] == 0;
    }
    if (a && scope != kScopeSkippingText && streetRow) {
      m_referenceTables.ReadReferenceBytes(m_referenceRecord, m_subEntryBytes);
      m_usSubEntryText.AssignLatin1(reinterpret_cast<const char*>(m_subEntryBytes.Data()),
                                    static_cast<std::uint32_t>(m_subEntryBytes.Count()));
      // A text without letters or digits falls through to the evaluation by ids below, just like a
      // record that has no bytes.
      if (HasAsciiLetterOrDigit(m_usSubEntryText)) {
        EvaluateReferenceRecord(snapshot);
        return;
      }
    }
  }
  if (!m_usLookupText.IsEmpty()) EvaluateEntriesWithoutText(snapshot);
}

// Works on the record and id lists left by the last fetch. With an empty lookup text nothing is
// evaluated and the result is false.
bool CountryProcessor::EvaluateEntriesByLookupText(ProcessorSnapshot& snapshot) {
  return !m_usLookupText.IsEmpty() && EvaluateEntriesWithoutText(snapshot);
}

// Walks the '|'-separated sub-entries in step with the id lists. Pass 1 scores those of the target
// ids, pass 2 the others, and the fallback pass scores without numbers when little was found. For
// each sub-entry the order is mark, MatchEntryPostalCode, eligible, PrepareCombination, scoring,
// then RecordReferenceMatch, since each step reads state the earlier ones set.
void CountryProcessor::EvaluateReferenceRecord(ProcessorSnapshot& snapshot) {
  // Raised for a walk limited to the current candidate. Each return below has to lower it again,
  // including those that follow a stop request.
  if (m_bRestrictToCurrent != 0) m_bEvaluationRunning = 1;
  if (m_usSubEntryText.IsEmpty()) {
    if (!m_usLookupText.IsEmpty()) EvaluateEntriesWithoutText(snapshot);
    m_bEvaluationRunning = 0;
    return;
  }
  // The sub-entries are walked in the bytes as read; the text copy only
  // decides whether there is anything to evaluate.
  const char* text = reinterpret_cast<const char*>(m_subEntryBytes.Data());
  const char* end = text + m_subEntryBytes.Count();
  const std::uint64_t combinations = m_termCoverage.Count();
  m_referenceParts.Clear();
  ZBRL::BitSet kinds(m_pAllocator, 8, 8, 1);
  // One bit more than there are combinations, so the set has a size even when the coverage is
  // empty.
  ZBRL::BitSet presence(m_pAllocator, combinations + 1, combinations + 1, 1);
  bool slot0InUse = false;
  for (std::int64_t s : m_ai64NumberSlotMap) slot0InUse |= s == 0;
  if (slot0InUse) {
    // Equal input terms take each other's candidates before the numbers of
    // the street are compared.
    MergeEquivalentInputTermSets();
    OnReferenceRoute();
  }
  // RecordReferenceMatch compares with this summary and refills it, so it must not carry results
  // from an earlier record.
  m_matchSummary.Clear();
  // Taken once for the whole walk, because RecordReferenceMatch can change the current candidate
  // while it matches another area.
  const std::uint64_t current = m_matchState.m_stCurrentCandidate;
  // A combination is open when it has candidates and, in a restricted run, when the current
  // candidate is among them.
  auto open = [&](std::uint64_t j) {
    const ZBRL::BitSet& set = m_termCoverage[j].m_bsCandidates;
    return set.Any() && (m_bRestrictToCurrent == 0 || TestBit(set, current));
  };
  // Relies on mark having run for the same sub-entry. The presence bits filter only when at least
  // one is set; with none set, every open combination passes this test.
  auto eligible = [&](std::uint64_t j, const char* entry) {
    if (!open(j)) return false;
    if (presence.Any() && !TestBit(presence, j)) return false;
    if (slot0InUse) {
      const bool gbrWithoutStreetNumber =
          m_eCountry == Country::kGBR && !TestBit(kinds, 0) && !TestBit(kinds, 1);
      (void)entry;
      const bool excluded = IsCombinationExcluded(j);
      // Exclusion is waived for a British sub-entry with neither section kind 0 nor 1, and when
      // bit 0 of the keyword exemptions is set.
      if (!gbrWithoutStreetNumber && (m_ui32KeywordExemptions & 1u) == 0 && excluded) return false;
    }
    return true;
  };
  auto mark = [&](const char* entry) {
    if (!MarkSectionKinds(m_eCountry, entry, end, m_ai64NumberSlotMap, m_termCoverage,
                          m_bRestrictToCurrent != 0, current, kinds, presence)) {
      // The status records the failure, but the walk goes on with the next step.
      m_i32Status = kProcessorLimitReached;
    }
  };
  const auto count = static_cast<std::uint64_t>(m_referenceRecord.idCount);
  // An index past the list gives id 0, so a record with fewer ids than its count says can still be
  // walked.
  auto primaryOf = [&](std::uint64_t i) {
    return i < m_primaryIds.Count() ? IdValue(m_primaryIds[i]) : 0u;
  };
  auto secondaryOf = [&](std::uint64_t i) {
    return i < m_secondaryIds.Count() ? IdValue(m_secondaryIds[i]) : 0u;
  };
  // A sub-entry of the target id or of an id the processor listed.
  auto targeted = [&](std::uint64_t i) {
    const std::uint32_t id = primaryOf(i);
    return (m_ui32TargetPrimaryId != 0xFFFFFFFFu && id == m_ui32TargetPrimaryId) || IsIdListed(id);
  };

  // A sub-entry scored without its numbers; an empty one leaves slot 0
  // with the combination, no text and no score.
  auto scoreWithoutNumbers = [&](const char* entry, std::uint64_t j) {
    // A sub-entry that starts at the end or at a separator is empty. The scorer is not called for
    // it, and slot 0 is filled in by hand below.
    if (entry < end && *entry != '|') {
      ScoreEntryWithoutNumbers(text, end, entry, j);
      return;
    }
    ElementResult& r = m_matchState.m_aResults[0];
    r.m_i64CoverageIndex = static_cast<std::int64_t>(j);
    r.m_i64Count = 0;
    r.m_i32Score = 0;
  };

  if (m_ui32TermSummary == 0x20) {
    // Only the lookup term of the postal-code path: every sub-entry of the
    // snapshot's id, scored without numbers.
    const char* p = text;
    // Both conditions are needed: the id count and the number of texts between separators can
    // differ, and the shorter one ends the walk.
    for (std::uint64_t i = 0; i < count && p < end; ++i) {
      if (primaryOf(i) == static_cast<std::uint32_t>(snapshot.m_match.m_i32Index)) {
        mark(p);
        for (std::uint64_t j = 0; j < combinations; ++j) {
          // Tests open, not eligible, so neither section presence nor exclusion holds a
          // combination back on this path.
          if (!open(j)) continue;
          PrepareCombination(j);
          scoreWithoutNumbers(p, j);
          RecordReferenceMatch(snapshot, i);
        }
      }
      p = Advance(p, end);
    }
    m_bEvaluationRunning = 0;
    return;
  }

  // Pass 1: the sub-entries of the target id.
  const bool pass1 = m_ui32TargetPrimaryId != 0xFFFFFFFFu || m_highQualityIds.Count() != 0;
  // One flag per combination, set when a target sub-entry settled it in pass 1. All flags set can
  // make pass 2 unnecessary, and a single one blocks the fallback pass outside fast completion.
  std::vector<bool> clean(combinations, false);
  bool found = false;
  // Sub-entries of the target that a street typed without any number fits
  // (sub-entry, combination): kept at the street level when pass 1 found
  // nothing better.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> streetLevel;
  if (pass1) {
    const char* p = text;
    for (std::uint64_t i = 0; i < count && p < end; ++i) {
      if (targeted(i)) {
        mark(p);
        MatchEntryPostalCode(i);
        for (std::uint64_t j = 0; j < combinations; ++j) {
          if (!eligible(j, p)) continue;
          PrepareCombination(j);
          bool asked = false;
          // True means the sectioned scoring has dealt with this Spanish sub-entry, so ScoreEntry
          // is not called for it; asked then says whether the combination counts as clean.
          if (m_eCountry == Country::kESP && ScoreSectionedEntry(j, p, end, text, snapshot, i, asked)) {
            if (asked) clean[j] = true;
          } else {
            // The result is read bit by bit. Bit 2 records the match and bit 1 keeps the
            // combination from being clean: 2 is recorded and clean, 3 is recorded but not clean,
            // and 0 is clean without being recorded, provided slot 0's second code is not 1.
            const std::int32_t result = ScoreEntry(text, end, p, j);
            if ((result & 1) == 0 && m_matchState.m_aResults[0].m_i32Code2 != 1) clean[j] = true;
            if (result == 0 && m_eProcessMode != kProcessFastCompletion && StreetWithoutNumbers()) {
              streetLevel.emplace_back(i, j);
            }
            if ((result & 2) != 0) {
              // PrepareCombination united the candidates of several combinations. A slot of
              // quality 13 is narrowed back to the candidates of this one before it is recorded.
              for (ElementResult& r : m_matchState.m_aResults) {
                if (r.m_i32Quality == 13) r.m_bsTokens.Assign(m_termCoverage[j].m_bsCandidates);
              }
              found = true;
              // In fast completion a result of 1 with a kind in one of the first three slots can
              // still be recorded after promotion. It leaves found false, so the later steps act
              // as if nothing had been found.
              RecordReferenceMatch(snapshot, i);
            } else if (m_eProcessMode == kProcessFastCompletion && !found && result == 1 &&
                       (m_matchState.m_aResults[0].m_i32Kind != 0 ||
                        m_matchState.m_aResults[1].m_i32Kind != 0 ||
                        m_matchState.m_aResults[2].m_i32Kind != 0)) {
              if (PromoteConfirmedSlots()) RecordReferenceMatch(snapshot, i);
              found = false;
            }
          }
          if (m_bStopMatching != 0) {
            m_bEvaluationRunning = 0;
            return;
          }
        }
      }
      p = Advance(p, end);
    }
  }

  if (!found && !streetLevel.empty()) {
    const char* p = text;
    std::uint64_t i = 0;
    // The pairs were collected in walk order, so the text pointer only has to move forward. For
    // pairs (2,0), (2,1) and (5,0) it passes two separators, then none, then three.
    for (const auto& [entry, j] : streetLevel) {
      for (; i < entry && p < end; ++i) p = Advance(p, end);
      mark(p);
      MatchEntryPostalCode(entry);
      // Other combinations were prepared since the pair was noted, so numbers and ranges have to
      // be loaded again.
      PrepareCombination(j);
      scoreWithoutNumbers(p, j);
      RecordReferenceMatch(snapshot, entry);
      if (m_bStopMatching != 0) {
        m_bEvaluationRunning = 0;
        return;
      }
    }
    // Counts as a find, so the fallback pass then runs only if the scores are weak. Pass 2 is not
    // affected by it.
    found = true;
  }

  // Pass 2: every other sub-entry, unless every combination came out clean.
  // Without combinations every combination counts as clean.
  bool allClean = true;
  for (bool c : clean) allClean = allClean && c;
  // Clean combinations alone do not suffice: pass 1 must have run and the locality matches must be
  // strong, or pass 2 looks for better areas.
  const bool skip = pass1 && allClean && AreLocalityMatchesStrong(m_matchState);
  if (!skip && !SkipsReferenceField()) {
    const char* p = text;
    for (std::uint64_t i = 0; i < count && p < end; ++i) {
      // Target sub-entries were scored in pass 1 and are left out here, as are those outside the
      // candidate set. Without a pass 1, or with the take-all flag, both tests are bypassed.
      const bool take = !pass1 || m_bTakeAllInPass2 != 0 ||
                        (!targeted(i) && !IsOutsideCandidateSet(primaryOf(i), secondaryOf(i)));
      if (take) {
        mark(p);
        MatchEntryPostalCode(i);
        for (std::uint64_t j = 0; j < combinations; ++j) {
          if (!eligible(j, p)) continue;
          PrepareCombination(j);
          bool asked = false;
          if (m_eCountry == Country::kESP && ScoreSectionedEntry(j, p, end, text, snapshot, i, asked)) {
            found = found || asked;
          } else if (ScoreEntry(text, end, p, j) > 1) {
            RecordReferenceMatch(snapshot, i);
            found = true;
          }
        }
      }
      p = Advance(p, end);
    }
  }

  // The fallback pass: at most 101 sub-entries scored without numbers.
  bool anyClean = false;
  for (bool c : clean) anyClean = anyClean || c;
  // Even after a find the fallback is tried if the best score is below its limit and the postal
  // code scores at most 550000.
  const bool weak = m_i32BestScore < m_i32FallbackScoreLimit &&
                    m_matchState.m_emPostalCode.m_i32Score < 550001;
  if (!m_usLookupText.IsEmpty() && (!anyClean || m_eProcessMode == kProcessFastCompletion) &&
      (!found || weak) && !SkipsReferenceLine(snapshot)) {
    const std::uint8_t resultBefore = m_bReferenceResult;
    const char* p = text;
    for (std::uint64_t i = 0; i < kFallbackEntries && i < count && p < end; ++i) {
      // Done before the candidate-set test, so section kinds are read for refused sub-entries too.
      mark(p);
      if (!FallbackTakesEntry(primaryOf(i), secondaryOf(i))) {
        p = Advance(p, end);
        continue;
      }
      MatchEntryPostalCode(i);
      for (std::uint64_t j = 0; j < combinations; ++j) {
        if (!eligible(j, p)) continue;
        PrepareCombination(j);
        bool asked = false;
        if (m_eCountry == Country::kESP && ScoreSectionedEntry(j, p, end, text, snapshot, i, asked)) {
          // A sectioned sub-entry with asked unset is recorded and ends the whole evaluation, not
          // just this sub-entry.
          if (!asked) {
            RecordReferenceMatch(snapshot, i);
            m_bEvaluationRunning = 0;
            return;
          }
          continue;
        }
        scoreWithoutNumbers(p, j);
        RecordReferenceMatch(snapshot, i);
        // Promotion changes the slots just recorded, so fast completion records the sub-entry a
        // second time in its promoted form.
        if (m_eProcessMode == kProcessFastCompletion && PromoteConfirmedSlots()) {
          RecordReferenceMatch(snapshot, i);
        }
        // Remembers that the result flag was turned on during this pass and was not already set
        // before it.
        if (m_bReferenceResult != 0 && resultBefore == 0 && m_bSetInFallback == 0) {
          m_bSetInFallback = 1;
        }
      }
      p = Advance(p, end);
    }
  }
  m_bEvaluationRunning = 0;
}

// Takes the scored state for sub-entry i through its filters, brings the area matches in line with
// the sub-entry's secondary id, then compares with the best summary and stores the new one. It
// expects scored slots and changes the match state as it goes, so the delivery matches are saved
// and put back.
void CountryProcessor::RecordReferenceMatch(ProcessorSnapshot& snapshot, std::uint64_t i) {
  const ElementResult* results = m_matchState.m_aResults;
  if (results[0].m_i32Score > 0 || results[1].m_i32Score > 0) m_matchState.m_i32OutcomeFlags |= 0x8;
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  const ElementMatch* delivery = m_matchState.MatchAt(0, kTermDeliveryService);
  // Drops a street without postal code or delivery match that does no better than the ceiling
  // NoteStreetScore has raised. With a ceiling of 700000 a street at 700000 is dropped and one at
  // 700001 goes on. Hong Kong is exempt.
  if (m_eCountry != Country::kHKG && m_matchState.m_emPostalCode.m_i32Kind == 0 &&
      street != nullptr && street->m_i32Kind != 0 && delivery != nullptr &&
      delivery->m_i32Kind == 0 && results[0].m_i32Kind == 3 && m_i32StreetScoreCeiling > 0 &&
      street->m_i32Score <= m_i32StreetScoreCeiling) {
    return;
  }
  if (IsUnnamedDeliveryEntry()) return;
  // The delivery-service matches of the first two rows are put back after
  // the recording.
  ElementMatch& keptDelivery0 = m_keptDeliveryMatches[0];
  ElementMatch& keptDelivery1 = m_keptDeliveryMatches[1];
  const std::uint64_t rows = m_matchState.m_rows.Count();
  if (delivery != nullptr) keptDelivery0.Assign(*delivery);
  if (rows >= 2) keptDelivery1.Assign(*m_matchState.MatchAt(1, kTermDeliveryService));
  // Has to run on every return from here on. The matches are looked up again instead of reusing
  // the earlier pointer, since the rows are worked on in between.
  auto putBack = [&] {
    if (ElementMatch* d = m_matchState.MatchAt(0, kTermDeliveryService)) d->Assign(keptDelivery0);
    if (rows >= 2) {
      if (ElementMatch* d = m_matchState.MatchAt(1, kTermDeliveryService)) d->Assign(keptDelivery1);
    }
  };
  ReadCareOfWords(i);
  // A Korean match of this kind updates the summary but skips area matching and is not counted as
  // recorded.
  if (m_eCountry == Country::kKOR && m_matchState.m_emPostalCode.m_i32Quality == 3 &&
      m_matchState.m_emPostalCode.m_i32Score == 0) {
    m_matchSummary.Fill(m_matchState);
    putBack();
    return;
  }
  // The match state of the sub-entry's secondary id is kept: when the
  // current locality match is that id's and the kept state differs in its
  // element matches, the kept areas come back and the current state is
  // kept. A kept state without a locality match (as a run's reset leaves
  // it: one empty row) belongs to no other area; its empty area matches
  // do not overwrite the current ones.
  const std::int32_t secondary =
      i < m_secondaryIds.Count() ? static_cast<std::int32_t>(IdValue(m_secondaryIds[i])) : -1;
  const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
  if (locality != nullptr && locality->m_i32Index == secondary) {
    const ElementMatch* savedLocality = m_savedMatchState.MatchAt(0, kTermLocality);
    // Same means that the kept state has a locality and that street, delivery service, building
    // and organization have equal indexes in both states. One missing match is enough to make them
    // differ.
    bool same = savedLocality != nullptr;
    for (std::int64_t group : {kTermStreet, kTermDeliveryService, kTermBuilding, kTermOrganization}) {
      const ElementMatch* a = m_matchState.MatchAt(0, group);
      const ElementMatch* b = m_savedMatchState.MatchAt(0, group);
      same = same && a != nullptr && b != nullptr && a->m_i32Index == b->m_i32Index;
    }
    const bool otherArea = savedLocality != nullptr && savedLocality->m_i32Index >= 0 &&
                           savedLocality->m_i32Index != secondary;
    if (!otherArea && !same) {
      for (std::uint64_t r = 0; r < rows && r < m_savedMatchState.m_rows.Count(); ++r) {
        for (std::int64_t group : {kTermLocality, kTermProvince}) {
          const ElementMatch* kept = m_savedMatchState.MatchAt(r, group);
          ElementMatch* current = m_matchState.MatchAt(r, group);
          if (kept != nullptr && current != nullptr && kept->m_i32Index >= 0) current->Assign(*kept);
        }
      }
      // Saved after the areas were copied back, so the kept state holds the restored areas
      // together with the current street and building matches.
      m_savedMatchState.Assign(m_matchState);
    }
  } else if (snapshot.m_firstMatches.Count() != 0 &&
             snapshot.m_firstMatches[0].m_i32Index == secondary) {
    // The areas saved before the reference was selected are the sub-entry's.
    for (std::uint64_t r = 0; r < rows; ++r) {
      CandidateMatch& row = m_matchState.m_rows[r];
      // Rows beyond the saved lists are reset, so that no area of a previous sub-entry stays in
      // them.
      if (r < snapshot.m_firstMatches.Count()) {
        row.m_aMatches[kTermLocality].Assign(snapshot.m_firstMatches[r]);
      } else {
        row.m_aMatches[kTermLocality].Reset(false);
      }
      if (r < snapshot.m_secondMatches.Count()) {
        row.m_aMatches[kTermProvince].Assign(snapshot.m_secondMatches[r]);
      } else {
        row.m_aMatches[kTermProvince].Reset(false);
      }
    }
    m_currentReference.m_ausTexts[1].AssignOrClear(snapshot.m_usText2);
    m_currentReference.m_ausTexts[2].AssignOrClear(snapshot.m_usText3);
  } else {
    // Another area: its search terms are matched, for the candidate the
    // street came from when the reference came from the input.
    const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
    // Only a well-matched street is used to pick the candidate; otherwise the terms are matched
    // with the current one unchanged.
    if (m_bReferenceFromInput != 0 && street != nullptr && street->m_i32Quality > 6 &&
        street->m_i32Quality != 8 && street->m_i32Kind != 3) {
      const std::uint64_t limit = std::min<std::uint64_t>(CandidateCount(), 32);
      for (std::uint64_t u = 0; u < limit; ++u) {
        // The lowest candidate in the street's set is taken, and the break below ends the search
        // there. Candidates from index 32 on are not looked at.
        if (!TestBit(street->m_bsCandidates, u)) continue;
        m_matchState.m_stCurrentCandidate = u;
        ElementMatch* area = m_matchState.MatchAt(0, kTermLocality);
        const InputTermRow& terms = m_inputTermRows[kTermLocality];
        bool covered = false;
        for (std::uint64_t t = 0; t < terms.Count() && !covered; ++t) {
          covered = TestBit(terms[t].m_bsCandidates, u);
        }
        // If the locality has no match yet but one of its input terms covers this candidate, it is
        // marked and the search is limited to the candidate.
        if (area != nullptr && area->m_i32Kind == 0 && covered) {
          area->m_i32Kind = 1;
          m_bRestrictToCurrent = 1;
        }
        break;
      }
    }
    MatchSearchTerms(static_cast<std::uint32_t>(secondary), false);
    m_bRestrictToCurrent = 0;
  }
  // Comparing and noting street scores exclude each other: when the comparison applies, no street
  // score is noted. For Korea the comparison is not made.
  if (m_bCompareWithBest != 0 && m_eCountry != Country::kKOR) {
    if (IsNoBetterThanSummary()) {
      putBack();
      return;
    }
  } else if (!(m_eCountry == Country::kTUR && m_bTurkishNoteSkip != 0) && m_bStreetNote != 0 &&
             (m_ui32TermSummary & 0x4) != 0) {
    NoteStreetScore();
  }
  ++m_stRecordedMatches;
  // The summary is filled before conflicting element matches are dropped, so it describes the
  // state as it was scored.
  m_matchSummary.Fill(m_matchState);
  DropConflictingElementMatches();
  putBack();
}

// True when the delivery service has quality 8 but no kind and no other element or number slot
// matched. Such a sub-entry offers nothing to record, and RecordReferenceMatch leaves it out.
bool CountryProcessor::IsUnnamedDeliveryEntry() const {
  const MatchState& state = m_matchState;
  const ElementMatch* delivery = state.MatchAt(0, kTermDeliveryService);
  if (delivery == nullptr || delivery->m_i32Kind != 0 || delivery->m_i32Quality != 8) return false;
  for (std::int64_t group : {kTermStreet, kTermBuilding, kTermSubBuilding, kTermOrganization}) {
    const ElementMatch* m = state.MatchAt(0, group);
    if (m != nullptr && m->m_i32Kind != 0) return false;
  }
  for (const ElementResult& slot : state.m_aResults) {
    if (slot.m_i32Kind != 0) return false;
  }
  return true;
}

// Answers true only when each comparison shows that nothing was gained over the summary. A missing
// match, or two or more combinations, gives false, and the sub-entry is recorded.
bool CountryProcessor::IsNoBetterThanSummary() const {
  const MatchState& state = m_matchState;
  const ElementResult* slots = state.m_aResults;
  const MatchSummary& best = m_matchSummary;
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const ElementMatch* delivery = state.MatchAt(0, kTermDeliveryService);
  const ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (m_termCoverage.Count() >= 2 || street == nullptr || delivery == nullptr || building == nullptr) {
    return false;
  }
  if (delivery->m_i32Quality != 0 || street->m_i32Quality <= 6) return false;
  if (slots[2].m_i32Quality != 0 || slots[0].m_i32Quality != best.m_i32Slot0Quality) return false;
  if (best.m_i32Slot5Quality != 13 && slots[5].m_i32Quality == 13) return false;
  // Any building of real weight makes the sub-entry worth recording. Quality 9 with a score of
  // 850000 is weak; the same quality at 900000 is not.
  const bool weakBuilding = building->m_i32Quality == 0 || building->m_i32Kind == 0 ||
                            (building->m_i32Quality > 6 && building->m_i32Score < 900000);
  if (!weakBuilding) return false;
  if (slots[0].m_i32Quality == 13 && (slots[5].m_i32Quality == 13 || slots[6].m_i32Quality == 13)) {
    return false;
  }
  if (state.m_emPostalCode.m_i32Score > best.m_i32PostalScore) return false;
  for (std::uint64_t r = 0; r < 3 && r < state.m_rows.Count(); ++r) {
    const ElementMatch& area = state.m_rows[r].m_aMatches[kTermLocality];
    // A quality that differs in either direction ends the comparison, while a score does so only
    // when it is higher.
    if (area.m_i32Quality != best.m_ai32LocalityQuality[r] ||
        area.m_i32Score > best.m_ai32LocalityScore[r]) {
      return false;
    }
  }
  return true;
}

// Keeps two street scores for later sub-entries. The ceiling only rises here: after 700000, a
// street at 650000 leaves it unchanged. It feeds the early drop in RecordReferenceMatch.
void CountryProcessor::NoteStreetScore() {
  const MatchState& state = m_matchState;
  const ElementResult* slots = state.m_aResults;
  if (m_bStreetNoteCompanion != 0 && slots[0].m_i32Quality != 13) return;
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  const ElementMatch* delivery = state.MatchAt(0, kTermDeliveryService);
  if (street == nullptr || locality == nullptr || delivery == nullptr) return;
  if (!street->m_bsCandidates.Any() && locality->m_i32Score >= 900000 &&
      state.m_emPostalCode.m_i32Score == 1000000) {
    m_i32NotedStreetScore = street->m_i32Score;
  }
  if (state.m_emPostalCode.m_i32Kind == 0 && slots[0].m_i32Quality == 13 &&
      locality->m_i32Quality > 9 && street->m_i32Kind != 0 && delivery->m_i32Kind == 0 &&
      street->m_i32Quality > 6 && street->m_i32Score > m_i32StreetScoreCeiling) {
    m_i32StreetScoreCeiling = street->m_i32Score;
  }
}

bool CountryProcessor::IsCombinationUsable(std::uint64_t j) const {
  const ZBRL::BitSet& set = m_termCoverage[j].m_bsCandidates;
  if (!set.Any()) return false;
  // A firmly matched street keeps to the combinations of its candidates.
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  // For a weaker street, or one without candidates, any combination that has candidates is usable.
  if (street != nullptr && street->m_i32Quality >= 7 && street->m_i32Quality != 8 &&
      street->m_bsCandidates.Any()) {
    return set.Intersects(street->m_bsCandidates);
  }
  return true;
}

void CountryProcessor::MatchEntryPostalCode(std::uint64_t i) {
  const std::uint32_t primary = i < m_primaryIds.Count() ? IdValue(m_primaryIds[i]) : 0u;
  const std::int32_t matched = m_matchState.m_emPostalCode.m_i32Index;
  // Id 0 names nothing, and an id equal to the current match needs no second matching. This keeps
  // runs of sub-entries with the same code cheap.
  if (primary == 0 || primary == static_cast<std::uint32_t>(matched)) return;
  // Only an id of the postal-code table names a code; a record that gives
  // its sub-entries other ids keeps the working match.
  if (!HasReferenceTables() ||
      primary > m_referenceFile->View<LookupSlot>(15).GetNumberOfElements()) {
    return;
  }
  MatchElementAgainstReference(primary);
}

// Evaluates one combination against a sub-entry by its ids alone. The postal code is matched
// first, the numbers are loaded next, and classification follows the scores because it works on
// the slot results set here.
void CountryProcessor::EvaluateCombinationWithoutText(ProcessorSnapshot& snapshot, std::uint64_t i,
                                                      std::uint64_t j) {
  MatchEntryPostalCode(i);
  PrepareCombination(j);
  for (ElementResult& r : m_matchState.m_aResults) {
    r.m_i32Score = 0;
    r.m_i32Quality = 0;
  }
  // Without a range text an input number is only tested for plausibility.
  for (std::int64_t s = 0; s < kNumberSlots; ++s) {
    // Two indexes are in play: k is the slot that receives the result, while position is where the
    // combination holds the input term and its parsed range.
    const std::int64_t k = m_ai64NumberSlotMap[s];
    if (k < 0 || k >= kNumberSlots) continue;
    ElementResult& r = m_matchState.m_aResults[k];
    const std::int64_t position = SectionTermPosition(s);
    if (position < 0) continue;
    r.m_i64CoverageIndex = static_cast<std::int64_t>(j);
    r.m_i64Count = 0;
    const NumberRange& n = m_aInputRanges[position];
    // Form 0 leaves the score at 0. Otherwise both ends need fewer than 7 digits for 600000; a low
    // end of 6 and a high end of 7 digits gives 250000.
    if (n.m_i32Form != 0) {
      r.m_i32Score = n.m_low.Digits() < 7 && n.m_high.Digits() < 7 ? 600000 : 250000;
    }
  }
  ClassifyElementResults();
  RecordReferenceMatch(snapshot, i);
}

// True means that at least one combination was usable and evaluated. RecordReferenceMatch may
// still have dropped the outcome.
bool CountryProcessor::EvaluateEntryWithoutText(ProcessorSnapshot& snapshot, std::uint64_t i) {
  bool recorded = false;
  for (std::uint64_t j = 0; j < m_termCoverage.Count(); ++j) {
    if (!IsCombinationUsable(j)) continue;
    EvaluateCombinationWithoutText(snapshot, i, j);
    recorded = true;
  }
  return recorded;
}

bool CountryProcessor::EvaluateTargetEntriesWithoutText(ProcessorSnapshot& snapshot) {
  bool recorded = false;
  const std::uint64_t count = std::min<std::uint64_t>(m_referenceRecord.idCount, m_primaryIds.Count());
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t id = IdValue(m_primaryIds[i]);
    if (id == m_ui32TargetPrimaryId || IsIdListed(id)) {
      // The call stands before recorded in the expression, so that an earlier success does not
      // short-circuit the evaluation of later sub-entries.
      recorded = EvaluateEntryWithoutText(snapshot, i) || recorded;
    }
  }
  return recorded;
}

bool CountryProcessor::EvaluateEntriesOfSecondaryId(ProcessorSnapshot& snapshot, std::uint32_t id) {
  bool recorded = false;
  const std::uint64_t count = std::min<std::uint64_t>(m_referenceRecord.idCount, m_secondaryIds.Count());
  for (std::uint64_t i = 0; i < count; ++i) {
    if (IdValue(m_secondaryIds[i]) == id) recorded = EvaluateEntryWithoutText(snapshot, i) || recorded;
  }
  return recorded;
}

// Rebuilds the set from the current word hits. Postal-code hits form the first family, tested
// against primary ids; first- and second-word hits form the other two. Hits without ids are left
// out, so an empty family means that nothing was found for it.
void CountryProcessor::FillReferenceCandidateSet() {
  ReferenceCandidateSet& set = m_referenceCandidateSet;
  set.Reset();
  const auto idsOf = [](const WordHit& hit) {
    std::vector<std::uint32_t> ids;
    ids.reserve(hit.ids.Count());
    for (std::uint64_t i = 0; i < hit.ids.Count(); ++i) ids.push_back(hit.Id(i));
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  // Takes the ids collected for a hit, a list separate from its ids above. The caller checks that
  // it is not empty.
  const auto sortedOf = [](const WordHit& hit) {
    std::vector<std::uint32_t> ids(hit.collected.Items(), hit.collected.Items() + hit.collected.Count());
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  const WordHitList& postal = m_candidateSets.PostalCodeHits();
  for (std::uint64_t h = 0; h < postal.Count(); ++h) {
    if (postal[h].ids.Count() == 0) continue;
    set.firstFamily.push_back({0, idsOf(postal[h]), {}});
  }
  const WordHitList& first = m_candidateSets.FirstWordHits();
  for (std::uint64_t h = 0; h < first.Count(); ++h) {
    if (first[h].ids.Count() != 0) set.secondFamily.push_back(idsOf(first[h]));
  }
  const WordHitList& second = m_candidateSets.SecondWordHits();
  for (std::uint64_t h = 0; h < second.Count(); ++h) {
    if (second[h].ids.Count() != 0) set.thirdFamily.push_back(idsOf(second[h]));
  }
  // The order matters: EvaluateEntriesWithoutText looks at the first sorted list, which comes from
  // a postal-code hit whenever one has collected ids.
  for (const WordHitList* list : {&postal, &first, &second}) {
    for (std::uint64_t h = 0; h < list->Count(); ++h) {
      if ((*list)[h].collected.Count() != 0) set.sortedLists.push_back(sortedOf((*list)[h]));
    }
  }
}

bool CountryProcessor::IsCandidateSetEmpty() const { return m_referenceCandidateSet.IsEmpty(); }

// The primary id is looked for in the first family; the secondary id is tested against the set,
// with sorted passed on to that test.
bool CountryProcessor::CandidateSetHolds(std::uint32_t primary, std::uint32_t secondary,
                                         bool sorted) const {
  return m_referenceCandidateSet.ContainsInFirstFamily(primary) ||
         m_referenceCandidateSet.Contains(secondary, sorted);
}

bool CountryProcessor::CandidateSetHoldsPair(std::uint32_t primary, std::uint32_t secondary) const {
  return m_referenceCandidateSet.ContainsPair(primary, secondary);
}

// Pass 2 leaves out a sub-entry the candidate set does not hold, when the
// set narrows by its second family and the reference does not come from
// the input.
bool CountryProcessor::IsOutsideCandidateSet(std::uint32_t primary, std::uint32_t secondary) const {
  const ReferenceCandidateSet& set = m_referenceCandidateSet;
  if (set.IsEmpty() || set.secondFamily.empty() || m_bReferenceFromInput != 0) return false;
  const bool preset = m_ui32PresetSecondaryId != kNoId && m_eCountry != Country::kAUS &&
                      m_eCountry != Country::kCAN;
  // Without a first family the set narrows only if a secondary id was preset, and for Australia
  // and Canada a preset does not count.
  if (set.firstFamily.empty() && !preset) return false;
  return !set.ContainsInFirstFamily(primary) && !set.Contains(secondary, false);
}

// The fallback pass keeps to the set's sub-entries when its first family
// names any.
bool CountryProcessor::FallbackTakesEntry(std::uint32_t primary, std::uint32_t secondary) const {
  const ReferenceCandidateSet& set = m_referenceCandidateSet;
  if (set.IsEmpty() || set.firstFamily.empty()) return true;
  return set.ContainsInFirstFamily(primary) || set.Contains(secondary, false);
}

// Walks the ids and evaluates the sub-entries the set admits. In pair mode both ids have to fit
// together or the delivery service be a rule match; otherwise one fitting id is enough, and an
// empty set admits all.
bool CountryProcessor::EvaluateEntriesByCandidateSet(bool pairMode, bool sorted,
                                                     ProcessorSnapshot& snapshot) {
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  const ElementMatch* delivery = m_matchState.MatchAt(0, kTermDeliveryService);
  const bool deliveryText = delivery != nullptr && !delivery->m_usText.IsEmpty();
  // A delivery service without a street keeps to the combinations that
  // place a delivery-service term at the building position.
  bool deliveryOnly = false;
  // Needs at least two combinations, one of them with candidates and row 1 in slot 2. If none is
  // found the restriction stays off, so a lone combination is not lost.
  if (deliveryText && street != nullptr && street->m_usText.IsEmpty() && m_termCoverage.Count() >= 2) {
    for (std::uint64_t j = 0; j < m_termCoverage.Count() && !deliveryOnly; ++j) {
      deliveryOnly = m_termCoverage[j].m_bsCandidates.Any() && m_termCoverage[j].m_ai64Rows[2] == 1;
    }
  }
  // A delivery service read as a rule match is taken by id pair at once.
  const bool deliveryRule = deliveryText && delivery->m_i32Quality == 3;
  const std::uint64_t count = std::min<std::uint64_t>(
      m_referenceRecord.idCount, std::min(m_primaryIds.Count(), m_secondaryIds.Count()));
  bool recorded = false;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint32_t primary = IdValue(m_primaryIds[i]);
    const std::uint32_t secondary = IdValue(m_secondaryIds[i]);
    const bool idTest = IsCandidateSetEmpty() || CandidateSetHolds(primary, secondary, sorted);
    bool take = idTest;
    if (pairMode) take = deliveryRule || CandidateSetHoldsPair(primary, secondary);
    if (!take) continue;
    for (std::uint64_t j = 0; j < m_termCoverage.Count(); ++j) {
      if (!IsCombinationUsable(j)) continue;
      if (deliveryOnly && m_termCoverage[j].m_ai64Rows[2] != 1) continue;
      EvaluateCombinationWithoutText(snapshot, i, j);
      recorded = true;
      const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
      // Normally one usable combination per sub-entry is enough. The next is tried only when a
      // flag asks for it and both postal code and locality have quality 13.
      const bool goOn = (m_bStopMatching != 0 || (m_bAllCombinations != 0 && m_eCountry != Country::kCHN)) &&
                        m_matchState.m_emPostalCode.m_i32Quality == 13 && locality != nullptr &&
                        locality->m_i32Quality == 13;
      if (!goOn) break;
    }
  }
  return recorded;
}

// Tries routes from narrow to wide: target ids, the preset or Japanese group, listed Japanese ids,
// id pairs of the candidate set, and last the single ids. Apart from the target route and the last
// walk, a route that records nothing hands over to the next one.
bool CountryProcessor::EvaluateEntriesWithoutText(ProcessorSnapshot& snapshot) {
  m_referenceParts.Clear();
  const auto count = static_cast<std::uint64_t>(m_referenceRecord.idCount);
  bool japaneseRules = false;
  if ((m_ui32TermSummary & 0x640) == 0) {
    if (m_ui32TargetPrimaryId != 0xFFFFFFFFu || m_highQualityIds.Count() != 0) {
      // Final even when nothing was recorded: with target ids the record is not searched more
      // widely.
      return EvaluateTargetEntriesWithoutText(snapshot);
    }
    japaneseRules = m_ui32TermSummary == 0x20;
  }
  if (!japaneseRules && (m_matchState.m_i32OutcomeFlags & 0x2107) == 0 &&
      m_inputTermRows[kTermDeliveryService].IsEmpty() && AcceptsReferenceRecord()) {
    return false;
  }
  const bool japan = m_eCountry == Country::kJPN;
  const std::uint64_t rows = m_matchState.m_rows.Count();
  auto streetQuality = [this](std::uint64_t r) {
    const ElementMatch* m = m_matchState.MatchAt(r, kTermStreet);
    return m != nullptr ? m->m_i32Quality : 0;
  };
  auto deliveryKind = [this](std::uint64_t r) {
    const ElementMatch* m = m_matchState.MatchAt(r, kTermDeliveryService);
    return m != nullptr ? m->m_i32Kind : 0;
  };
  // The Japanese group of the current reference.
  const std::uint32_t group = m_ui32JapaneseGroupId;
  // A group equal to the preset id is tried for any country; a different group needs Japan, a mode
  // other than fast completion, and two leading street rows that are not both of quality 13.
  if (group != kNoId && group == m_ui32PresetSecondaryId) {
    if (EvaluateEntriesOfSecondaryId(snapshot, group)) return true;
  } else if (group != kNoId && japan && m_eProcessMode != kProcessFastCompletion &&
             !(rows >= 2 && streetQuality(0) == 13 && streetQuality(1) == 13)) {
    const CandidateRecord* candidate = GetCandidate(m_matchState.m_stCurrentCandidate);
    if (m_usJapaneseReferenceText.FirstCodePoint() == 0x00A7 && count > 50 && candidate != nullptr &&
        candidate->GetLocalityCount() > 1 && EvaluateEntriesOfSecondaryId(snapshot, group)) {
      // The group's sub-entries are already evaluated here. If the first kept state has a third
      // row whose locality quality is 7, the wider routes are tried as well.
      const bool fewRows = m_matchStates.Count() == 0 || m_matchStates[0].m_rows.Count() < 3;
      if (fewRows || m_matchStates[0].m_rows[2].m_aMatches[kTermLocality].m_i32Quality != 7) return true;
    }
  }
  if (japan) {
    bool recorded = false;
    const std::uint64_t ids = m_japaneseIds.Count();
    // A list of more than 100 ids is passed over, and the routes below decide.
    if (ids >= 1 && ids <= 100) {
      for (std::uint64_t k = 0; k < ids; ++k) {
        recorded = EvaluateEntriesOfSecondaryId(snapshot, m_japaneseIds.Items()[k]) || recorded;
      }
    }
    if (recorded) return true;
    // Without first-family groups the set's sorted lists name the entries.
    if (m_referenceCandidateSet.firstFamily.empty()) {
      const std::uint64_t n = std::min<std::uint64_t>(count, m_secondaryIds.Count());
      for (std::uint64_t i = 0; i < n; ++i) {
        if (m_referenceCandidateSet.Contains(IdValue(m_secondaryIds[i]), true)) {
          recorded = EvaluateEntryWithoutText(snapshot, i) || recorded;
        }
      }
      if (recorded) return true;
    }
  }
  auto score = [this](std::int64_t group) {
    const ElementMatch* m = m_matchState.MatchAt(0, group);
    return m != nullptr ? m->m_i32Score : 0;
  };
  const ReferenceCandidateSet& set = m_referenceCandidateSet;
  bool pairIndexes = !set.pairIndexA.empty() || !set.pairIndexB.empty();
  for (const ReferenceCandidateGroup& g : set.firstFamily) pairIndexes = pairIndexes || !g.pairIndex.empty();
  // Cleared before the set is walked, so that its first sub-entry is not compared with results of
  // the group routes above.
  m_matchSummary.Clear();
  // Pairs are tried for records of more than 100 sub-entries, or for shorter ones while street,
  // building and organization all score below 880000. With 100 sub-entries and a street at 880000
  // this step is skipped.
  if (!IsCandidateSetEmpty() && pairIndexes &&
      (count > 100 || (score(kTermStreet) < 880000 && score(kTermBuilding) < 880000 &&
                       score(kTermOrganization) < 880000)) &&
      EvaluateEntriesByCandidateSet(true, false, snapshot)) {
    return true;
  }
  if (count > 100 && !(japan && rows >= 2 && streetQuality(1) == 13 && deliveryKind(0) != 3)) {
    // A long record is walked without its text only through the ids of the
    // set's first sorted list; with first-family groups as well, only for
    // a Japanese street of the first candidate match.
    const bool sortedIds = !set.sortedLists.empty() && !set.sortedLists[0].empty();
    if (!sortedIds) return false;
    if (!set.firstFamily.empty() &&
        !(japan && rows >= 3 && streetQuality(0) == 13 && deliveryKind(1) != 3)) {
      return false;
    }
    return EvaluateEntriesByCandidateSet(false, true, snapshot);
  }
  // Short records, and the Japanese case exempted above, are walked by single ids without the
  // sorted lists. With an empty set every sub-entry is admitted.
  return EvaluateEntriesByCandidateSet(false, false, snapshot);
}

}  // namespace QV

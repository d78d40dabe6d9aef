// The localities and provinces a reference entry names, matched against the
// input and kept in the locality and province matches of each level.

#include "processors/base/CountryProcessor.h"
#include "processors/matching/ElementScoreTables.h"
#include "processors/search/LookupTextLists.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kMatchingAlternativesNone = 0;

// The reference-value flag and origin code of an area match, by the code.
void MarkLocalityOrigin(ElementMatch& match, std::int64_t level, std::uint32_t type,
                        std::uint16_t options, bool ireland) {
  std::uint8_t flag;
  std::int32_t origin;
  // The first level gets flag 1 and origin 4. The exception is type 0 in Ireland, which gets 0 for
  // both.
  if (level == 0) {
    flag = ireland && type == u'0' ? 0 : 1;
    origin = flag != 0 ? 4 : 0;
  } else if (type == u'0' || (type == u'3' && (options & 0x1) == 0)) {
    // Below the first level type 3 depends on option bit 0x1. At level 1 with the bit clear it
    // gives flag 0 and origin 1, or origin 0 in Ireland; with the bit set it gives flag 1 and
    // origin 2.
    flag = 0;
    origin = ireland ? 0 : 1;
  } else {
    flag = 1;
    origin = 2;
  }
  match.m_bReferenceValue = flag;
  match.m_i32OriginCode = origin;
}

// Works like the locality rule, but tests option bit 0x2 and also needs the province switch. With
// the switch off a type 1 code gets flag 0, with origin 2 on the first level and 1 below it, or 0
// for Ireland on each level.
void MarkProvinceOrigin(ElementMatch& match, std::int64_t level, std::uint32_t type,
                        std::uint16_t options, bool switchOn, bool ireland) {
  if (type == u'0' || !switchOn || (type == u'3' && (options & 0x2) == 0)) {
    match.m_bReferenceValue = 0;
    match.m_i32OriginCode = ireland ? 0 : (level == 0 ? 2 : 1);
  } else {
    match.m_bReferenceValue = 1;
    match.m_i32OriginCode = 2;
  }
}

// An entry "_#NAME" of the extended archive: "_NAME", archive code 15.
void TakeArchiveMark(UniString& entry, ElementMatch& match, bool archiveOn) {
  if (!archiveOn || !entry.StartsWithAscii("_#")) return;
  // "_#NAME" has six characters: the right four are kept, and the single "_" is put back in front.
  entry.KeepRight(static_cast<std::int32_t>(entry.GetCharLength()) - 2);
  entry.PrependAsciiN("_", 1);
  match.m_i32ArchiveCode = 15;
}

// The fourth character of the code as a number, so "7" gives 7. There is no digit check here, and
// a letter gives a value above 9. Callers have already checked the code length, so the position
// exists.
std::int64_t CodeValue(const UniString& code) {
  const std::uint32_t c = CodeChar(code, 3);
  return static_cast<std::int64_t>(c) - u'0';
}

}  // namespace

// Matches the area names of one reference entry in two passes and then classifies the results. The
// first pass goes through each code and reuses terms whose text has not changed. The second, left
// out when firstPassOnly is set, retries prepared terms that are still weak. Returns false for id
// 0, for text that is missing or cannot be split, and for a code that is too short.
bool CountryProcessor::MatchSearchTerms(std::uint32_t lookupId, bool firstPassOnly) {
  const auto id = static_cast<std::int32_t>(lookupId);
  if (!m_usLocalityLookupText.IsEmpty()) {
    const ElementMatch* first = m_matchState.MatchAt(0, kTermLocality);
    const ElementMatch* second = m_matchState.MatchAt(1, kTermLocality);
    // If the lookup text is still held and one of the first two locality matches carries this id,
    // the existing matches stand and nothing is computed again.
    if ((first != nullptr && first->m_i32Index == id) ||
        (second != nullptr && second->m_i32Index == id)) {
      return true;
    }
  }
  // Comes before the id is checked, so a call that then fails has already dropped the earlier area
  // matches.
  ResetAreaMatches();
  if (lookupId == 0 || !ReadLocalityText(lookupId, m_usLocalityLookupText) ||
      m_usLocalityLookupText.IsEmpty()) {
    // With the text empty, the shortcut at the top cannot apply to the next call.
    EmptyText(m_usLocalityLookupText);
    return false;
  }
  m_ui32SearchEffort += 4;
  StringList entries(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(m_usLocalityLookupText, entries, codes)) {
    SetStatus(kProcessorLimitReached);
    return false;
  }
  const bool ireland = m_eCountry == Country::kIRL;
  // Picks the row of the score tables: 1 for fast completion, 0 for the other modes.
  const std::int32_t tableRow = m_eProcessMode == kProcessFastCompletion ? 1 : 0;
  bool alternativesDecided = false;
  if (entries.GetCount() != 0) {
    if (m_bRematching == 0) {
      // An area the input names counts as given from the first reference
      // record on: a typed province the record contradicts is then a
      // correction, not a value filled in where none was typed.
      for (const std::int64_t kind : {std::int64_t{kTermLocality}, std::int64_t{kTermProvince}}) {
        InputTermRow& areas = m_inputTermRows[kind];
        for (std::uint64_t i = 0; i < areas.Count(); ++i) {
          const std::int64_t slot = ElementSlot(areas[i]);
          // Slots count from 1 and match rows from 0, so slot 2 marks row 1. Slots outside 1 to 3
          // are left out.
          if (slot < 1 || slot > 3) continue;
          ElementMatch& match = EnsureMatchRows(slot - 1)->m_aMatches[kind];
          if (match.m_i32Kind == 0) match.m_i32Kind = 1;
        }
      }
    }
    // Starts on for each entry. A first-level locality code with "0" in its fifth position turns
    // it off, which affects only the province codes that come after it in the list.
    m_bProvinceReferenceSwitch = 1;
    std::int64_t lastLevel = 0;
    StringList::Node* entry = entries.GetHead();
    for (StringList::Node* codeNode = codes.GetHead(); codeNode != nullptr && entry != nullptr;
         codeNode = codeNode->next, entry = entry->next) {
      // Changes the word in the list itself, so the alternative matching further down gets the
      // upper-case text too.
      ToUpperIfLower(entry->text);
      const UniString& code = codeNode->text;
      const std::uint32_t letter = CodeChar(code, 0);
      const std::uint32_t digit = CodeChar(code, 1);
      // Locality codes are read up to their sixth character and province codes up to their fifth.
      // A shorter one ends the whole call with an error instead of being skipped.
      if ((letter == u'L' && code.GetCharLength() < 6) ||
          (letter == u'P' && code.GetCharLength() < 5)) {
        SetStatus(kProcessorLimitReached);
        m_bErrorByte = 1;
        return false;
      }
      if ((letter != u'L' && letter != u'P') || digit < u'1' || digit > u'6') continue;
      // Digits 1 to 6 become levels 0 to 5.
      const std::int64_t n = digit - u'1';
      lastLevel = n;
      CandidateMatch& row = *EnsureMatchRows(n);
      if (letter == u'L') {
        m_matchState.m_i32OutcomeFlags |= n == 0 ? 0x40 : (n == 1 ? 0x200 : 0x400);
        if (n == 0 && CodeChar(code, 4) == u'0') {
          m_bProvinceReferenceSwitch = 0;
          row.m_aMatches[kTermProvince].m_bReferenceValue = 0;
        }
        ElementMatch& match = row.m_aMatches[kTermLocality];
        MarkLocalityOrigin(match, n, CodeChar(code, 5), m_ui16SecondSettingFlags, ireland);
        TakeArchiveMark(entry->text, match, m_candidateSets.m_bExtendedArchive != 0);
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermLocality, n)];
        // A term that already holds this text keeps its earlier result, so the words are matched
        // again only when the name changes from one record to the next.
        bool prepare = !SameUnits(FullText(term), entry->text);
        const ElementMatch* first = m_matchState.MatchAt(0, kTermLocality);
        // The exception to that reuse: in fast completion with the switch on, the same text is
        // matched again if the input has locality words but the first-level match still has kind
        // 0. Setting the kind to 1 keeps this from repeating while that kind stays.
        if (!prepare && m_bCompletionSwitch != 0 && m_eProcessMode == kProcessFastCompletion &&
            first != nullptr && first->m_i32Kind == 0 &&
            m_inputTermRows[kTermLocality].Count() != 0) {
          EmptyText(FullText(term));
          m_matchState.MatchAt(0, kTermLocality)->m_i32Kind = 1;
          prepare = true;
        }
        if (prepare) {
          PrepareSearchTermWords(term, entry->text);
          MatchTermWords(term, kTermLocality, GetScoreLimit(kTermLocality, n), true);
          if (n == 0 && m_inputTermRows[8].Count() != 0 && !FirstKeyVariant(term).IsEmpty()) {
            PenalizeQualifierMismatch(term);
          }
          if (term.m_usKeyText.IsEmpty()) term.m_usKeyText.Assign(entry->text);
          // The second pass skips terms without this mark.
          term.m_bPrepared = 1;
        } else if (n == 0) {
          m_usSecondLocalityKey.AssignOrClear(SecondKeyVariant(term));
        }
        // Set for a reused term as well, because the same name can come with another code.
        term.m_i64MatchValue = CodeValue(code);
        FillElementMatch(EnsureMatchRows(n)->m_aMatches[kTermLocality], term, id);
        if (n == 0) m_usFirstLocalityKey.AssignOrClear(FirstKeyVariant(term));
      } else {
        m_matchState.m_i32OutcomeFlags |= 0x80;
        ElementMatch& match = row.m_aMatches[kTermProvince];
        MarkProvinceOrigin(match, n, CodeChar(code, 4), m_ui16SecondSettingFlags,
                           m_bProvinceReferenceSwitch != 0, ireland);
        TakeArchiveMark(entry->text, match, m_candidateSets.m_bExtendedArchive != 0);
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermProvince, n)];
        // Matching is skipped if the term already holds this text or if PresetProvinceTerm has
        // dealt with it.
        if (!SameUnits(FullText(term), entry->text) && !PresetProvinceTerm(term, entry->text)) {
          SetTermFromReferenceValue(term, entry->text);
          MatchTermAgainstRow(term, kTermProvince, n, true);
          // In Italy a first-level province with the same name as the first-level locality gets
          // origin 0. The locality term must exist by then, so its code has to come earlier in the
          // list.
          if (m_eCountry == Country::kITA && n == 0) {
            const std::int64_t t = FindSearchTerm(kTermLocality, 0);
            if (t >= 0 && (SameUnits(NormalizedText(m_searchTerms[t]), NormalizedText(term)) ||
                           SameUnits(NormalizedText(m_searchTerms[t]), TermText(term)))) {
              EnsureMatchRows(n)->m_aMatches[kTermProvince].m_i32OriginCode = 0;
            }
          }
          if (m_eCountry == Country::kAUT) term.m_bPrepared = 1;
        }
        term.m_i64MatchValue = CodeValue(code);
        FillElementMatch(EnsureMatchRows(n)->m_aMatches[kTermProvince], term, id);
      }
    }

    ElementMatch* first = m_matchState.MatchAt(0, kTermLocality);
    // With an exact first-level locality, the candidates in its bit set are searched for one with
    // processor flag 0x4, and finding one is noted in the trail.
    if (first != nullptr && first->m_i32Score == kExactScore) {
      const std::uint64_t count = CandidateCount();
      for (std::uint64_t c = 0; c < count; ++c) {
        if (!TestBit(first->m_bsCandidates, c)) continue;
        const CandidateRecord* candidate = GetCandidate(c);
        if (candidate != nullptr && (candidate->m_ui32ProcessorFlags & 0x4) != 0) {
          first->m_abTrail[1] = 1;
        }
      }
    }
    if (m_pProcessParameters != nullptr &&
        m_pProcessParameters->MatchingAlternatives != kMatchingAlternativesNone) {
      // When this returns true, the second pass no longer rematches first-level localities, and
      // outside India and Brazil no deeper ones either. It only chooses input words for them, and
      // it keeps an alternative's match that scores at least as well.
      alternativesDecided =
          MatchAlternativeEntries(entries, codes, lookupId, 0, lastLevel, false);
    }

    if (!firstPassOnly) {
      entry = entries.GetHead();
      for (StringList::Node* codeNode = codes.GetHead(); codeNode != nullptr && entry != nullptr;
           codeNode = codeNode->next, entry = entry->next) {
        const UniString& code = codeNode->text;
        const std::uint32_t letter = CodeChar(code, 0);
        const std::uint32_t digit = CodeChar(code, 1);
        if ((letter != u'L' && letter != u'P') || digit < u'1' || digit > u'6') continue;
        const std::int64_t n = digit - u'1';
        const std::int64_t found = FindSearchTerm(letter == u'L' ? kTermLocality : kTermProvince, n);
        if (found < 0) continue;
        SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(found)];
        if (term.m_bPrepared == 0) continue;
        if (letter == u'L') {
          if (term.m_i32Score > 999899) continue;
          // Below the first level India and Brazil look for an input word among the localities,
          // then twice among the building words with different flags. Each step runs only while
          // the term is still unlinked, and the rematch also needs a score of at most 799999.
          if ((m_eCountry == Country::kIND || m_eCountry == Country::kBRA) && n > 0) {
            ChooseInputTermForSearchTerm(term, kTermLocality, false, false);
            if (!term.IsLinked()) ChooseInputTermForSearchTerm(term, kTermBuilding, true, true);
            if (!term.IsLinked()) ChooseInputTermForSearchTerm(term, kTermBuilding, false, true);
            if (!term.IsLinked() && term.m_i32Score <= 799999) RematchTermWithLimit(term);
            if (n == 2) MatchJoinedLocalityLevels(id);
          } else {
            // A term with 820000 that is linked at its own level only has its input word chosen.
            // With 780000, or linked elsewhere, it is rematched, unless the alternatives have
            // decided.
            if (alternativesDecided || (term.m_i32Score >= 800000 && IsLinkedAtOwnLevel(term))) {
              ChooseInputTermForSearchTerm(term, kTermLocality, false, false);
            } else {
              RematchTermWithLimit(term);
            }
            // The joined match uses the terms of levels 1 and 2, so it waits until level 2 is
            // reached.
            if (n == 2) MatchJoinedLocalityLevels(id);
            if (n == 0 && m_inputTermRows[8].Count() != 0 && !FirstKeyVariant(term).IsEmpty()) {
              PenalizeQualifierMismatch(term);
            }
          }
          ElementMatch& match = EnsureMatchRows(n)->m_aMatches[kTermLocality];
          if (!(alternativesDecided && match.m_i32Score >= term.m_i32Score)) {
            FillElementMatch(match, term, id);
          }
        } else {
          if (term.m_i32Score > 999949) continue;
          // Canada keeps its first-pass result. Elsewhere the search widens step by step and the
          // score is read again each time: a province left at 830000 also tries the locality
          // words, but not the last, looser attempt, which needs 799999 or less.
          if (m_eCountry != Country::kCAN) {
            MatchTermAgainstRow(term, kTermProvince, n, true);
            if (term.m_i32Score <= 859999) MatchTermAgainstRow(term, kTermLocality, n, true);
            if (term.m_i32Score <= 799999) MatchTermAgainstRow(term, kTermLocality, n, false);
          }
          FillElementMatch(EnsureMatchRows(n)->m_aMatches[kTermProvince], term, id);
        }
      }
    }
  }

  ElementMatch* first = m_matchState.MatchAt(0, kTermLocality);
  // Without any setting flags, and outside fast completion, a first-level locality up to 859999
  // counts as no match, while 860000 stays. This has to precede ClassifyScore below so that the
  // class is based on the lowered score.
  if (first != nullptr && m_ui16SettingFlags == 0 && first->m_i32Score <= 859999 &&
      m_eProcessMode != kProcessFastCompletion) {
    first->m_i32Score = 0;
  }
  for (const std::int64_t kind : {kTermLocality, kTermProvince}) {
    for (std::uint64_t r = 0; r < m_matchState.m_rows.Count(); ++r) {
      ElementMatch& match = m_matchState.m_rows[r].m_aMatches[kind];
      bool weak = true;
      if (kind == kTermLocality) {
        // Locality rows classified with the argument false: the second row in France or with
        // option 0x2000000, the third with 0x4000000, and the fourth onwards with 0x8000000.
        if ((m_eCountry == Country::kFRA && r == 1) ||
            ((m_ui32CountryOptions & 0x2000000) != 0 && r == 1) ||
            ((m_ui32CountryOptions & 0x4000000) != 0 && r == 2) ||
            ((m_ui32CountryOptions & 0x8000000) != 0 && r >= 3)) {
          weak = false;
        }
      }
      match.ClassifyScore(weak);
      if (m_eCountry == Country::kTWN && kind == kTermLocality && r > 0 &&
          match.m_i32Quality == 8 && match.m_i32Kind == 0) {
        // Replaces only the score; the quality stays as classified just before.
        match.m_i32Score = ElementScoreThresholds[tableRow][9];
      }
      if (m_eCountry == Country::kIND && r > 0 && match.m_i32Quality == 8 &&
          match.m_i64InputTermRow == -1) {
        match.m_i32OriginCode = 0;
      }
    }
  }
  first = m_matchState.MatchAt(0, kTermLocality);
  if (IsLocalityMatchConclusive() && first != nullptr) {
    // An id already in the filter list is not added twice.
    if (!m_candidateSets.IsFilterId(lookupId)) m_candidateSets.FilterIds().Append(&lookupId);
    const ElementMatch* province = m_matchState.MatchAt(0, kTermProvince);
    // The best locality is taken over only if the first-level province has kind 0 and quality 0,
    // or a quality above 7.
    if (province != nullptr &&
        ((province->m_i32Kind == 0 && province->m_i32Quality == 0) ||
         province->m_i32Quality > 7)) {
      m_bestLocalityMatch.Assign(*first);
    }
  }
  if (first != nullptr) {
    if (first->m_i32Quality == 13) m_pGroupStore->m_i32PreferredGroup = m_i32CurrentReferenceId;
    const std::int32_t k = first->m_i32Kind;
    // A running maximum that this method only raises. Kind 4 counts only from 800001: with 800000
    // the old value stays.
    if (k > m_i32HighestLocalityKind && (k != 4 || first->m_i32Score >= 800001)) {
      m_i32HighestLocalityKind = k;
    }
    const ElementMatch* province = m_matchState.MatchAt(0, kTermProvince);
    if (k > 3 && province != nullptr && province->m_i32Kind > m_i32HighestProvinceKind) {
      m_i32HighestProvinceKind = province->m_i32Kind;
    }
    const std::int32_t v = ElementScoreLimits[tableRow][kTermLocality];
    // One of the first three locality levels above the limit is enough to bring the second list's
    // weight down to 5. A weight of 5 or less is not touched.
    bool above = v < first->m_i32Score;
    for (std::uint64_t r = 1; r < 3 && r < m_matchState.m_rows.Count(); ++r) {
      above = above || v < m_matchState.m_rows[r].m_aMatches[kTermLocality].m_i32Score;
    }
    if (m_pGroupStore->m_ui64SecondListWeight > 5 && above) m_pGroupStore->m_ui64SecondListWeight = 5;
  }
  // The country's step once the area terms are matched and the best and
  // highest matches noted, before the match origins are settled.
  OnSearchTermsMatched();
  SettleAreaMatchOrigins();
  return true;
}

}  // namespace QV

// Alternative names of the localities and provinces of a reference entry
// (synonyms, archived names, other languages), and the re-matching of one
// area level against the kept lookup text.

#include <vector>

#include "processors/base/CountryProcessor.h"
#include "processors/search/LookupTextLists.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Tries the alternative names of a reference entry's localities and provinces against the input's
// terms and writes better hits into the match rows. Entries and codes are parallel lists: a main
// code such as L1 or P2 is followed by a run of codes starting with A that hold its alternatives.
// MatchAlternativeEntries walks the main codes and then their runs, while RematchAreaTerm splits
// the kept lookup text, scores one level anew and calls it in targeted mode for that level alone.
// Both share the search-term list and the mark kept in the level 0 locality row, which is cleared
// at the end of a walk.
enum MatchingAlternativesCode : std::int32_t { kAltNone = 0, kAltAll = 1, kAltArchives = 2,
                                               kAltSynonyms = 3 };
constexpr std::int32_t kPreserveInput = 3;

// Whether an alternative of `type` is taken under MatchingAlternatives.
bool AlternativeAllowed(std::uint32_t type, std::int32_t setting) {
  // Type 1 passes under "all" or "synonyms", type 2 under "all" or "archives", and other types
  // under "all" alone, so kAltNone lets nothing through. Language alternatives of type 3 are
  // handled by the caller before this test is reached.
  if (type == u'1') return setting == kAltAll || setting == kAltSynonyms;
  if (type == u'2') return setting == kAltAll || setting == kAltArchives;
  return setting == kAltAll;
}

// The main pair of a code: 5 (locality) or 6 (province) with its level
// index; 0 for any other code.
std::int64_t MainKind(const UniString& code, std::int64_t& level) {
  // L1 gives a locality with level 0 and P3 a province with level 2. For other codes, the A codes
  // included, `level` is left as it was, so callers set it beforehand.
  const std::uint32_t letter = CodeChar(code, 0);
  const std::uint32_t digit = CodeChar(code, 1);
  if ((letter != u'L' && letter != u'P') || digit < u'1' || digit > u'6') return 0;
  level = digit - u'1';
  return letter == u'L' ? kTermLocality : kTermProvince;
}

// The fourth character of an alternative's code as a number: '4' gives 4. There is no range check,
// so a character that is not a digit gives a value outside 0 to 9.
std::int64_t AlternativeCodeValue(const UniString& code) {
  return static_cast<std::int64_t>(CodeChar(code, 3)) - u'0';
}


}  // namespace

// With `targeted` set, only main codes of the given kind and level are handled, and most writes to
// the shared search terms are left out. The result is true in two cases: an Irish language
// alternative taken with at least 900000, or a first-level locality alternative filled in below
// the exact score while the street has quality 13. An exact hit of the second sort does not set
// it.
bool CountryProcessor::MatchAlternativeEntries(StringList& entries, StringList& codes,
                                               std::uint32_t lookupId, std::int64_t kind,
                                               std::int64_t levelIndex, bool targeted) {
  const auto id = static_cast<std::int32_t>(lookupId);
  std::vector<StringList::Node*> entryNodes;
  std::vector<StringList::Node*> codeNodes;
  for (StringList::Node* n = entries.GetHead(); n != nullptr; n = n->next) entryNodes.push_back(n);
  for (StringList::Node* n = codes.GetHead(); n != nullptr; n = n->next) codeNodes.push_back(n);
  // The lists are read by position, so the tail of the longer one has no partner and is ignored.
  const std::size_t pairs = entryNodes.size() < codeNodes.size() ? entryNodes.size()
                                                                  : codeNodes.size();
  SearchTerm local(m_pAllocator, m_eCountry, kind, levelIndex);
  // Without process parameters synonyms and archived names are off, but language alternatives are
  // still tried.
  const std::int32_t setting =
      m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingAlternatives : kAltNone;
  const bool preserveInput =
      m_pResultParameters != nullptr && m_pResultParameters->PreferredLanguage == kPreserveInput;
  bool sameName = false;
  const ElementMatch* firstProvince = m_matchState.MatchAt(0, kTermProvince);
  if (firstProvince != nullptr && !firstProvince->m_usText.IsEmpty()) {
    const std::uint64_t l = FindOrAddSearchTerm(kTermLocality, 0);
    const std::uint64_t p = FindOrAddSearchTerm(kTermProvince, 0);
    // True when locality and province of the first level have the same full text. A locality
    // alternative may then also stand for the province, which the last block of the inner loop
    // checks.
    sameName = SameUnits(FullText(m_searchTerms[l]), FullText(m_searchTerms[p]));
  }
  // Fetches the row anew at each use. The mark sits in the level 0 locality match whatever level
  // is being worked on.
  auto certaintyMark = [&]() -> std::uint8_t& {
    return EnsureMatchRows(0)->m_aMatches[kTermLocality].m_abTrail[1];
  };
  bool result = false;
  for (std::size_t p = 0; p < pairs; ++p) {
    std::int64_t level = 0;
    const std::int64_t mainKind = MainKind(codeNodes[p]->text, level);
    // Alternatives have no main kind, so this loop steps over them; the inner loop of the main
    // code before them has handled them.
    if (mainKind == 0) continue;
    if (targeted && (mainKind != kind || level != levelIndex)) continue;
    ElementMatch& main = EnsureMatchRows(level)->m_aMatches[mainKind];
    const UniString& mainEntry = entryNodes[p]->text;
    // Alternatives of the first French locality are matched as second-level localities, so an
    // exact main name does not end the work for them.
    const bool frenchFirstLocality =
        m_eCountry == Country::kFRA && mainKind == kTermLocality && level == 0;
    std::size_t q = p + 1;
    // An exact main name without the mark needs no alternative. The run is then read only to note
    // the input's language, when the result is to preserve it.
    if (main.m_i32Score == kExactScore && certaintyMark() == 0 && !frenchFirstLocality) {
      if (!preserveInput) continue;
      // Which language the input used.
      for (; q < pairs && CodeChar(codeNodes[q]->text, 0) == u'A'; ++q) {
        if (CodeChar(codeNodes[q]->text, 2) != u'3') continue;
        PrepareSearchTermWords(local, entryNodes[q]->text);
        const InputTermRow& provinces = m_inputTermRows[kTermProvince];
        for (std::uint64_t i = 0; i < provinces.Count(); ++i) {
          const InputTerm& input = provinces[i];
          // Element slots count from 1 and levels from 0, so level 0 looks for slot 1.
          if (ElementSlot(input) != level + 1) continue;
          if (SameUnits(NormalizedKey(input), NormalizedKey(local)) ||
              SameUnits(FullText(input), local.m_usKeyText)) {
            main.m_i64Value = AlternativeCodeValue(codeNodes[q]->text);
            m_searchTerms[FindOrAddSearchTerm(mainKind, level)].m_i64MatchValue = main.m_i64Value;
            // Ends the search through the input terms only. Later alternatives are still compared,
            // and a later equal one overwrites the value.
            break;
          }
        }
      }
      continue;
    }
    local.SetKind(mainKind, level);
    // The run ends at the first code that does not start with A, or at the end of the pairs.
    for (; q < pairs && CodeChar(codeNodes[q]->text, 0) == u'A'; ++q) {
      const UniString& code = codeNodes[q]->text;
      const UniString& alternative = entryNodes[q]->text;
      const std::uint32_t type = CodeChar(code, 2);
      if (type == u'3') {
        const std::int32_t limit = GetScoreLimit(mainKind, level);
        PrepareSearchTermWords(local, alternative);
        MatchTermWords(local, mainKind, limit, true);
        // On equal scores the name found earlier stays. With the mark set, an exact language
        // alternative also replaces an equally exact main name.
        if (main.m_i32Score < local.m_i32Score ||
            (certaintyMark() != 0 && local.m_i32Score == kExactScore)) {
          local.m_i64MatchValue = AlternativeCodeValue(code);
          FillElementMatch(main, local, id);
          if (!targeted) {
            std::int64_t t = FindSearchTerm(mainKind, level);
            // A new term is appended at the end, so its index is the count minus one.
            if (t < 0) {
              AddSearchTerm(mainKind, level);
              t = static_cast<std::int64_t>(m_searchTerms.Count()) - 1;
            }
            SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(t)];
            term.m_i32Score = local.m_i32Score;
            term.m_pInputTerm = local.m_pInputTerm;
            term.m_i64InputTermRow = local.m_i64InputTermRow;
            term.m_i64InputTermColumn = local.m_i64InputTermColumn;
            term.m_mfMatch = local.m_mfMatch;
            term.m_i64MatchValue = local.m_i64MatchValue;
            term.m_bMatchFlag1 = local.m_bMatchFlag1;
          }
          if (m_eCountry == Country::kIRL && local.m_i32Score >= 900000) result = true;
        }
      } else if ((main.m_i32Score < 999999 || m_eCountry == Country::kCAN || frenchFirstLocality) &&
                 AlternativeAllowed(type, setting)) {
        PrepareSearchTermWords(local, alternative);
        std::uint8_t descriptorFlag = 0;
        // Records the hit under the main entry's text, not the alternative's. The flag is captured
        // by reference, so the value left by LinkEqualInputTerm below counts here: if set, the
        // score becomes 950000 with kind 4 and quality 7.
        auto recordEqual = [&](std::int64_t recordKind) {
          FillElementMatchFromCode(main, recordKind, code, mainEntry, id);
          if (descriptorFlag != 0) {
            main.m_i32Score = 950000;
            main.m_i32Kind = 4;
            main.m_i32Quality = 7;
          }
          if (recordKind == kTermLocality && level == 0) {
            // The alternative's own key form, as the input wrote it.
            SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermLocality, 0)];
            SecondKeyVariant(term).AssignOrClear(SecondKeyVariant(local));
            m_usSecondLocalityKey.AssignOrClear(SecondKeyVariant(local));
          }
          if (!targeted) {
            // Runs after the descriptor adjustment, so the shared term gets the lowered 950000 as
            // well.
            SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(recordKind, level)];
            term.m_i32Score = main.m_i32Score;
            term.m_i32PresetQuality = main.m_i32Quality;
          }
        };
        if (frenchFirstLocality) {
          // Matched as a level-2 locality.
          local.SetKind(kTermLocality, 1);
          MatchTermWords(local, kTermLocality, 900000, true);
          // The second pass runs only if the first stayed below 900000.
          if (local.m_i32Score < 900000) MatchTermWords(local, kTermLocality, 900000, false);
          const ElementMatch* second = m_matchState.MatchAt(1, kTermLocality);
          const std::int32_t s1 = second != nullptr ? second->m_i32Score : 0;
          // The score must beat the second level's both before and after the deduction for a
          // different first letter. With 900000 already there, 930000 passes here, drops to 880000
          // and is then rejected.
          if (local.m_i32Score > s1) {
            const InputTerm* matched = local.m_pInputTerm;
            if (matched != nullptr && !NormalizedText(local).IsEmpty() &&
                !NormalizedText(*matched).IsEmpty() &&
                NormalizedText(local).FirstCodePoint() != NormalizedText(*matched).FirstCodePoint()) {
              local.m_i32Score = local.m_i32Score > 50000 ? local.m_i32Score - 50000 : 0;
            }
            if (local.m_i32Score > s1) {
              // The hit goes into the second level's row; the first-level match in `main` is not
              // touched.
              FillElementMatch(EnsureMatchRows(1)->m_aMatches[kTermLocality], local, id);
            }
          }
        } else if (LinkEqualInputTerm(local, mainKind, level, descriptorFlag)) {
          recordEqual(mainKind);
        } else if (mainKind == kTermLocality && level == 0) {
          const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
          // Without an equal input term, a first-level locality gets a full word match only when
          // the street match has quality 13.
          if (street != nullptr && street->m_i32Quality == 13) {
            local.SetKind(kTermLocality, 0);
            MatchTermWords(local, kTermLocality, 900000, true);
            ElementMatch& first = EnsureMatchRows(0)->m_aMatches[kTermLocality];
            if (local.m_i32Score == kExactScore) {
              recordEqual(kTermLocality);
            } else if (local.m_i32Score >= 900000 && local.m_i32Score > first.m_i32Score) {
              FillElementMatch(first, local, id);
              result = true;
            }
          }
        }
      }
      if (sameName && mainKind == kTermLocality && level == 0) {
        SearchTerm& province = m_searchTerms[FindOrAddSearchTerm(kTermProvince, 0)];
        // Once the province term is exact, no further alternative is compared with it.
        if (province.m_i32Score < kExactScore) {
          const InputTermRow& provinces = m_inputTermRows[kTermProvince];
          for (std::uint64_t i = 0; i < provinces.Count(); ++i) {
            const InputTerm& input = provinces[i];
            if (ElementSlot(input) != 1) continue;
            bool equal = SameUnits(FullText(input), FullText(local)) ||
                         SameUnits(FullText(input), local.m_usKeyText) ||
                         SameUnits(NormalizedKey(input), NormalizedKey(local));
            // The looser comparison leaves descriptors out, so it is allowed only when the
            // alternative has none and the input's flag is clear. Otherwise two names differing
            // just in a descriptor would count as equal.
            if (!equal && input.m_abFlags[3] == 0 && PreDescriptor(local).IsEmpty() &&
                PostDescriptor(local).IsEmpty() &&
                (SameUnits(TermText(input), TermText(local)) ||
                 SameUnits(NormalizedText(input), NormalizedText(local)))) {
              equal = true;
            }
            // Last attempt, made only if one of the keys has a full stop: "ST.GALLEN" then equals
            // "ST GALLEN".
            if (!equal && (NormalizedKey(input).FindChar(u'.', 0) >= 0 ||
                           NormalizedKey(local).FindChar(u'.', 0) >= 0)) {
              equal = SameUnits(DotsAsBlanks(NormalizedKey(input)),
                                DotsAsBlanks(NormalizedKey(local))) ||
                      SameUnits(DotsAsBlanks(FullText(input)), DotsAsBlanks(FullText(local)));
            }
            if (!equal) continue;
            ElementMatch& match = EnsureMatchRows(0)->m_aMatches[kTermProvince];
            LinkElementMatchToInput(match, kTermProvince, static_cast<std::int64_t>(i));
            FillElementMatchFromCode(match, kTermProvince, code, mainEntry, id);
            // In targeted mode the province term keeps its old score, so the exact check above
            // does not stop the search for later alternatives.
            if (!targeted) {
              m_searchTerms[FindOrAddSearchTerm(kTermProvince, 0)].m_i32Score = match.m_i32Score;
            }
            break;
          }
        }
      }
    }
  }
  // Cleared even when no pair was handled, so that the mark cannot affect the next call.
  certaintyMark() = 0;
  return result;
}

// Drops the level's old score and input link, then matches its search term again for the main
// codes of the same kind and level in the kept lookup text. Kinds other than locality and
// province, or a level without rows, leave things unchanged.
void CountryProcessor::RematchAreaTerm(std::int64_t kind, std::int64_t levelIndex) {
  if ((kind != kTermLocality && kind != kTermProvince) || EnsureMatchRows(levelIndex) == nullptr) {
    return;
  }
  std::int64_t t = FindSearchTerm(kind, levelIndex);
  if (t < 0) {
    AddSearchTerm(kind, levelIndex);
    t = static_cast<std::int64_t>(m_searchTerms.Count()) - 1;
  }
  ElementMatch& match = EnsureMatchRows(levelIndex)->m_aMatches[kind];
  // Read before the match is refilled, because the fills and the alternatives below need the same
  // reference.
  const std::int32_t referenceId = match.m_i32Index;
  SearchTerm local(m_pAllocator, m_eCountry, kind, levelIndex);
  // Matching works on a copy, so the passes below do not change the shared term.
  local.AssignTexts(m_searchTerms[static_cast<std::uint64_t>(t)]);
  StringList entries(m_pAllocator);
  StringList codes(m_pAllocator);
  SplitLookupText(m_usLocalityLookupText, entries, codes);
  // Cleared first, so a level whose code is absent from the lookup text does not keep its old hit.
  match.m_i32Quality = 0;
  match.m_pInputTerm = nullptr;
  match.m_i64InputTermColumn = -1;
  match.m_i32Score = 0;
  const bool covered =
      HasCoveringInputTerm(kind, levelIndex, m_matchState.m_stCurrentCandidate, false);
  const bool canada = m_eCountry == Country::kCAN;
  // Emptying the variant sends the Canadian province branch below through presetting the term from
  // its full text.
  if (canada && local.m_i32Score == kExactScore && !VariantText(local).IsEmpty()) {
    EmptyText(VariantText(local));
  }
  for (StringList::Node* code = codes.GetHead(); code != nullptr; code = code->next) {
    std::int64_t level = 0;
    const std::int64_t codeKind = MainKind(code->text, level);
    if (codeKind != kind || level != levelIndex) continue;
    const std::int32_t limit = GetScoreLimit(kind, levelIndex);
    if (kind == kTermLocality) {
      MatchTermWords(local, kTermLocality, limit, true);
      // A locality below 860000 gets a second attempt before the qualifier penalty is applied.
      if (local.m_i32Score < 860000) RematchTermWithLimit(local);
      if (levelIndex == 0 && m_inputTermRows[8].Count() != 0 &&
          !FirstKeyVariant(local).IsEmpty()) {
        PenalizeQualifierMismatch(local);
      }
    } else {
      if (!canada || !VariantText(local).IsEmpty()) {
        MatchTermAgainstRow(local, kTermProvince, levelIndex, true);
      } else {
        // A copy, since the calls below receive the term itself together with this text.
        const UniString value(m_pAllocator, FullText(local));
        if (!PresetProvinceTerm(local, value)) SetTermFromReferenceValue(local, value);
        MatchTermAgainstRow(local, kTermProvince, levelIndex, true);
      }
      // Weaker passes run only while the score is low: the province row again up to 999949, then
      // the locality row up to 859999 and once more up to 799999. A province at 820000 thus
      // reaches the first locality pass, but at that score not the second.
      if (local.m_i32Score <= 999949) MatchTermAgainstRow(local, kTermProvince, levelIndex, false);
      if (local.m_i32Score <= 859999) MatchTermAgainstRow(local, kTermLocality, levelIndex, true);
      if (local.m_i32Score <= 799999) MatchTermAgainstRow(local, kTermLocality, levelIndex, false);
    }
    match.m_i32Kind = covered ? 1 : 0;
    FillElementMatch(match, local, referenceId);
    // A covered level has its quality derived from the score; an uncovered one gets the fixed
    // quality 8, however well it scored.
    if (covered) {
      if (kind == kTermLocality) match.m_i32Quality = 0;
      match.ClassifyScore(true);
    } else {
      match.m_i32Quality = 8;
    }
  }
  // A level with neither a covering input term nor a text of its own is reset. Otherwise its
  // alternatives may still improve the match, and the returned flag is not used.
  if (covered || !FullText(local).IsEmpty()) {
    if (m_pProcessParameters != nullptr && m_pProcessParameters->MatchingAlternatives != kAltNone) {
      MatchAlternativeEntries(entries, codes, static_cast<std::uint32_t>(referenceId), kind,
                              levelIndex, true);
    }
  } else {
    match.Reset(false);
  }
}

}  // namespace QV

// French dependent localities in results: a second locality is kept as a
// dependent locality, becomes a residue entry or goes, by its match, its
// input line and the reference's locality keys ("LOGNES" under "MARNE LA
// VALLEE" stays; "CEDEX" goes).

#include "processors/countries/fra/CountryProcessorFRA.h"

#include <algorithm>
#include <vector>

#include "processors/results/ResultSettingCodes.h"
#include "processors/search/ValueParts.h"

namespace QV {
namespace {

// Settles the localities of a French result at two points. WriteResultElements decides what
// becomes of the second locality and may then take the number off a ROUTE NATIONALE street.
// AssignReferenceAreaWords may first search for a better dependent locality, then walks the value
// and code pairs of the reference's codes text and usually ends by writing the matched names into
// the result. The result record and the MatchState are changed side by side, so an entry that is
// moved or removed needs its match regraded or reset too. Match row 0 belongs to locality level
// mask 1, row 1 to mask 2.
constexpr std::int32_t kAliasPreserve = ValueCode(NameValue(kAliasNamesList, "PRESERVE"));

// Gives the form that names are compared in. The literals it is compared with, such as "CEDEX",
// therefore have to be in upper case.
UniString Reduced(const UniString& text) {
  UniString t(text);
  t.KeepAlphanumerics(false, false);
  if ((t.GetClassFlags() & CC_LOWER) != 0) t.ToUpper();
  return t;
}

// The most ids of the postal code's group the dependent-locality search
// matches again.
constexpr std::uint64_t kMaxDependentLocalityIds = 500;

// Word index keys are looked up without blanks, so "SAINT DENIS" is asked for as "SAINTDENIS".
UniString WithoutBlanks(const UniString& text) {
  UniString t(text);
  t.RemoveCodePoint(u' ');
  return t;
}

// Sets kind and quality only; a caller that needs another status or resolution code sets it
// itself.
void SetMatch(ElementMatch& m, std::int32_t kind, std::int32_t quality) {
  m.m_i32Kind = kind;
  m.m_i32Quality = quality;
}

}  // namespace

// Tries its steps in a fixed order and the first that fits decides. Nothing is touched unless the
// result has localities at levels 1 and 2 and the current candidate has at least two. An index at
// or past the entry count means that no entry was found.
void CountryProcessorFRA::ReviseDependentLocality(CandidateRecord& result, MatchState& state) {
  const std::uint64_t a1 = result.FindLocalityEntryByLevel(1, false);
  std::uint64_t a2 = result.FindLocalityEntryByLevel(2, false);
  const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
  if (a1 >= result.GetLocalityCount() || a2 >= result.GetLocalityCount() || candidate == nullptr ||
      candidate->GetLocalityCount() < 2) {
    return;
  }
  // Row 1 has to exist before the two pointers are taken. They are used to the end of the method,
  // so append no row after this point.
  if (state.m_rows.Count() < 2) state.m_rows.AppendNew();
  ElementMatch* l = state.MatchAt(0, kTermLocality);
  ElementMatch* l2 = state.MatchAt(1, kTermLocality);
  if (l == nullptr || l2 == nullptr) return;
  auto finish = [&] {
    const std::uint64_t b1 = result.FindLocalityEntryByLevel(1, false);
    const std::uint64_t b2 = result.FindLocalityEntryByLevel(2, false);
    if (b1 >= result.GetLocalityCount() || b2 >= result.GetLocalityCount()) return;
    if (l->m_i32Quality == 13 && l2->m_i32Quality == 13 && result.GetLocalityTokenInfo1(b1) != 0 &&
        result.GetLocalityTokenInfo1(b1) == result.GetLocalityTokenInfo1(b2)) {
      SetMatch(*l2, 4, 7);
      l2->m_i32Status = 4;
    }
  };
  auto toResidue = [&](bool firstList) {
    result.MoveLocalityToResidue(a2, firstList);
  };
  auto kindThree = [&] {
    // The text goes to the residue, but the match is regraded and not reset, unlike in the steps
    // that call Reset.
    toResidue(false);
    SetMatch(*l2, 3, 6);
    l2->m_i32ResolutionCode = 6;
  };
  // 2. A matched dependent locality takes the matched text.
  if (l2->m_i32Quality != 0 && l2->m_i32Kind != 2) {
    // A match of kind 2 does not get here even if it has a quality; it is judged by line and name
    // below.
    result.SetLocalityElementListText(a2, 1, l2->m_usText);
    result.GetLocalityElementList(a2, 4).Clear();
    result.GetLocalityElementList(a2, 5).Clear();
    // List 6 must be read before it is cleared: text left in it lowers a quality of 13 to 7.
    if (l2->m_i32Quality == 13 && !result.GetLocalityElementList(a2, 6).JoinText().IsEmpty()) {
      SetMatch(*l2, 4, 7);
    }
    result.GetLocalityElementList(a2, 6).Clear();
    finish();
    return;
  }
  // 3. A second locality from an early line, or before the street.
  const std::int64_t line2 = result.GetLocalityTokenInfo1(a2);
  if ((result.GetLocalityTokenInfo3(a2) == 1 && line2 <= 3) ||
      (result.GetStreetCount() > 0 && line2 < result.GetStreetTokenInfo1(0))) {
    toResidue(true);
    l2->Reset(false);
    return;
  }
  // 4. By its name.
  const UniString t = Reduced(result.GetLocalityElementList(a2, 1).JoinText());
  const std::int64_t line1 = result.GetLocalityTokenInfo1(a1);
  // This pair is tested before the line rules, which could otherwise send "LOGNES" to the residue.
  if (t.EqualsAscii("LOGNES") && l->m_usText.EqualsAscii("MARNE LA VALLEE")) {
    SetMatch(*l2, 2, 4);
    l2->m_i32Status = 9;
  } else if (line2 == 6 && line1 == 6) {
    kindThree();
  } else if (t.EqualsAscii("CEDEX") ||
             (!t.IsEmpty() && l->m_usText.StartsWith(t) &&
              !(l->m_pInputTerm != nullptr && l->m_pInputTerm->m_usCleanText.StartsWith(t)))) {
    // Besides "CEDEX" this drops a name that only repeats the start of the matched locality: "PAR"
    // under "PARIS" goes, unless the input term itself starts with "PAR". A missing input term
    // counts as not starting so.
    result.RemoveLocalityEntry(a2);
    l2->Reset(false);
  } else {
    // The name has to be known to the word index. Three tries follow, from strict to loose: the
    // whole name, the name with its short forms swapped, then its first word alone.
    bool found = IsWordIndexKey(WithoutBlanks(t));
    if (!found) {
      UniString other(m_pAllocator);
      if (m_wordContext.SwapFrenchShortForms(other, t)) found = IsWordIndexKey(WithoutBlanks(other));
    }
    if (!found) {
      const UniString first = UniString::ConstructFirstWord(t);
      // The first word counts only in names of up to four words and with five or more characters,
      // so "LE MANS" cannot pass on "LE".
      if (t.CountWords() <= 4 && first.GetCharLength() > 4 && IsWordIndexKey(first)) found = true;
    }
    if (!found) {
      UniString words(t);
      bool cedex = false;
      while (!words.IsEmpty()) {
        // TakeFirstWord also shortens the text, which ends the loop. An unknown name with CEDEX as
        // one of its words is removed; other unknown names are kept as residue.
        if (UniString::TakeFirstWord(words).EqualsAscii("CEDEX")) cedex = true;
      }
      if (cedex) {
        result.RemoveLocalityEntry(a2);
      } else {
        toResidue(true);
      }
      l2->Reset(false);
      return;
    }
    // Read from the first of m_matchStates, not from the state passed in. When the bit is set, a
    // known name stays whatever its line.
    const bool cedexReference =
        m_matchStates.Count() != 0 && (m_matchStates[0].m_ui32ReferenceKind & 0x40) != 0;
    if (cedexReference) {
      SetMatch(*l2, 2, 4);
      l2->m_i32Status = 9;
    } else if (line2 + 1 != line1) {
      kindThree();
    } else if (l->m_usText.EndsWith(t)) {
      // Kept because the matched locality ends with the same words, as "LA VALLEE" does under
      // "MARNE LA VALLEE".
      SetMatch(*l2, 2, 4);
    } else {
      kindThree();
    }
  }
  finish();
}

void CountryProcessorFRA::ReviseResultLocalities(CandidateRecord& result, MatchState& state) {
  ReviseDependentLocality(result, state);
  ClearRouteNationaleNumber(result, state);
}

// Takes a typed number off a street that reads just "ROUTE NATIONALE" or "RTE NATIONALE", if the
// number's result has quality 4. Text in street element 4 is enough to keep the number.
void CountryProcessorFRA::ClearRouteNationaleNumber(CandidateRecord& result, MatchState& state) {
  ElementResult& h = state.m_aResults[0];
  if (m_eProcessMode == kProcessFastCompletion || h.m_i32Quality != 4 ||
      m_bStreetNumberTyped == 0) {
    return;
  }
  const std::uint64_t s = result.FindStreetEntryByLevel(1, false);
  if (s >= result.GetStreetCount() || !result.GetStreetElementList(s, 4).JoinText().IsEmpty()) {
    return;
  }
  const UniString type = result.GetStreetElementList(s, 3).JoinText();
  if (!(type.EqualsAscii("ROUTE") || type.EqualsAscii("RTE")) ||
      !result.GetStreetElementList(s, 2).JoinText().EqualsAscii("NATIONALE")) {
    return;
  }
  // Parts, seen flag and number result are cleared together, so that none of them still reports a
  // number.
  result.ClearStreetParts(s);
  m_bStreetNumberSeen = 0;
  h.Reset();
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  // A street quality from 10 to 13 was reached with the number present; without it 7 is the value,
  // and lower qualities stay.
  if (street != nullptr && street->m_i32Quality > 9) street->m_i32Quality = 7;
}

void CountryProcessorFRA::WriteResultElements(CandidateRecord& result, MatchState& state) {
  ReviseResultLocalities(result, state);
}

// Matches the ids linked to the postal code's group again and takes over the best second locality
// found under the same main locality. The return value is the number of ids tried, not a sign that
// one was adopted.
std::uint64_t CountryProcessorFRA::SearchBetterDependentLocality(const WordHit& firstGroup,
                                                                MatchState& m,
                                                                CandidateReference& reference) {
  if (m.m_rows.Count() == 0 || m.m_emPostalCode.m_i32Index < 0) return 0;
  U32List ids(m_pAllocator, 1);
  m_candidateSets.CollectLinkedIdsFor(firstGroup, ids,
                                      static_cast<std::uint32_t>(m.m_emPostalCode.m_i32Index));
  if (ids.Count() == 0) return 0;
  // The re-match writes the working state and lookup text; `m` may be that
  // very state, so the adopted matches go into a copy first and both come
  // back once the walk is over.
  MatchState saved(m_pAllocator, m_matchState);
  MatchState target(m_pAllocator, m);
  // These texts are members beside m_matchState, so restoring the state alone would not bring them
  // back.
  const UniString savedLookup(m_usLocalityLookupText);
  const UniString savedFirstKey(m_usFirstLocalityKey);
  const UniString savedSecondKey(m_usSecondLocalityKey);
  // Taken once before the loop, because an adopted match replaces row 0. This id is skipped and
  // does not count towards the limit.
  const std::int32_t own = target.m_rows[0].m_aMatches[kTermLocality].m_i32Index;
  std::int32_t best = 0;
  std::uint64_t matched = 0;
  bool adopted = false;
  for (std::uint64_t i = 0; i < ids.Count() && matched < kMaxDependentLocalityIds; ++i) {
    const std::uint32_t id = ids.Items()[i];
    if (static_cast<std::int64_t>(id) == own) continue;
    ++matched;
    m_bRematching = 1;
    m_matchState.m_stCurrentCandidate = target.m_stCurrentCandidate;
    // An empty lookup text makes the matching read the id even when the
    // working state already names it.
    EmptyText(m_usLocalityLookupText);
    MatchSearchTerms(id, false);
    m_bRematching = 0;
    if (m_matchState.m_rows.Count() < 2) continue;
    ElementMatch& w1 = m_matchState.m_rows[0].m_aMatches[kTermLocality];
    ElementMatch& w2 = m_matchState.m_rows[1].m_aMatches[kTermLocality];
    ElementMatch& l = target.m_rows[0].m_aMatches[kTermLocality];
    const std::int32_t e = w2.m_i32Score;
    // The main locality must keep exactly its text and the second must score at least 900000 and
    // beat the best so far. Of 920000, 910000 and 950000 the first and third are adopted; on a tie
    // the earlier id stays.
    if (!SameUnits(w1.m_usText, l.m_usText) || e <= 899999 || e <= best) continue;
    if (target.m_rows.Count() < 2) target.m_rows.AppendNew();
    ElementMatch& l2 = target.m_rows[1].m_aMatches[kTermLocality];
    // The second locality fits the locality's own input term better than the main one does. The
    // grades must change before the two matches are copied below.
    if (l2.m_i32Kind == 0 && w2.m_i64InputTermRow == kTermLocality && w2.m_pInputTerm != nullptr &&
        w2.m_pInputTerm->m_abFlags[0] == 1 && w1.m_i32Score < e) {
      w1.m_i32Kind = 0;
      w1.m_i32Quality = 8;
      w2.m_i32Status = 7;
    }
    // Row 0 is fetched again and not reached through l, since the append above may have moved the
    // rows.
    target.m_rows[0].m_aMatches[kTermLocality].Assign(w1);
    l2.Assign(w2);
    // The codes text has to go with the adopted matches, and must be taken before the lookup text
    // is restored.
    reference.m_ausTexts[kReferenceValuesCodes].Assign(m_usLocalityLookupText);
    adopted = true;
    if (l2.m_i32Quality == 13) break;
    best = e;
  }
  m_matchState.Assign(saved);
  m_usLocalityLookupText.AssignOrClear(savedLookup);
  m_usFirstLocalityKey.AssignOrClear(savedFirstKey);
  m_usSecondLocalityKey.AssignOrClear(savedSecondKey);
  // Must follow the restoring: if m is m_matchState, the saved state would otherwise overwrite the
  // adopted matches.
  if (adopted) m.Assign(target);
  return matched;
}

// Searches only while the second locality is missing, has quality 0 or is of kind 2, and only in
// the first postal code group.
void CountryProcessorFRA::SearchDependentLocalityWhenWeak(MatchState& m,
                                                          CandidateReference& reference,
                                                          const CandidateRecord* candidate) {
  const ElementMatch* l = m.MatchAt(0, kTermLocality);
  const ElementMatch* l2 = m.MatchAt(1, kTermLocality);
  const WordHitList& groups = m_candidateSets.PostalCodeHits();
  if (l == nullptr || candidate == nullptr || groups.Count() == 0) return;
  if (!(m.m_rows.Count() <= 1 || l2 == nullptr || l2->m_i32Quality == 0 || l2->m_i32Kind == 2)) {
    return;
  }
  const std::uint64_t localities = candidate->GetLocalityCount();
  // A candidate with two localities is always worth the search; one with a single locality only if
  // the main match is below or beside quality 13.
  if (localities > 1 || (localities == 1 && l->m_i32Quality != 13)) {
    SearchBetterDependentLocality(groups[0], m, reference);
  }
}

void CountryProcessorFRA::WriteReferenceLocalityLine(MatchState& m, CandidateReference& reference,
                                                     std::uint64_t resultIndex,
                                                     std::uint64_t candidateIndex) {
  if (reference.m_ausTexts[kReferenceValuesCodes].IsEmpty() || resultIndex >= m_results.Count()) {
    return;
  }
  // Has to come before the text is split, because it may replace both the matches and the codes
  // text.
  SearchDependentLocalityWhenWeak(m, reference, GetCandidate(candidateIndex));
  const UniString& line = reference.m_ausTexts[kReferenceValuesCodes];
  CandidateRecord& result = m_results[resultIndex];
  // A weak dependent locality: the result entries take what the revision
  // makes of it, the match keeps it as an unmatched copy of itself.
  if (m.m_rows.Count() >= 2) {
    ElementMatch& l2 = m.m_rows[1].m_aMatches[kTermLocality];
    if (l2.m_i32Quality == 7 && l2.m_i32Score <= 799999) {
      ElementMatch kept(m_pAllocator);
      kept.Assign(l2);
      // Quality 0 makes the revision pass over its matched-text step and decide by line and name.
      l2.m_i32Quality = 0;
      ReviseDependentLocality(result, m);
      ElementMatch& back = m.m_rows[1].m_aMatches[kTermLocality];
      back.Assign(kept);
      back.m_i32Kind = 0;
      back.m_i32Quality = 8;
    }
  }
  std::vector<UniString> nameList;
  std::vector<UniString> codeList;
  if (!SplitValuesAndCodes(m_pAllocator, line, nameList, codeList)) return;
  const UniString empty(m_pAllocator);
  auto nameAt = [&](std::size_t i) -> const UniString& {
    // There may be fewer values than codes; a code without a value gets an empty text.
    return i < nameList.size() ? nameList[i] : empty;
  };
  const UniString& entryCode = reference.m_ausTexts[kReferenceLastCode];
  const bool preserve =
      m_pResultParameters != nullptr && m_pResultParameters->AliasLocality == kAliasPreserve;
  bool lineWritten = false;
  bool afterProvince = false;
  std::size_t i = 0;
  while (i < codeList.size()) {
    const UniString& code = codeList[i];
    const std::uint32_t letter = CodeChar(code, 0);
    std::size_t next = i + 1;
    if (letter == u'L') {
      const std::uint32_t digit = CodeChar(code, 1);
      if (code.GetCharLength() > 5 && digit == u'2') m_ui32StatusPositionMask |= 0x8u;
      bool writeWords = true;
      if (preserve && entryCode.GetCharLength() > 3 && CodeChar(entryCode, 4) == u'1' &&
          digit >= u'1' && digit <= u'6' && m.m_rows.Count() != 0) {
        // Digit 3 with two rows gives level 2 and so row index 1. The tests above keep the level
        // at 1 or more, so the subtraction cannot wrap.
        const std::uint64_t level = std::min<std::uint64_t>(digit - u'0', m.m_rows.Count());
        const std::int32_t q = m.m_rows[level - 1].m_aMatches[kTermLocality].m_i32Quality;
        writeWords = q != 10 && q != 11;
      }
      UniString primary(nameAt(i));
      AssignLocalityWords(m, primary, nameAt(i), code, resultIndex, writeWords);
      lineWritten = true;
      afterProvince = false;
      ElementMatch* l = m.MatchAt(0, kTermLocality);
      if (l != nullptr && l->m_i32Status == 0 && digit == u'1') {
        // An additional value of the locality marked as its own name.
        while (next < codeList.size() && CodeChar(codeList[next], 0) == u'A') {
          const UniString& extra = codeList[next];
          if (extra.GetCharLength() > 3 && CodeChar(extra, 1) == u'1' && CodeChar(extra, 4) == u'1') {
            l->m_i32Status = 5;
            break;
          }
          // Entries passed here are not visited by the outer loop again.
          ++next;
        }
      }
    } else if (letter == u'P') {
      AssignProvinceWords(m, nameAt(i), code, resultIndex);
      afterProvince = true;
    }
    while (afterProvince && next < codeList.size()) {
      // The flag holds until the next L entry, so an A entry that does not fit stops this loop but
      // not the collecting: the outer loop steps over it and tries those behind it.
      const UniString& extra = codeList[next];
      const std::uint32_t third = CodeChar(extra, 2);
      if (extra.GetCharLength() > 1 && CodeChar(extra, 0) == u'A' && third >= u'4' &&
          third <= u'9' && third != u'8') {
        WriteLocalityLineExtra(result, nameAt(next), extra);
        ++next;
      } else {
        break;
      }
    }
    i = next;
  }
  // Without an L entry the candidate's localities are taken as they are, and the return keeps
  // FinishResultLocalities from rewriting them.
  if (!lineWritten && IsLevelAbove1Not5()) {
    const CandidateRecord* candidate = GetCandidate(candidateIndex);
    if (candidate != nullptr && candidate != &result) {
      result.localityEntries.Assign(candidate->localityEntries);
      result.localityEntries.Spare().AssignFrom(candidate->localityEntries.Spare());
    }
    return;
  }
  FinishResultLocalities(result, m);
}

void CountryProcessorFRA::FinishResultLocalities(CandidateRecord& result, const MatchState& m) {
  // A street record names no locality: the localities take the names their
  // matches found ("PARSI" is written "PARIS") and keep no input words
  // beside them (the CEDEX mark of "PARIS CEDEX" goes).
  for (std::uint64_t r = 0; r < m.m_rows.Count() && r < 6; ++r) {
    const ElementMatch& locality = m.m_rows[r].m_aMatches[kTermLocality];
    // Kind 0 leaves the entry alone. This is how a weak dependent locality, set to kind 0 by the
    // caller, keeps what the revision made of it.
    if (locality.m_i32Kind == 0 || locality.m_usText.IsEmpty()) continue;
    // Levels are bit masks here: row 0 is 1, row 1 is 2, row 2 is 4.
    const std::uint32_t level = 1u << r;
    std::uint64_t entry = result.FindLocalityEntryByLevel(level, false);
    if (entry >= result.GetLocalityCount()) {
      // Only the main locality is added when missing; a dependent one that the revision removed
      // must not come back.
      if (r != 0) continue;
      entry = result.AddLocalityEntry(level);
    }
    const UniString empty(m_pAllocator);
    result.SetLocalityElementListText(entry, 1, locality.m_usText);
    for (const int list : {4, 5, 6}) result.SetLocalityElementListText(entry, list, empty);
  }
}

void CountryProcessorFRA::WriteLocalityLineExtra(CandidateRecord& result, const UniString& name,
                                                 const UniString& code) {
  // The level in the code counts from 1, and 0 means none; level 3 becomes mask 4 below.
  const std::uint32_t level = CodeLevel(code, 6);
  if (level == 0) return;
  const std::uint64_t entry = result.FindLocalityEntryByLevel(1u << (level - 1), false);
  if (entry >= result.GetLocalityCount()) return;
  const std::int32_t first = name.FindChar(u'_', 0);
  if (first < 0) return;
  const std::int32_t second = name.FindChar(u'_', first + 1);
  if (second < 0) return;
  UniString text(m_pAllocator);
  // Takes what stands between the first two underscores: in "A_BC_D" they are at 1 and 4, so two
  // units from index 2 give "BC".
  text.AssignUnits(name.GetUnits() + first + 1, static_cast<std::uint32_t>(second - first - 1));
  result.SetLocalityElementListText(entry, 4, text);
}

// ---- Slot overrides -----------------------------------------------------------

void CountryProcessorFRA::AssignReferenceAreaWords(MatchState& state, CandidateReference& reference,
                                                   std::uint64_t result, std::uint64_t candidate) {
  WriteReferenceLocalityLine(state, reference, result, candidate);
}

}  // namespace QV

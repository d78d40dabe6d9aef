// The alternative-name pass of a reference record: the "A" words after an
// element word are other names of it; each element whose match is not
// (nearly) exact tries them against the input and takes the better one.

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "processors/results/StringProbes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Countries whose alternative key stays when the input word is written in
// its own script.
bool KeepsOwnScriptKey(std::int32_t country) {
  switch (country) {
    case Country::kCHN: case Country::kTWN: case Country::kHKG: case Country::kJPN:
    case Country::kKOR: case Country::kMAC: case Country::kTHA:
      return true;
    default:
      return false;
  }
}

// The term takes the scratch term's result: its match detail, code value
// and (unless the input is in the country's own script) its key text as the
// alternative key.
void TakeScratchResult(SearchTerm& term, const SearchTerm& scratch, std::int32_t country) {
  // The alternative key is left alone only when three things hold together: the scratch term is
  // linked to an input word, that word has a character above Latin-1, and the country is in the
  // list above. Without a linked word the key is replaced, even for those countries.
  const bool ownScript = scratch.m_pInputTerm != nullptr &&
                         HasCharacterAboveLatin1(scratch.m_pInputTerm->m_usWorkingText) &&
                         KeepsOwnScriptKey(country);
  if (!ownScript) term.m_usAlternativeKey.AssignOrClear(scratch.m_usKeyText);
  term.m_mfMatch = scratch.m_mfMatch;
  term.m_i32CodeValue = scratch.m_i32CodeValue;
}

}  // namespace

// Walks the two lists in step, so a code and its word sit at the same position and the shorter
// list ends the walk. An element's alternatives are the "A" codes right after it. They are
// compared through one scratch term, and the element's own search term and match change only when
// an alternative is adopted.
void CountryProcessor::MatchAlternativeNames(const StringList& words, const StringList& codes,
                                             std::uint32_t referenceId) {
  SearchTerm scratch(m_pAllocator, m_eCountry, -1, -1);
  const bool canada = m_eCountry == Country::kCAN;
  // Chooses which alternatives the second half of the loop handles: 1 takes those of each class,
  // except class 3 outside Canada, 2 takes class 2 only, 3 takes class 1 only, and other values
  // take none.
  const std::int32_t v = m_i32AlternativeNames;
  const StringList::Node* word = words.GetHead();
  for (const StringList::Node* node = codes.GetHead(); node != nullptr && word != nullptr;
       node = node->next, word = word->next) {
    const UniString& c = node->text;
    // Delivery-service words have no alternative names.
    const std::int64_t kind = CodeElementKind(c);
    const std::int64_t row = CodeRow(c);
    if (kind < 0 || kind == kTermDeliveryService || row < 0) continue;
    ElementMatch* match = EnsureMatchRow(static_cast<std::uint64_t>(row), kind);
    // A score of 999950 still tries its alternatives, while 999951 does not.
    if (match->m_i32Score > 999950) continue;
    scratch.SetKind(kind, row);
    const StringList::Node* altWord = word->next;
    for (const StringList::Node* alt = node->next; alt != nullptr && altWord != nullptr;
         alt = alt->next, altWord = altWord->next) {
      const UniString& a = alt->text;
      // The first code that does not begin with "A" ends this element's run, so names belonging to
      // a later element are not tried here.
      if (CodeUnit(a, 0) != u'A') break;
      const char16_t cls = CodeUnit(a, 2);
      // Outside Canada class 3 is compared by score straight away, whatever the setting. The
      // direct and the dispatched path exclude each other: for such a code no term of the
      // expression below is true.
      const bool direct = !canada && cls == u'3';
      bool dispatched = (v == 1 && !(cls == u'3' && !canada)) || (v == 2 && cls == u'2') ||
                        (v == 3 && cls == u'1');
      if (canada && cls == u'3') dispatched = v == 1;
      if (direct) {
        const std::int32_t limit = GetScoreLimit(kind, row);
        if (kind == kTermStreet) {
          FillSearchTermFromReference(scratch, altWord->text, CodeDigit(a, 3));
          ScoreSearchTermAgainstInput(scratch, 0, 1, limit, 1, row + 1);
        } else {
          FillSearchTermFromReference(scratch, altWord->text, 0);
          MatchTermWords(scratch, kind, limit, true);
          // The second try, with the last argument false, is made only in non-Latin script
          // countries, and only if the first one linked no input word.
          if (IsNonLatinScriptCountry(m_eCountry) && !scratch.IsLinked()) {
            MatchTermWords(scratch, kind, limit, false);
          }
        }
        // Equal scores keep the match already held. The score is read again for each alternative,
        // so a later one competes with what an earlier adoption left behind.
        if (scratch.m_i32Score > match->m_i32Score) {
          scratch.m_u64LanguageDigit = static_cast<std::uint64_t>(CodeDigit(a, 3));
          FillElementMatch(*match, scratch, referenceId);
          SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, row)];
          LinkSearchTermToInputTerm(term, scratch.m_i32Score, scratch.m_i64InputTermRow,
                                    scratch.m_i64InputTermColumn);
          TakeScratchResult(term, scratch, m_eCountry);
          // TakeScratchResult does not copy the language digit, so it is set on the term
          // separately.
          term.m_u64LanguageDigit = static_cast<std::uint64_t>(CodeDigit(a, 3));
        }
      }
      if (!dispatched) continue;
      if (canada && kind == kTermStreet) {
        FillSearchTermFromReference(scratch, altWord->text, 0);
        ScoreSearchTermAgainstInput(scratch, 0, 0, 900000, 1, 1);
        // A Canadian street alternative normally has to be exact. Class 3 may also win by being
        // better: with 870000 against a held 850000 it is adopted, while a class 1 code with the
        // same scores is passed over.
        if (scratch.m_i32Score != kExactScore &&
            !(cls == u'3' && scratch.m_i32Score > match->m_i32Score)) {
          continue;
        }
        FillElementMatch(*match, scratch, referenceId);
        if (scratch.m_i32Score == kExactScore) {
          // An exact hit is filled again from the code with the element's own word, not the
          // alternative's. The term's score is read from the match afterwards, so it follows
          // whichever fill came last.
          FillElementMatchFromCode(*match, kTermStreet, a, word->text,
                                   static_cast<std::int32_t>(referenceId));
        }
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermStreet, row)];
        OnAlternativeAdopted(term, a);
        term.m_i32Score = match->m_i32Score;
        term.m_usAlternativeCode.AssignOrClear(a);
        m_usLevel1AltCode.AssignOrClear(a);
        LinkSearchTermToInputTerm(term, term.m_i32Score, scratch.m_i64InputTermRow,
                                  scratch.m_i64InputTermColumn);
        TakeScratchResult(term, scratch, m_eCountry);
      } else if (m_eCountry == Country::kFRA && kind == kTermStreet) {
        AdoptAlternativeStreetName(word->text, a, altWord->text, scratch, row, 900000,
                                   referenceId);
      } else {
        FillSearchTermFromReference(scratch, altWord->text, 0);
        std::uint8_t descriptorFlag = 0;
        // This path compares no scores: the alternative must link to an equal input word,
        // otherwise the next one is tried and the match stays as it was.
        if (!LinkEqualInputTerm(scratch, kind, row, descriptorFlag)) continue;
        FillElementMatchFromCode(*match, kind, a, word->text,
                                 static_cast<std::int32_t>(referenceId));
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, row)];
        term.m_i32Score = match->m_i32Score;
        term.m_usAlternativeCode.AssignOrClear(a);
        m_usLevel1AltCode.AssignOrClear(a);
        term.m_i32CodeValue = scratch.m_i32CodeValue;
        OnAlternativeAdopted(term, a);
        // The term took its score from the match before the OnAlternativeAdopted step. Copying it
        // back lets a score changed by that step reach the match too.
        match->m_i32Score = term.m_i32Score;
      }
    }
  }
}

// Scores one alternative street name and adopts it only if it beats the held match. An exact hit
// is recorded through its code and the element's own word, a weaker one as a taken-over match that
// keeps its score and input position. The work term is overwritten even when nothing is adopted.
void CountryProcessor::AdoptAlternativeStreetName(const UniString& ownWord,
                                                  const UniString& altCode,
                                                  const UniString& altWord, SearchTerm& work,
                                                  std::int64_t level, std::int32_t limit,
                                                  std::uint32_t referenceId) {
  FillSearchTermFromReference(work, altWord, 0);
  ScoreSearchTermAgainstInput(work, 0, 1, limit, 1, 1);
  ElementMatch* match = EnsureMatchRow(static_cast<std::uint64_t>(level), kTermStreet);
  if (match == nullptr || match->m_i32Score >= work.m_i32Score) return;
  FillElementMatch(*match, work, referenceId);
  SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermStreet, level)];
  if (work.m_i32Score >= 999999) {
    FillElementMatchFromCode(*match, kTermStreet, altCode, ownWord,
                             static_cast<std::int32_t>(referenceId));
    term.m_usAlternativeCode.AssignOrClear(altCode);
    // The caller may pass m_usLevel1AltCode itself as the code, and then it must not be assigned
    // to itself.
    if (&altCode != &m_usLevel1AltCode) m_usLevel1AltCode.AssignOrClear(altCode);
  } else {
    // Runs before the fields are copied below, so any change it makes to the work term's score or
    // link is what the match receives.
    OnStreetTermScored(work);
    match->m_i32Kind = 4;
    match->m_i32Quality = 7;
    match->m_i32Score = work.m_i32Score;
    match->m_i64InputTermRow = work.m_i64InputTermRow;
    match->m_i64InputTermColumn = work.m_i64InputTermColumn;
    match->m_pInputTerm = work.m_pInputTerm;
    if (work.m_pInputTerm != nullptr) match->m_bsCandidates.Assign(work.m_pInputTerm->m_bsCandidates);
    match->m_i32TakenOver = 1;
  }
  // The score comes from the match, not the work term, so the link carries what the branch above
  // settled on.
  LinkSearchTermToInputTerm(term, match->m_i32Score, work.m_i64InputTermRow,
                            work.m_i64InputTermColumn);
}

}  // namespace QV

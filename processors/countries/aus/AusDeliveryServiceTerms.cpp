// How an Australian or New Zealand delivery-service element becomes terms,
// is compared with the reference data and graded: New Zealand rural
// delivery ("R.D." 3 becomes "RD 3") and the spelling correction of the
// delivery word, the delivery word of the reference compared by delivery
// type, the rural-delivery number as the key of a term and of a reference
// field, and the acceptance and re-grading of a delivery match.

#include <cstring>

#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool IsAsciiDigit(std::uint32_t c) { return c >= u'0' && c <= u'9'; }

bool EndsWithDigit(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  return n != 0 && IsAsciiDigit(text.GetUnits()[n - 1]);
}

bool StartsWithDigit(const UniString& text) {
  return text.GetUnitLength() != 0 && IsAsciiDigit(text.GetUnits()[0]);
}

// True for an empty text as well, so a caller that needs a number must test for emptiness first,
// as IsInputTermOfSearchTerm does.
bool IsAllAsciiDigits(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (!IsAsciiDigit(text.GetUnits()[i])) return false;
  }
  return true;
}

// "R D" or "RD" begins the text (a plain prefix: "RD3" and "RDX" do).
bool StartsWithRuralDelivery(const UniString& text) {
  return text.StartsWithAscii("R D") || text.StartsWithAscii("RD");
}

// The text after a leading "R D " or "RD " (tested in `rdFirst` order);
// empty when it has neither.
UniString AfterRuralDeliveryWord(const UniString& text, bool rdFirst) {
  // The substring starts at 3 or 4, the length of the prefix with its blank. RD 3 gives 3, but RD3
  // gives an empty text because the blank is required.
  const char* first = rdFirst ? "RD " : "R D ";
  const char* second = rdFirst ? "R D " : "RD ";
  if (text.StartsWithAscii(first)) {
    return UniString::ConstructSubstring(text, rdFirst ? 3 : 4, -1);
  }
  if (text.StartsWithAscii(second)) {
    return UniString::ConstructSubstring(text, rdFirst ? 4 : 3, -1);
  }
  return UniString(text.GetAllocator());
}

void AppendWithBlank(UniString& text, const UniString& tail) {
  UniString blank(text.GetAllocator());
  blank.AssignLatin1(" ", 1);
  text.Append(blank);
  text.Append(tail);
}

void AddResidueText(CandidateRecord& candidate, const UniString& text) {
  const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
  candidate.SetResidueElementListText(r, 1, text);
}

// The delivery match of row `row` of a state; null when the row is missing.
const ElementMatch* DeliveryMatch(const MatchState& state, std::uint64_t row) {
  return state.MatchAt(row, kTermDeliveryService);
}

}  // namespace

// Rewrites the delivery term before it is compared. A New Zealand rural delivery gets its number
// joined to the delivery word, and the candidate's entry is changed to match. Other terms have a
// misspelt delivery word replaced by the closest known one.
void CountryProcessorAUS::AdjustDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t entry,
                                                    InputTerm& term) {
  UniString& text = TermText(term);
  UniString& norm = NormalizedKey(term);
  UniString& number = term.m_usNumberText;
  if (IsNewZealand() && (norm.StartsWithAscii("R D") || norm.StartsWithAscii("R. D.") ||
                         norm.StartsWithAscii("R.D.") || norm.StartsWithAscii("RD"))) {
    // Without a number, or with a descriptor present, the term stays as it is; the return also
    // skips the spelling correction.
    if (number.IsEmpty() || !PreDescriptor(term).IsEmpty() || !PostDescriptor(term).IsEmpty()) {
      return;
    }
    text.RemoveCodePoint(u'.');
    norm.RemoveCodePoint(u'.');
    NormalizedText(term).RemoveCodePoint(u'.');
    if (!norm.IsEmpty() && EndsWithDigit(norm)) {
      // The number is part of the delivery word ("RD3"): the entry's number
      // is something else.
      AddResidueText(candidate, number);
    } else if (number.FindChar(u' ', 0) >= 0 && StartsWithDigit(number)) {
      // Of a number such as 3 WAIMATE only the 3 joins the delivery text. What follows the blank
      // is kept as residue.
      const UniString head = UniString::TakeHeadAt(u' ', number);
      AppendWithBlank(text, head);
      AddResidueText(candidate, number);
    } else {
      AppendWithBlank(text, number);
    }
    FullText(term).AssignOrClear(text);
    // ScoreReferenceField compares with this member, so it has to be filled before the term's
    // number is emptied on the next line.
    m_usRuralDeliveryNumber.AssignOrClear(number);
    EmptyText(number);
    if (entry < candidate.deliveryServiceEntries.Count()) {
      auto& parts = candidate.deliveryServiceEntries[entry].parts;
      // The joined text goes into list 1 below, so the entry's last part is removed to keep the
      // number from standing there twice.
      if (parts.Count() != 0) parts.RemoveAt(parts.Count() - 1);
      candidate.SetDeliveryServiceElementListText(entry, 1, text);
    }
    return;
  }

  // Spelling correction of the level-1 delivery word.
  if (term.m_i64Level > 1) return;
  UniString& typeWord = QualifierText(term);
  const bool fromType = text.IsEmpty();
  // The word to correct is the text or, if that is empty, the type word. With both filled, neither
  // is touched.
  if (!fromType && !typeWord.IsEmpty()) return;
  UniString word(m_pAllocator, fromType ? typeWord : text);
  if (word.IsEmpty()) return;
  ToUpperIfLower(word);
  // A word already in the list needs no correction.
  if (IsDeliveryWordInRange(word, 0, kAusDeliveryWordCount)) return;
  // The limit doubles as the starting best score: a known word must score above 900000 to be
  // chosen, and of equal scores the first in the list wins. If none gets there, the term is left
  // unchanged.
  std::int32_t bestScore = 900000;
  std::int32_t best = -1;
  UniString cell(m_pAllocator);
  for (std::uint32_t i = 0; i < kAusDeliveryWordCount; ++i) {
    const char* w = s_akusDeliveryWords[i];
    const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(w));
    // Known words of up to three letters are never offered as a correction.
    if (n <= 3) continue;
    cell.AssignLatin1(w, n);
    const std::int32_t s =
        ScoreTextPair(kTermDeliveryService, kTermDeliveryService, word, cell, false);
    if (s > bestScore) {
      bestScore = s;
      best = static_cast<std::int32_t>(i);
    }
  }
  if (best < 0) return;
  const char* chosen = s_akusDeliveryWords[best];
  (fromType ? typeWord : text)
      .AssignLatin1(chosen, static_cast<std::uint32_t>(std::strlen(chosen)));
  // Only a replacement that scored below 1000000 counts as a correction. The flag later lowers
  // otherwise full scores to 999000 in SetDeliveryServiceSearchText.
  if (bestScore > 900000 && bestScore < 1000000) {
    term.m_bCorrected = 1;
    m_bSpellingCorrected = 1;
  }
}

// Enters a reference text into the search term, scores it against the input and writes the result
// to the match row of its sub-kind. A negative sub-kind counts as 0, which begins a new comparison
// and clears the last delivery word result.
void CountryProcessorAUS::SetDeliveryServiceSearchText(SearchTerm& term, const UniString& text,
                                                       std::int32_t referenceId) {
  const std::int64_t b = term.m_i64SubKind < 0 ? 0 : term.m_i64SubKind;
  if (b == 0) {
    m_i32DeliveryWordCompare = 0;
    if (IsNewZealand() && m_ui16ReferenceVersion <= 2 &&
        (m_ui32ReferenceMatchFlags & 0x400u) != 0) {
      m_ui32ReferenceMatchFlags |= 0x200u;
    }
  }
  // For sub-kinds above 1, an unchanged text that is already linked to an input term keeps its
  // score, and only the match row is filled again.
  const bool keep = b > 1 && SameUnits(FullText(term), text) && term.m_i64InputTermRow != -1;
  if (!keep) {
    m_matchState.m_i32OutcomeFlags |= MatchState::kDeliveryServiceInPlay;
    // Reset, texts, descriptors, keys and key text as the base fills them.
    PrepareSearchTermWords(term, text);
    const ElementMatch* first = DeliveryMatch(m_matchState, 0);
    InputTermRow& inputs = m_inputTermRows[kTermDeliveryService];
    // Words are matched in the usual way for other sub-kinds, or when row 0 has no match yet.
    // Otherwise the delivery word is compared with the first input term, by type if it is not an
    // exact match.
    if (b != 0 || first == nullptr || first->m_i32Kind == 0) {
      MatchTermWords(term, kTermDeliveryService, GetScoreLimit(kTermDeliveryService, b), true);
    } else if (inputs.Count() != 0) {
      std::int32_t score = 0;
      if (IsExactInputTerm(term, kTermDeliveryService, 0)) {
        score = 1000000;
        if (m_bSpellingCorrected != 0 &&
            !ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false)) {
          score = 999000;
        }
      } else {
        m_bSkipResultMerging = 1;
        const InputTerm& input = inputs[0];
        const UniString& word = TermText(input).IsEmpty() ? QualifierText(input) : TermText(input);
        const std::int32_t c = CompareDeliveryWords(word, FullText(term));
        m_i32DeliveryWordCompare = c;
        // Result 4 scores 0 and later makes RejectDeliveryServiceMatch refuse the match. Result 2
        // scores in full, or 999000 after a spelling correction, and other results score 800000.
        score = c == 4 ? 0 : c == 2 ? (m_bSpellingCorrected != 0 ? 999000 : 1000000) : 800000;
      }
      term.m_i32Score = score;
      term.BuildKeyText();
      LinkSearchTermToInputTerm(term, score, kTermDeliveryService, 0);
    }
  }
  ElementMatch* match = EnsureMatchRow(static_cast<std::uint64_t>(b), kTermDeliveryService);
  if (match != nullptr) FillElementMatch(*match, term, referenceId);
}

// Links a New Zealand rural delivery of the reference to an input term by its number. RD 2 in both
// agrees, while RD 2 against RD 3 does not.
bool CountryProcessorAUS::IsInputTermOfSearchTerm(SearchTerm& term, std::int64_t row,
                                                  std::int64_t column) {
  if (!IsNewZealand() || row != kTermDeliveryService || term.m_i64SubKind != 0 ||
      term.m_i64Kind != kTermDeliveryService) {
    return false;
  }
  const UniString& key = NormalizedKey(term);
  if (!StartsWithRuralDelivery(key)) return false;
  const InputTermRow& inputs = m_inputTermRows[kTermDeliveryService];
  if (column < 0 || static_cast<std::uint64_t>(column) >= inputs.Count()) return false;
  const InputTerm& input = inputs[static_cast<std::uint64_t>(column)];
  UniString n = AfterRuralDeliveryWord(NormalizedKey(input), true);
  // The delivery term's preparation moves the number of a rural delivery
  // into the term's text and leaves its key the bare word ("R D"): the
  // number is then read from the text ("R D 2").
  if (n.IsEmpty()) n = AfterRuralDeliveryWord(TermText(input), true);
  if (n.IsEmpty()) return false;
  // A reference key without a number at its end accepts an input whose rural number is all digits.
  if (!EndsWithDigit(key) && IsAllAsciiDigits(n)) return true;
  return SameUnits(AfterRuralDeliveryWord(key, false), n);
}

bool CountryProcessorAUS::ScoreReferenceField(const char* start, const char* end, std::int64_t kind,
                                              std::int32_t& score) {
  // False leaves the score unset. It is returned for other field kinds and when no rural number
  // was recorded.
  if (kind != 2 || m_usRuralDeliveryNumber.IsEmpty()) return false;
  UniString field(m_pAllocator);
  if (start != nullptr && end != nullptr && end > start) {
    field.AssignLatin1(start, static_cast<std::uint32_t>(end - start));
  }
  // An empty field cannot equal the number, which is not empty here, so it scores 250000 like any
  // other mismatch.
  score = SameUnits(field, m_usRuralDeliveryNumber) ? 1000000 : 250000;
  return true;
}

bool CountryProcessorAUS::RejectDeliveryServiceMatch() {
  MatchState& state = m_matchState;
  ElementMatch* first = state.MatchAt(0, kTermDeliveryService);
  if (first == nullptr || first->m_i32Kind == 0) return false;
  // This exemption comes first, so a match of quality 13 is kept even if the delivery words were
  // found to differ.
  if ((IsAustralia() || m_ui16ReferenceVersion > 2) && first->m_i32Quality == 13) return false;
  if (m_i32DeliveryWordCompare == 4) {
    first->m_i32ResolutionCode = 8;
    m_elementStatusCodes.SetDigit1(10, 8);
    return true;
  }
  // Otherwise a match is refused only if the first row scored 0 while the second row has a quality
  // from 1 to 9.
  if (state.m_rows.Count() < 2 || first->m_i32Score != 0) return false;
  const std::int32_t q = state.m_rows[1].m_aMatches[kTermDeliveryService].m_i32Quality;
  return q >= 1 && q <= 9;
}

void CountryProcessorAUS::AcceptDeliveryServiceByRule(MatchState& state) {
  ElementResult& result = state.m_aResults[2];
  if (result.m_i32Kind != 0 || result.m_i32Quality == 7 || result.m_i32Quality == 8) return;
  if (IsNewZealand()) {
    const ElementMatch* first = DeliveryMatch(state, 0);
    // A rural delivery with a quality above 6 is not accepted by rule, so its result stays as it
    // was.
    if (first != nullptr && first->m_i32Quality > 6 && StartsWithRuralDelivery(first->m_usText)) {
      return;
    }
  }
  result.MarkRuleMatch();
  result.m_i32Score = 600000;
}

void CountryProcessorAUS::AdjustKeptMatchState(MatchState& state, CandidateAttributes& summary) {
  ElementMatch* match = state.MatchAt(0, kTermDeliveryService);
  // Only a match with a quality above 6 is graded again; better ones are left alone.
  if (match == nullptr || match->m_i32Quality <= 6) return;
  const InputTermRow& inputs = m_inputTermRows[kTermDeliveryService];
  if (summary.m_ai32Values[2] == 1 && inputs.Count() != 0) {
    match->m_i32Kind = 2;
    match->m_i32Quality = 4;
    match->m_usText.AssignOrClear(FullText(inputs[0]));
    match->m_bStrong = 1;
    match->m_i32CountValue = 0;
    if (state.m_aResults[2].m_i32Kind == 0) state.m_aResults[2].Reset();
    // Computed last, because the match and perhaps the delivery result have just changed.
    state.m_i32Score = ComputeCandidateScore(state, false, m_ui32ScoreOptions);
  }
  // Digit 10 may still hold the 8 written by RejectDeliveryServiceMatch although the kept match
  // carries another code. That code replaces it, or 0 if it lies outside 0 to 15.
  if (match->m_i32ResolutionCode != 8 && m_elementStatusCodes.GetDigit1(10) == 8) {
    const std::int32_t code = match->m_i32ResolutionCode;
    m_elementStatusCodes.SetDigit1(10,
                                   static_cast<std::uint16_t>(code >= 0 && code <= 15 ? code : 0));
  }
}

}  // namespace QV

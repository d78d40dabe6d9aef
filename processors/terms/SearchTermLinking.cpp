// Linking a search term to the best input term of one row: which input
// terms are tried, how their pair scores are adjusted, which one wins, the
// ties of the non-Latin-script countries and the name-equality fallback.

#include "processors/base/CountryProcessor.h"
#include "processors/base/PatternText.h"
#include "processors/rules/RuleTextTests.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Walks one row of input terms for a search term, scores each pair that passes the filters on a
// scale up to 1,000,000 and links the term to the best one. ScoreSearchTermAgainstInput drives the
// walk; the small text tests feed its filters, and the Japanese and Dutch methods adjust the score
// ScoreStreetTerm returns. The best score lives in the search term itself, so a later call on
// another row has to beat what an earlier call linked. If row 0 leaves the term with a poor score,
// equality of the names alone can still give a fixed fallback score.
constexpr std::int32_t kLinkExact = 1000000;
// The class bits of the CJK scripts (Han, its groups, the Japanese marks).
constexpr std::uint32_t kCjkClasses = 0x3C0;

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool IsDigitAt(const UniString& text, std::int32_t i) {
  return (CharClassOf(text.CodePointAt(i)) & CC_DIGIT) != 0;
}

bool IsLetterAt(const UniString& text, std::int32_t i) {
  return (CharClassOf(text.CodePointAt(i)) & (CC_UPPER | CC_LOWER)) != 0;
}

std::int32_t Length(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

bool EndsWithDigit(const UniString& text) {
  return !text.IsEmpty() && IsDigitAt(text, Length(text) - 1);
}

bool StartsWithDigit(const UniString& text) { return !text.IsEmpty() && IsDigitAt(text, 0); }

// Counts runs of non-blank characters, so leading, trailing and doubled blanks add nothing.
std::int32_t WordCount(const UniString& text) {
  std::int32_t n = 0;
  bool inWord = false;
  for (std::int32_t i = 0; i < Length(text); ++i) {
    const bool blank = text.CodePointAt(i) == u' ';
    if (!blank && !inWord) ++n;
    inWord = !blank;
  }
  return n;
}

bool FirstCharsEqual(const UniString& a, const UniString& b) {
  return !a.IsEmpty() && !b.IsEmpty() && a.FirstCodePoint() == b.FirstCodePoint();
}

// The letters counted back from the input name's second-to-last character
// (at most three) and back from the term name's end to its last digit.
std::int32_t LettersAroundNumbers(const UniString& input, const UniString& term) {
  // For the input "MAIN12" the walk starts at the "1" and counts N, I, A, which gives 3. A term
  // without a digit has all its letters counted, so the total exceeds the limit of 5 in
  // FailsFormTests only when the term adds at least three.
  std::int32_t n = 0;
  for (std::int32_t i = Length(input) - 2; i >= 0 && n < 3; --i) {
    if (IsLetterAt(input, i)) ++n;
  }
  for (std::int32_t i = Length(term) - 1; i >= 0 && !IsDigitAt(term, i); --i) {
    if (IsLetterAt(term, i)) ++n;
  }
  return n;
}

bool HoldsCjk(const UniString& text) { return (text.GetClassFlags() & kCjkClasses) != 0; }

bool EndsWithUnits(const UniString& text, const char16_t* units, std::uint32_t n) {
  return text.EndsWith(UniString::ConstructFromUnitsCounted(units, n));
}

}  // namespace

// Japanese names: two three-character names without digits that share their
// first and last character and score two thirds are as good as 800,000,
// unless the term names a block or lot (丁目, 番, 番地, 条); a two-character
// class name "X組" at 800,000 against an input "?X組" gains 50.
void CountryProcessor::RaiseJapaneseNameScore(const UniString& tName, const UniString& iName,
                                              std::int32_t& s) {
  if (s == 666666 && Length(tName) == 3 && Length(iName) == 3 && HoldsCjk(tName) &&
      HoldsCjk(iName) && !HasDigit(tName) && !HasDigit(iName) &&
      !EndsWithUnits(tName, u"\u4E01\u76EE", 2) && !EndsWithUnits(tName, u"\u756A", 1) &&
      !EndsWithUnits(tName, u"\u756A\u5730", 2) && !EndsWithUnits(tName, u"\u6761", 1) &&
      tName.CodePointAt(0) == iName.CodePointAt(0) && tName.CodePointAt(2) == iName.CodePointAt(2)) {
    s = 800000;
  }
  // The two rules cannot both apply to one pair: the first needs a three-character term name, this
  // one a two-character name.
  if (s != 800000 || Length(tName) != 2) return;
  // The input's digits are widened because the term's name is compared as it stands. A term "２組"
  // against the input "12組" sees "１２組", finds "２" at position 1 and gets 800,050.
  const UniString wide = UniString::ConstructFullWidthDigits(iName);
  if (Length(wide) == 3 && HoldsCjk(tName) && HoldsCjk(wide) && EndsWithUnits(tName, u"\u7D44", 1) &&
      EndsWithUnits(wide, u"\u7D44", 1) && wide.CodePointAt(1) == tName.CodePointAt(0)) {
    s += 50;
  }
}

// The digits of a Dutch key word that stand for letters (0 O, 1 I, 2 Z,
// 5 S, 6 G, 8 B) become those letters; the other digits stay.
void CountryProcessor::RewriteDigitsAsLetters(UniString& word) {
  ReplaceLookalikeDigits(word, 0, Length(word));
}

// Returns true when the shapes of the two names rule the pair out before scoring. The first group
// of tests looks at input names that mix letters and digits, the second at the last words of both
// names.
bool CountryProcessor::FailsFormTests(const SearchTerm& term, const InputTerm& input) const {
  const UniString& tName = NormalizedText(term);
  const UniString& iName = NormalizedText(input);
  if (Length(tName) > 2 && HasDigit(iName) &&
      (iName.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0) {
    // Outside Mexico and Brazil, an input ending in a digit fails against a term without digits,
    // and also against one with digits when too many letters stand around the numbers.
    if (m_eCountry != Country::kMEX && m_eCountry != Country::kBRA && EndsWithDigit(TermText(input)) &&
        (!HasDigit(TermText(term)) || LettersAroundNumbers(TermText(input), TermText(term)) > 5)) {
      return true;
    }
    if (StartsWithDigit(TermText(input)) && !HasDigit(TermText(term))) return true;
  }
  // A term name whose word count differs from its variant's is refused if its last word mixes
  // letters and digits, such as "12TH", while the input's last word is a bare number.
  if (WordCount(tName) != WordCount(term.m_usNameVariant)) {
    const UniString tLast = UniString::ConstructLastWord(tName);
    const UniString iLast = UniString::ConstructLastWord(iName);
    if (HasDigit(tLast) && (tLast.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0 &&
        !iLast.IsEmpty() && IsAllDigits(iLast)) {
      return true;
    }
  }
  return false;
}

// Returns whether the term's score reaches the effective limit, which can be true through a link
// made by an earlier call. A nonzero levelOnly admits just the input terms whose slot equals
// level; zero admits those of the other slots. An unknown row gives false, and an empty row
// reports the score the term already has.
bool CountryProcessor::ScoreSearchTermAgainstInput(SearchTerm& term, std::int64_t row,
                                                   std::int64_t latinTerm, std::int32_t limit,
                                                   std::int64_t levelOnly, std::int64_t level) {
  if (row < 0 || row >= kInputTermRowCount) return false;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const std::int32_t fallbackScore = fast ? 350000 : 750000;
  const std::int32_t postalScore = fast ? 800000 : 650000;
  const bool nonLatinCountry = IsNonLatinScriptCountry(m_eCountry);
  // In tie mode a top score does not end the loop, because every column that equals the best score
  // is to be recorded in m_bsColumns.
  const bool tie = term.m_i64Kind == row && nonLatinCountry;
  const bool nonLatin = latinTerm != 0 && nonLatinCountry;
  std::int64_t effective = limit;
  // Short texts of one to three characters need a higher score. With limit 700000, a two-character
  // text raises it to 750000, and a Latin term in Russia then raises it to 850000.
  if (limit < 900000) {
    const std::int32_t n = Length(TermText(term));
    if (n >= 1 && n <= 3) effective += 50000;
    if (m_eCountry == Country::kRUS && effective < 800000 && latinTerm != 0) effective += 100000;
  }
  const std::int32_t penalty = row != 0 && HasInputElement(row) ? 20000 : 0;
  // The score and the detail outlive one pass of the loop: the duplicate filter reads the score of
  // the previous pair, and a pair that gets no score of its own reuses it.
  std::int32_t s = 0;
  MatchFlags detail;
  InputTermRow& terms = m_inputTermRows[row];
  auto result = [&]() { return term.m_i32Score >= effective; };
  if (terms.Count() == 0) return result();
  const std::uint64_t current = m_matchState.m_stCurrentCandidate;
  bool scored = false;
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    InputTerm& input = terms[i];
    const auto c = static_cast<std::int64_t>(i);
    const std::int64_t slot = ElementSlot(input);
    if (m_eCountry == Country::kJPN && row == 0 && term.m_i64SubKind == 0 && slot != 1) continue;
    // When Latin terms are asked for in Russia, input texts with characters above U+03FF, which
    // include Cyrillic, are left out.
    if (m_eCountry == Country::kRUS && latinTerm != 0 && TermText(input).HasCharAbove(0x3FF)) {
      continue;
    }
    // An input term equal to one in an earlier column is skipped while the last score is low:
    // below 550000 normally, below 150000 in fast completion. Canada does this only with settings
    // bit 0x20.
    if (c > 0 && (m_eCountry != Country::kCAN || (m_ui32SettingsFlags & 0x20) != 0) &&
        s + 200000 < fallbackScore && FirstEqualColumn(input) < c) {
      const std::int64_t origin = FirstEqualColumn(input);
      // When the walk is restricted to the current candidate, the earlier equal term may belong to
      // other candidates and be filtered out below, so a duplicate with a different candidate set
      // is still tried.
      const bool otherCandidates =
          m_bRestrictToCurrent != 0 && origin >= 0 &&
          !input.m_bsCandidates.Equals(terms[static_cast<std::uint64_t>(origin)].m_bsCandidates);
      if (!otherCandidates) continue;
    }
    // An input such as "5 DE MAYO", with a digit but none in its last word, is not compared with a
    // Mexican term name that has no digit.
    if (m_eCountry == Country::kMEX) {
      const UniString& iName = NormalizedText(input);
      if (HasDigit(iName) && !EndsWithDigit(iName) && !HasDigit(NormalizedText(term)) &&
          !HasDigit(UniString::ConstructLastWord(iName))) {
        continue;
      }
    }
    // The form tests spare the first column, so the first input term is not dropped by them.
    if (c > 0 && m_bDigitStartSetting == 0 && TailText(input).IsEmpty() &&
        Length(NormalizedText(input)) > 2 && FailsFormTests(term, input)) {
      continue;
    }
    // For the French term "ROUTE NATIONALE", an input key that ends in a digit sets the score to 0
    // and ends the whole walk, whatever earlier columns scored.
    if (m_eCountry == Country::kFRA && term.m_i64Kind == kTermStreet &&
        QualifierText(term).EqualsAscii("ROUTE") && TermText(term).EqualsAscii("NATIONALE") &&
        EndsWithDigit(NormalizedKey(input))) {
      term.m_i32Score = 0;
      return false;
    }
    if (m_bRestrictToCurrent != 0 && !TestBit(input.m_bsCandidates, current)) continue;
    const UniString& tKey = NormalizedKey(term);
    const UniString& iKey = NormalizedKey(input);
    // The French rule: only a key that begins like the term's name goes on.
    auto frenchRuleAllows = [&]() {
      return m_eCountry == Country::kFRA && !NormalizedText(term).IsEmpty() &&
             !SameUnits(NormalizedText(term), tKey) && !iKey.IsEmpty() &&
             iKey.FirstCodePoint() == NormalizedText(term).FirstCodePoint();
    };
    if (tKey.IsEmpty()) {
      // In a level-only walk of row 0, two empty keys count as an exact pair. This comes before
      // the level filter, so the slot is not compared.
      if (levelOnly != 0 && row == 0 && iKey.IsEmpty()) {
        LinkSearchTermToInputTerm(term, kLinkExact, 0, c);
        term.m_mfMatch = detail;
        return true;
      }
      // With an empty term key, the French rule is the one way for the pair to go on.
      if (!frenchRuleAllows()) continue;
    } else if (iKey.IsEmpty()) {
      if (!frenchRuleAllows()) continue;
    } else if (row != 0) {
      // Keys that begin alike go on when the term's is at most three
      // characters longer, or when the input term is the first candidate's.
      const bool close = !NormalizedText(input).IsEmpty() && FirstCharsEqual(tKey, iKey) &&
                         (Length(tKey) <= Length(iKey) + 3 || TestBit(input.m_bsCandidates, 0));
      // With the digit-start setting, an input key beginning with a digit goes on even if the
      // term's key begins differently. Row 0 skips this whole prefilter when both keys have text.
      const bool goesOn = close || (m_bDigitStartSetting != 0 && StartsWithDigit(iKey));
      if (!goesOn && !frenchRuleAllows()) continue;
    }
    const bool atLevel = slot == level;
    // A term passed over (level filter, high-score gate) still ends the loop
    // on a top score.
    auto passOver = [&]() { return !tie && s > 999999; };
    // Passes over slots other than the level when levelOnly is set, and the level's own slot when
    // it is not.
    if ((levelOnly != 0) != atLevel) {
      if (passOver()) break;
      continue;
    }
    // The penalty is added back so the gate compares scores before deduction. With a penalty of
    // 20000, a stored 979950 gives 999950 and closes the gate, unless ties are collected or the
    // input asks for a rescore and the sum stays at or below 999999.
    const std::int64_t withPenalty = static_cast<std::int64_t>(term.m_i32Score) + penalty;
    if (withPenalty > 999949 && !tie && !(withPenalty <= 999999 && input.m_bRescore != 0)) {
      if (passOver()) break;
      continue;
    }
    // A Canadian input street with a house number is scored only by a term
    // of the same number, unless the walk reads a single reference entry.
    if (m_eCountry == Country::kCAN && m_matchState.m_bTail2 == 0 &&
        !input.m_usNumberText.IsEmpty() && !SameUnits(term.m_usDetailText, input.m_usNumberText)) {
      continue;
    }
    bool adjust = false;
    bool skipPenalty = false;
    if (IsExactInputTerm(term, row, c) && !IsInputTermMatched(m_matchState, row, c, true)) {
      // The term's own counters are carried into the link for these Taiwanese and Thai cases;
      // otherwise the detail left by earlier pairs would replace them.
      if ((m_eCountry == Country::kTWN || m_eCountry == Country::kTHA) &&
          (term.m_mfMatch.m_ai32Counters[4] == 15 || term.m_mfMatch.m_ai32Counters[4] == 2)) {
        detail = term.m_mfMatch;
      }
      s = kLinkExact;
      // An exact pair marks the first street match as forced, except in a level-only walk without
      // a penalty. PenalizeQualifierMismatch reads the same kind of mark on the locality match.
      if (!(levelOnly != 0 && penalty == 0)) {
        ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
        if (street != nullptr) street->m_bForced = 1;
      }
      // Columns recorded for a lower score no longer tie once an exact pair is found.
      if (term.m_i32Score < kLinkExact) ClearBits(term.m_bsColumns);
      OnUnitWord(term, row, c, s);
    } else if (!AlternateName(term).IsEmpty() && SameUnits(AlternateName(term), AlternateName(input))) {
      // The penalty is already taken off here, hence skipPenalty. After linking, adding it back
      // gives 999950, which is just enough to close the high-score gate for later columns.
      s = 999950 - penalty;
      skipPenalty = true;
    } else if (iKey.IsEmpty() || IsInputTermMatched(m_matchState, row, c, nonLatin)) {
      // The last score stands.
    } else {
      // The street scorer serves the other rows too; the house number comparison below it is
      // limited to the street row.
      s = ScoreStreetTerm(term, input, detail);
      if (row == kTermStreet) {
        // The country's comparison of the two house numbers may settle the
        // score (a missing or unequal number).
        std::int32_t settled = s;
        // The comparison works on a copy, so the score changes only when the call reports that it
        // settled the matter.
        std::int32_t numberFlag = 0;
        if (ScorePostBox(settled, term, input, numberFlag)) s = settled;
        // An input number range (a kilometre mark) is compared with the
        // reference term's range.
        if (input.m_ui32RangeStart != 0) PostBoxKind(input, term);
      }
      if (m_eCountry == Country::kNLD && s <= 899999 && StartsWithDigit(iKey)) {
        ScoreDutchDigitWord(term, input, s);
      }
      adjust = true;
    }
    if (adjust) {
      if (s <= 999999) {
        if (fast) BlendTextSimilarity(s, term, input);
        // A one-word input key longer than two characters that begins the term's key scores at
        // least 800000, so "KEIZERS" is not marked down further for "KEIZERSGRACHT".
        if (s < 800000 && iKey.FindChar(u' ', 0) < 0 && Length(iKey) > 2 && tKey.StartsWith(iKey)) {
          s = 800000;
        }
      }
      if (m_eCountry == Country::kCHN) AddChineseSplitCandidate(term, input, s, row);
      if (m_eCountry == Country::kJPN) RaiseJapaneseNameScore(TermText(term), TermText(input), s);
      // Moves the score halfway to exact: 900000 becomes 950000.
      if (m_eCountry == Country::kMEX && detail.m_ai32Counters[0] == 11) {
        s = static_cast<std::int32_t>((static_cast<std::int64_t>(s) + kLinkExact) / 2);
      }
      scored = true;
    }
    // A score smaller than the penalty stays as it is, so the deduction cannot make it negative.
    if (!skipPenalty && s >= penalty) s -= penalty;
    // Fifty points let an otherwise equal input term without the mark win, whichever of the two
    // comes first.
    if (input.m_bWeak != 0) s -= 50;
    // A Canadian input text at least three characters shorter than the term's loses 20000. Without
    // a penalty this covers scores from 20000 to 997999, so near-exact pairs keep theirs.
    if (m_eCountry == Country::kCAN && static_cast<std::int64_t>(s) + 2000 < kLinkExact - penalty &&
        s > 19999 && Length(TermText(input)) + 2 < Length(TermText(term))) {
      s -= 20000;
      if (detail.m_ai32Counters[4] == 15 && detail.m_ai32Counters[5] == 1 &&
          QualifierText(term).IsEmpty() && !QualifierText(input).IsEmpty()) {
        s = 0;
      }
    }
    // An input term held by one of m_termCandidates needs a clearly better score: with an
    // effective limit of 700000, more than 819999. A counter 5 of 15 lifts this demand.
    const bool candidateCondition = detail.m_ai32Counters[5] == 15 ||
                                    !input.m_bsCandidates.Intersects(m_termCandidates) ||
                                    s > 949999 || s > effective + 119999;
    // The comparison is strict, so among equal scores the earliest column keeps the link.
    if (s > term.m_i32Score && s >= effective && candidateCondition) {
      const UniString& tName = NormalizedText(term);
      const UniString& iName = NormalizedText(input);
      // When either name has at most three characters and the qualifiers differ, the pair is still
      // linked, but the mismatch is flagged unless one of the term's descriptors equals one of the
      // input's, in either position.
      if ((Length(tName) <= 3 || Length(iName) <= 3) && !QualifierText(term).IsEmpty() &&
          !QualifierText(input).IsEmpty() && !SameUnits(QualifierText(term), QualifierText(input))) {
        const UniString* own[2] = {&PreDescriptor(term), &PostDescriptor(term)};
        const UniString* other[2] = {&PreDescriptor(input), &PostDescriptor(input)};
        bool shared = false;
        for (const UniString* a : own) {
          for (const UniString* b : other) shared = shared || SameUnits(*a, *b);
        }
        if (!shared) m_bShortNameMismatch = 1;
      }
      // The old tie columns belong to the score now beaten, so they are cleared before the new
      // link is stored.
      ClearBits(term.m_bsColumns);
      LinkSearchTermToInputTerm(term, s, row, c);
      term.m_mfMatch = detail;
      OnTermLinked(term, input);
    }
    if (tie) {
      // After a link the score equals the term's, so the winner's own column is recorded here as
      // well, followed by later columns that equal it.
      if (s >= effective && candidateCondition && s == term.m_i32Score) SetBit(term.m_bsColumns, i);
      continue;
    }
    if (s > 999999) break;
  }
  // The name-equality fallback needs row 0, at least one pair that was really scored, a term score
  // of 349999 or less, and a name that differs from the key; with equal texts it would only repeat
  // the key comparison.
  if (row == 0 && scored && term.m_i32Score <= 349999 &&
      !SameUnits(NormalizedText(term), NormalizedKey(term))) {
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      const InputTerm& input = terms[i];
      const auto c = static_cast<std::int64_t>(i);
      if (!SameUnits(NormalizedText(input), NormalizedText(term))) continue;
      if (c > 0 && s + 200000 < fallbackScore && FirstEqualColumn(input) < c) continue;
      if (m_bRestrictToCurrent != 0 && !TestBit(input.m_bsCandidates, current)) continue;
      // The link goes to column 0 of row 0, whichever column held the equal name.
      LinkSearchTermToInputTerm(term, fallbackScore, 0, 0);
      break;
    }
    // If the term is still below the limit, the state of the postal code match can supply a fixed
    // score: 650000, or 800000 in fast completion.
    if (term.m_i32Score < effective && m_matchState.m_emPostalCode.m_i32Quality == 13 &&
        m_matchState.m_bTail2 != 0) {
      LinkSearchTermToInputTerm(term, postalScore, 0, 0);
    }
  }
  return result();
}

// Rescores an input whose first word is a number as if its digits were misread letters, and only
// ever raises the score. The word "108" becomes "IOB"; a pair score of 950000 then counts as
// 850000.
void CountryProcessor::ScoreDutchDigitWord(const SearchTerm& term, const InputTerm& input,
                                           std::int32_t& score) {
  const UniString& tKey = NormalizedKey(term);
  const std::uint32_t first = tKey.FirstCodePoint();
  // These are the letters a rewritten digit can produce, so a term key with another first letter
  // cannot gain and is left early.
  if (first != u'B' && first != u'G' && first != u'I' && first != u'O' && first != u'S' &&
      first != u'Z') {
    return;
  }
  // TakeFirstWord shortens its argument, so the walk is done on a copy of the input's key.
  UniString rest(m_pAllocator, NormalizedKey(input));
  UniString word = UniString::TakeFirstWord(rest);
  if (word.IsEmpty() || !IsAllDigits(word)) return;
  RewriteDigitsAsLetters(word);
  // Digits without a letter counterpart, such as 3 or 7, remain after the rewriting and end the
  // attempt.
  if (HasDigit(word)) return;
  word.Append(rest);
  const std::int32_t pair = ScoreStreetNamePair(word, tKey);
  // The rewriting costs 100000, and the result stops at 0.
  const std::int32_t lowered = pair > 100000 ? pair - 100000 : 0;
  if (lowered > score) score = lowered;
}

}  // namespace QV

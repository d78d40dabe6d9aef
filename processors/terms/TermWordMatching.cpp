// Matching one search term against one row of input terms: a scoring pass
// with the element-specific decisions, then a looser pass for the countries
// whose words allow it.

#include "processors/base/CountryProcessor.h"
#include "processors/matching/ElementScoreTables.h"
#include "processors/matching/MatchDetailExchange.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// The scores of one call: set A against another row that the input fills,
// set B otherwise.
struct WordScoreSet {
  // The values perfect, nearPerfect, high and mid are finished scores for pairs decided by a rule,
  // and exact is the looser pass's score for equal texts. A computed score loses deduction in the
  // first pass and the penalty in the looser one.
  std::int32_t exact, perfect, nearPerfect, high, mid, pass2Penalty, deduction;
};
// These scores lie 20,000 below the own row's and the penalty 20,000 above, the same amount as
// deduction. Adding deduction back puts both sets on one scale (980,000 + 20,000 = 1,000,000),
// which the stop tests in MatchTermWords rely on, so a change to one value needs its partners
// changed too.
constexpr WordScoreSet kOtherRowScores = {930000, 980000, 979950, 950000, 970000, 70000, 20000};
constexpr WordScoreSet kOwnRowScores = {950000, 1000000, 999950, 970000, 990000, 50000, 0};

// Countries whose input terms may share the best score, and which have no
// looser pass (Canada has no looser pass either).
bool SharesBestScore(std::int32_t c) {
  switch (c) {
    case Country::kHKG: case Country::kJPN: case Country::kKAZ: case Country::kKOR:
    case Country::kMAC: case Country::kMKD: case Country::kRUS: case Country::kTHA:
    case Country::kTWN: case Country::kBGR: case Country::kCHN: case Country::kGRC:
    case Country::kBLR: case Country::kUKR:
      return true;
    default:
      return false;
  }
}

// Compares code points, so a character stored as two units counts as one; an empty text on either
// side gives false.
bool FirstCharsEqual(const UniString& a, const UniString& b) {
  return !a.IsEmpty() && !b.IsEmpty() && a.FirstCodePoint() == b.FirstCodePoint();
}

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool IsDigitText(const UniString& text) { return !text.IsEmpty() && text.IsAllDigits(); }

std::uint32_t DigitValue(const UniString& text) {
  UniString digits(text.GetAllocator());
  digits.AssignDigitsOf(text, 0);
  return digits.ToUnsigned();
}

// The score of a numbered unit "UNIT 12" or "UNIT 3-15" against the input
// number n; -1 when R holds no digit.
std::int32_t NumberedUnitScore(const UniString& keyText, const UniString& inputText,
                               const WordScoreSet& set) {
  // R is the part after the last blank: "12" from "UNIT 12", "3-15" from "UNIT 3-15". A hyphen at
  // position 0 does not count as a range.
  const UniString r = UniString::ConstructAfterLast(keyText, u' ');
  if (!HasDigit(r)) return -1;
  const std::uint32_t n = DigitValue(inputText);
  const std::int32_t hyphen = r.FindChar(u'-', 0);
  if (hyphen <= 0 && keyText.CountWords() == 2 && SameUnits(r, inputText)) return set.perfect;
  // Equal values spelled differently, such as "012" against "12", fail the text comparison above
  // and earn mid instead of perfect: 990,000 against 1,000,000 in the own row.
  if (hyphen < 0 && DigitValue(r) == n) return set.mid;
  if (hyphen > 0) {
    UniString a(r.GetAllocator());
    UniString b(r.GetAllocator());
    r.SplitAt(hyphen, a, b);
    // The second half still begins with the hyphen, so its first character is dropped. "3-15"
    // gives low 3 and top 15, and 7 earns mid. "3-" leaves b empty and top 0, which stands for no
    // upper end.
    if (!b.IsEmpty()) b.KeepRight(static_cast<std::int32_t>(b.GetCharLength()) - 1);
    if (IsDigitText(a) && (b.IsEmpty() || b.IsAllDigits())) {
      const std::uint32_t low = a.ToUnsigned();
      const std::uint32_t top = b.IsEmpty() ? 0 : DigitValue(b);
      if (low <= n && (top == 0 || n <= top)) return set.mid;
    }
  }
  return set.high;
}

// The full text of an input term, or its attached text when it has none.
const UniString& SlashSource(const InputTerm& input) {
  return FullText(input).IsEmpty() ? AttachedText(input) : FullText(input);
}

// `text` with the slashes, full stops and brackets that part its words as
// blanks ("FRANKFURT/M.", "FRANKFURT (ODER)" give "FRANKFURT M",
// "FRANKFURT ODER").
UniString WordsApart(const UniString& text) {
  UniString out(text);
  for (const char16_t c : {u'/', u'.', u'(', u')'}) out.ReplaceCodePoint(c, u' ');
  // Neighbouring marks and blanks leave runs of blanks, as before "(ODER)"; the word-taking calls
  // of ScoreLetterAsNameWord need single ones.
  CollapseBlanks(out);
  out.TrimIfSpaced();
  return out;
}

// The one letter that ends a German town's input when it stands for a word
// of the town's name ("FRANKFURT/M" for Frankfurt am Main, "HALLE S" for
// Halle (Saale)): the input with the letter written out as each word of the
// reference after its first that begins with it, scored by `score`, less
// 5,000 per letter the input left out; the best of them, 0 when no word of
// the reference begins with the letter.
template <typename Score>
std::int32_t ScoreLetterAsNameWord(const UniString& input, const UniString& reference,
                                   Score score) {
  UniString front = WordsApart(input);
  const UniString letter = UniString::TakeLastWord(front);
  front.TrimIfSpaced();
  // A last word of several characters, one that is no letter, or nothing in front of it means
  // there is no abbreviation to write out.
  if (letter.GetCharLength() != 1 || front.IsEmpty() ||
      (CharClassOf(letter.FirstCodePoint()) & (CC_UPPER | CC_LOWER)) == 0) {
    return 0;
  }
  UniString words = WordsApart(reference);
  UniString::TakeFirstWord(words);
  words.TrimIfSpaced();
  std::int32_t best = 0;
  while (!words.IsEmpty()) {
    // The word leaves the list before it is tested, so a skipped word cannot keep the loop going.
    const UniString word = UniString::TakeFirstWord(words);
    words.TrimIfSpaced();
    const auto length = static_cast<std::int32_t>(word.GetCharLength());
    // A one-letter word would only give back the input as it stands.
    if (length < 2 || word.FirstCodePoint() != letter.FirstCodePoint()) continue;
    UniString written(front);
    written.AppendWithSeparator(word, u' ');
    // "FRANKFURT M" against "FRANKFURT AM MAIN": AM is passed over, MAIN gives "FRANKFURT MAIN",
    // and its score loses 5,000 * 3 = 15,000 for the three letters left out.
    const std::int32_t s = score(written) - 5000 * (length - 1);
    if (s > best) best = s;
  }
  return best;
}

}  // namespace

// Walks the input terms of one row and links the search term to the one that scores best. A
// computed score links only when it reaches m and beats the score the term already holds, so calls
// for several rows compete through term.m_i32Score. The sub-building and building shortcuts link
// at once and return without either test. With sameLevel set, only input terms of the term's own
// level are compared, otherwise only those of other levels.
void CountryProcessor::MatchTermWords(SearchTerm& term, std::int64_t row, std::int32_t minimum,
                                      bool sameLevel) {
  if (row < 0 || row >= kInputTermRowCount) return;
  MatchFlags detail;
  const std::int64_t kind = term.m_i64Kind;
  const std::int64_t level = term.m_i64SubKind;
  const bool ownRow = row == kind;
  const WordScoreSet& set = !ownRow && HasInputElement(row) ? kOtherRowScores : kOwnRowScores;
  const bool tie = ownRow && SharesBestScore(m_eCountry);
  std::int32_t m = minimum;
  // Another row has to reach at least 880,000, even if the caller would accept less.
  if (!ownRow && m < 880000) m = 880000;
  if (kind == kTermLocality && level != 0 && !(sameLevel && row == kTermLocality) &&
      (m_ui16SecondSettingFlags & 0x1) == 0) {
    // This replaces the minimum, whether the one so far was lower or higher.
    m = 900000;
  }
  bool lengthPenalty = false;
  if (sameLevel && ownRow && m_bRestrictToCurrent == 0) {
    lengthPenalty = MatchesJapaneseUnit(term);
    if (m_eCountry == Country::kJPN && lengthPenalty && TermText(term).GetCharLength() == 4 &&
        m > 750000) {
      // The bar is lowered here because the same flag later takes 60,000 off for each character
      // the input text lacks.
      m = 750000;
    }
  }
  const std::uint64_t current = m_matchState.m_stCurrentCandidate;
  const std::int32_t tableRow = m_eProcessMode == kProcessFastCompletion ? 1 : 0;
  // A kind outside the table gets limit 0, which keeps the index in range and makes the score test
  // in passesFilters hold for ordinary scores.
  const std::int32_t kindLimit =
      kind >= 0 && kind < kElementKinds ? ElementScoreLimits[tableRow][kind] : 0;
  InputTermRow& terms = m_inputTermRows[row];
  // Here s is the score left by an earlier input term, not by this one. After a poor score, a term
  // passes only if its column is not beyond FirstEqualColumn. With a limit of 800,000, a last
  // score of 590,000 gives 790,000, so the column test decides; 600,000 would be enough to skip
  // it.
  auto passesFilters = [&](const InputTerm& input, std::uint64_t i, std::int32_t s) {
    if (m_bRestrictToCurrent != 0 && !TestBit(input.m_bsCandidates, current)) return false;
    return i == 0 || s + 200000 >= kindLimit ||
           static_cast<std::int64_t>(i) <= FirstEqualColumn(input);
  };
  auto atLevel = [&](const InputTerm& input) {
    // Slots count from 1 and levels from 0, so a term of level 0 belongs with slot 1.
    return (ElementSlot(input) == level + 1) == sameLevel;
  };

  // Once set, this also rules out the looser pass, which would otherwise score the rejected input
  // term again.
  bool keywordRejected = false;
  // Declared outside the loop because passesFilters needs the last score. An input term skipped by
  // continue leaves the value as it was, unless the branch sets it first.
  std::int32_t s = 0;
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    InputTerm& input = terms[i];
    const auto column = static_cast<std::int64_t>(i);
    if (m_bRestrictToCurrent != 0 && !TestBit(input.m_bsCandidates, current)) continue;
    // Cyrillic starts at U+0400, so a search term without such letters is not compared with an
    // input term that has them.
    if (m_eCountry == Country::kRUS && TermText(input).HasCharAbove(0x3FF) &&
        !TermText(term).HasCharAbove(0x3FF)) {
      continue;
    }
    const std::int64_t slot = ElementSlot(input);
    if (slot >= 1 && static_cast<std::uint64_t>(slot) <= m_matchState.m_rows.Count() &&
        row < CandidateMatch::kGroups) {
      // The tests on slot, row count and kGroups keep both indexes inside their arrays; slot 1 is
      // element 0.
      const ElementMatch& held = m_matchState.m_rows[slot - 1].m_aMatches[row];
      if (held.m_i32Quality == 13 && held.m_i64InputTermRow != kind) continue;
    }
    // A single character is too little to compare with a locality text of three or more.
    if (m_eCountry == Country::kCHN && kind == kTermLocality &&
        TermText(term).GetCharLength() == 1 && TermText(input).GetCharLength() > 2) {
      continue;
    }
    if (m_eCountry == Country::kJPN && kind == kTermStreet && level == 1) {
      const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
      // Once the first street level matches exactly, the second level accepts only input terms
      // that share a candidate with that match.
      if (street != nullptr && street->m_i32Score == kExactScore &&
          !street->m_bsCandidates.Intersects(input.m_bsCandidates)) {
        continue;
      }
      // A second-level term is dropped when an earlier first-level term of a shared candidate
      // consists of digits alone. Column 0 has no earlier term to look at.
      if (m_bJapaneseStreetNumber == 0 && slot == 2 && i != 0) {
        bool numbered = false;
        for (std::uint64_t j = 0; j < i && !numbered; ++j) {
          const InputTerm& earlier = terms[j];
          numbered = ElementSlot(earlier) == 1 &&
                     earlier.m_bsCandidates.Intersects(input.m_bsCandidates) &&
                     !TermText(earlier).IsEmpty() && IsDigitText(FullText(earlier));
        }
        if (numbered) continue;
      }
    }
    if (kind == kTermOrganization) {
      if (row == kTermStreet && (m_ui32TermSummary & 0x8) != 0 && slot == 1) continue;
      // Outside the organization row, a "UNIT" with attached text is open only to search terms
      // that are themselves "UNIT" or start with "UNIT ".
      if (row != kTermOrganization && NormalizedKey(input).EqualsAscii("UNIT") &&
          !AttachedText(input).IsEmpty() && !NormalizedKey(term).StartsWithAscii("UNIT ") &&
          !SameUnits(NormalizedKey(term), NormalizedKey(input))) {
        continue;
      }
    }
    if (!passesFilters(input, i, s)) continue;
    const bool levelOk = atLevel(input);
    if (levelOk && kind == kTermSubBuilding && row == kTermSubBuilding) {
      // These checks run from the most specific to the general. A true result ends the whole call,
      // so neither later input terms nor the looser pass are tried.
      if (MatchSuiteWords(term, row, column, set.deduction)) return;
      if (IsUnitMatchForced(term, row, column, set.deduction)) return;
      const std::int32_t blank = term.m_usKeyText.FindChar(u' ', 0);
      // The input number 12 with the descriptor "UNIT" meets the key "UNIT 12" here: the words
      // before the first blank agree, and NumberedUnitScore compares the rest. Its -1 sends the
      // pair on to the general scoring.
      if (IsDigitText(TermText(input)) && !PreDescriptor(input).IsEmpty() && blank > 0 &&
          SameUnits(UniString::ConstructLeft(term.m_usKeyText, blank), PreDescriptor(input))) {
        const std::int32_t unit = NumberedUnitScore(term.m_usKeyText, TermText(input), set);
        if (unit >= 0) {
          LinkSearchTermToInputTerm(term, unit, row, column);
          return;
        }
      }
    }
    if (levelOk && kind == kTermBuilding) {
      // Two empty keys have to be linked here, because the general path below skips empty keys.
      if (row == kTermBuilding && NormalizedKey(term).IsEmpty() && sameLevel &&
          NormalizedKey(input).IsEmpty()) {
        LinkSearchTermToInputTerm(term, kExactScore, row, column);
        term.m_mfMatch = detail;
        return;
      }
      if (IsSameBuildingText(term, input)) {
        LinkSearchTermToInputTerm(term, set.perfect, row, column);
        term.m_mfMatch = detail;
        return;
      }
      if (m_eCountry == Country::kGBR && !term.m_usKeyText.IsEmpty() &&
          SlashSource(input).FindChar(u'/', 1) > 0) {
        // An input such as "12/3" goes on to scoring only against a key that starts and ends with
        // a digit, holds a slash and has the same text before it: "12/14" passes, "14/3" and "12A"
        // do not.
        const UniString& key = term.m_usKeyText;
        const bool numbered = (CharClassOf(key.FirstCodePoint()) & CC_DIGIT) != 0 &&
                              (CharClassOf(key.CodePointAt(static_cast<std::int32_t>(
                                   key.GetCharLength()) - 1)) & CC_DIGIT) != 0 &&
                              key.FindChar(u'/', 0) >= 0;
        UniString a = UniString::ConstructBeforeFirst(TermText(input), u'/');
        UniString b = UniString::ConstructBeforeFirst(key, u'/');
        a.TrimIfSpaced();
        b.TrimIfSpaced();
        if (!numbered || !SameUnits(a, b)) continue;
      }
    }
    if (NormalizedKey(term).IsEmpty() || NormalizedKey(input).IsEmpty()) continue;
    // In another row, the first characters must agree before a pair is scored at all.
    if (!ownRow && !FirstCharsEqual(NormalizedKey(term), NormalizedKey(input))) continue;
    // Where ties count, scoring goes on after a perfect match so that equal columns can still be
    // collected. Elsewhere a held score of 999,950, or 979,950 against another row, closes the
    // comparison.
    if (levelOk && (tie || term.m_i32Score + set.deduction < 999950)) {
      if (IsExactInputTerm(term, row, column)) {
        ClearBits(term.m_bsColumns);
        s = set.perfect;
        if (!(sameLevel && ownRow) && kind >= 0 && kind < CandidateMatch::kGroups) {
          // A perfect match found in another row or level is marked as forced on the term's own
          // element, and the match held for the input's slot has its kind reset. The null and
          // range tests matter because either match row may not exist.
          CandidateMatch* own = EnsureMatchRows(level);
          if (own != nullptr) own->m_aMatches[kind].m_bForced = 1;
          if (!ownRow && slot >= 1 && static_cast<std::uint64_t>(slot) <= m_matchState.m_rows.Count() &&
              row < CandidateMatch::kGroups) {
            m_matchState.m_rows[slot - 1].m_aMatches[row].m_i32Kind = 0;
          }
        }
        OnUnitWord(term, row, column, s);
      } else if ((!FirstKeyVariant(input).IsEmpty() &&
                  SameUnits(FirstKeyVariant(input), FirstKeyVariant(term))) ||
                 (!QualifierText(input).IsEmpty() &&
                  SameUnits(FirstKeyVariant(input), NormalizedKey(term)))) {
        // Lies 50 below perfect, so an input term that is equal outright still wins over one equal
        // only through a key variant.
        s = set.nearPerfect;
      } else if (IsInputTermMatched(m_matchState, row, column, false)) {
        // An input term that is already matched can still be taken by the two equality tests
        // above, but not by a computed score.
        continue;
      } else {
        // The scorer leaves its comparison detail in the term: let it fill
        // the call's detail, which a link copies, and keep the term's own.
        ExchangeMatchDetails(term.m_mfMatch, detail);
        TermScoreRecord record;
        s = ScoreTermAgainstReference(term, input, row, record) - set.deduction;
        ExchangeMatchDetails(term.m_mfMatch, detail);
        if (m_eCountry == Country::kGBR &&
            (kind == kTermBuilding || kind == kTermSubBuilding) &&
            NormalizedKey(input).GetCharLength() > 10 &&
            NormalizedKey(input).FindChar(u' ', 0) >= 0 &&
            NormalizedKey(term).EndsWith(NormalizedKey(input))) {
          // Moves the score three quarters of the way to 1,000,000: 600,000 becomes 900,000. It
          // applies when a long input key of several words is the tail of the term's key.
          s = static_cast<std::int32_t>((static_cast<std::int64_t>(s) + 3000000) / 4);
        }
        if (kind == kTermOrganization && PreDescriptor(term).IsEmpty() &&
            !PreDescriptor(input).IsEmpty()) {
          UniString word(m_pAllocator, PreDescriptor(input));
          if (IsElementKeyword(word, m_eCountry, 3, false) &&
              ScoreElementTexts(4, input.m_i64SourceRow, TermText(input), TermText(term), 0) > s) {
            // The zero is what the filters see for the next input term, since continue skips the
            // link test.
            s = 0;
            keywordRejected = true;
            continue;
          }
        }
        if (kind == kTermOrganization && row == kTermOrganization &&
            !NormalizedText(term).IsEmpty()) {
          if (!QualifierText(input).IsEmpty() &&
              QualifierText(input).FirstCodePoint() == NormalizedText(term).FirstCodePoint()) {
            AdjustScoreByQualifier(s, NormalizedText(term), QualifierText(input));
          }
          if (m_eCountry == Country::kGBR && s >= 600001 && s <= 799999 &&
              m_matchingLibrary.CompareStrings(kMatcher16, NormalizedText(input),
                                               NormalizedText(term), 1) > 370000) {
            // Both results lie above the band of 600,001 to 799,999 that leads here, so this step
            // can only raise the score.
            s = NormalizedText(input).StartsWith(
                    UniString::ConstructBeforeFirst(NormalizedText(term), u' '))
                    ? 900000
                    : 800000;
          }
        }
        if (kind == kTermBuilding && NormalizedKey(term).StartsWithAscii("UNIT ") &&
            NormalizedKey(input).EqualsAscii("UNIT") && !AttachedText(input).IsEmpty()) {
          UniString rest(m_pAllocator, NormalizedKey(term));
          UniString::TakeFirstWord(rest);
          rest.TrimIfSpaced();
          // Without a letter the earlier score stands: "UNIT 12" leaves "12", while "UNIT 12A"
          // leaves "12A", which is scored against the attached text and replaces s.
          if ((rest.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0) {
            s = ScoreElementTexts(kTermBuilding, row, AttachedText(input), rest, 0) -
                set.deduction;
          }
        }
        if (kind == kTermLocality && (m_ui16SettingFlags & 0x4) == 0) {
          const auto keyLength = static_cast<std::int32_t>(NormalizedKey(term).GetCharLength());
          const auto textLength = static_cast<std::int32_t>(NormalizedText(input).GetCharLength());
          if (keyLength < 15 && textLength > keyLength + 5 &&
              !NormalizedText(input).StartsWith(NormalizedKey(term))) {
            // The whole difference in length counts, not just the part beyond five. A key of 6 and
            // a text of 14 characters cost 8 * 5,000 = 40,000, so 900,000 becomes 860,000.
            const std::int64_t lowered =
                static_cast<std::int64_t>(s) - 5000LL * (textLength - keyLength);
            s = lowered > 0 ? static_cast<std::int32_t>(lowered) : 0;
          }
        }
        if (lengthPenalty) {
          const auto lacking = static_cast<std::int64_t>(TermText(term).GetCharLength()) -
                               static_cast<std::int64_t>(TermText(input).GetCharLength());
          if (lacking > 0) {
            // A term of four characters against an input of two loses 120,000: 950,000 becomes
            // 830,000. The result stops at 0.
            const std::int64_t lowered = static_cast<std::int64_t>(s) - 60000 * lacking;
            s = lowered > 0 ? static_cast<std::int32_t>(lowered) : 0;
          }
        }
        if (kind == kTermLocality) {
          const UniString a = UniString::ConstructLastWord(TermText(term));
          const UniString b = UniString::ConstructLastWord(TermText(input));
          if (IsDigitText(a) && IsDigitText(b) && SameUnits(a, b)) {
            // Equal closing numbers halve the distance to 1,000,000, so 800,000 becomes 900,000.
            // Scores up to 500,000 go to 750,000, the value the formula gives at 500,000, so the
            // order of scores is kept.
            s = s <= 500000 ? 750000 : s + (1000000 - s) / 2;
          }
          if (m_eCountry == Country::kDEU) {
            const std::int32_t written = ScoreLetterAsNameWord(
                NormalizedKey(input), NormalizedText(term), [&](const UniString& text) {
                  return ScoreElementTexts(kind, row, text, NormalizedText(term), 0) -
                         set.deduction;
                });
            // The written-out form can only improve the score; plain scoring stands when it is
            // better.
            if (written > s) s = written;
          }
        }
        if (m_eCountry == Country::kJPN && kind == kTermLocality && s >= 600000 &&
            s <= 749999 && slot == 3 && TermText(term).EndsWith(TermText(input))) {
          // Lifts the band to between 800,000 and 949,999.
          s += 200000;
        }
      }
      if (s >= m && s > term.m_i32Score) {
        // A better score makes the columns tied at the old one obsolete.
        ClearBits(term.m_bsColumns);
        LinkSearchTermToInputTerm(term, s, row, column);
        term.m_mfMatch = detail;
      } else if (s >= m && s == term.m_i32Score && tie) {
        // The link stays with the earlier input term; this column is only noted as equally good.
        SetBit(term.m_bsColumns, i);
      }
    }
    // Nothing can beat a full score, so the search ends, except where further columns may tie with
    // it.
    if (!tie && s + set.deduction >= kExactScore) break;
  }

  // The looser pass.
  if (SharesBestScore(m_eCountry) || m_eCountry == Country::kCAN) return;
  if (keywordRejected || term.m_i32Score + set.deduction >= 999950) return;
  std::int32_t penalty = set.pass2Penalty;
  std::int32_t exact = set.exact;
  // Without descriptors there is nothing to hold against the looser comparison: in the own row the
  // penalty falls from 50,000 to 0 and equal texts earn 1,000,000 instead of 950,000. With
  // descriptors, the pass runs only while the term's score is below the accepted one.
  if (PreDescriptor(term).IsEmpty() && PostDescriptor(term).IsEmpty()) {
    penalty = set.deduction;
    exact = set.perfect;
  } else if (term.m_i32Score >= kAcceptedScore) {
    return;
  }
  // The first pass's last score must not steer the filters of this pass.
  s = 0;
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    InputTerm& input = terms[i];
    const auto column = static_cast<std::int64_t>(i);
    if (!passesFilters(input, i, s)) continue;
    if (NormalizedKey(term).IsEmpty() || NormalizedText(input).IsEmpty()) continue;
    if (!ownRow && !FirstCharsEqual(NormalizedKey(term), NormalizedText(input))) continue;
    if (atLevel(input) && term.m_i32Score < kAcceptedScore && !NormalizedKey(input).IsEmpty()) {
      bool equal;
      // Han text is compared in full only; other texts may also agree between the input's key and
      // the term's text.
      if (m_eCountry == Country::kJPN &&
          (FullText(input).GetClassFlags() &
           (CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B | CC_HAN_GROUP_C)) != 0) {
        equal = SameUnits(FullText(input), TermText(term));
      } else {
        equal = SameUnits(NormalizedKey(input), NormalizedText(term)) ||
                SameUnits(FullText(input), TermText(term));
      }
      if (equal && !IsInputTermMatched(m_matchState, row, column, true)) {
        s = exact;
      } else if (IsInputTermMatched(m_matchState, row, column, false)) {
        continue;
      } else {
        // Slashed numbers were settled by the stricter rule of the first pass, so only equal texts
        // get through here.
        if (m_eCountry == Country::kGBR && !term.m_usKeyText.IsEmpty() &&
            SlashSource(input).FindChar(u'/', 1) > 0 &&
            (CharClassOf(term.m_usKeyText.FirstCodePoint()) & CC_DIGIT) != 0) {
          continue;
        }
        if (m_eCountry == Country::kARE && HasDigit(FullText(input)) &&
            HasDigit(term.m_usKeyText)) {
          // ToUpper changes its text in place, hence the copies. A numbered villa is not matched
          // to a numbered cluster.
          UniString a(m_pAllocator, FullText(input));
          UniString b(m_pAllocator, term.m_usKeyText);
          a.ToUpper();
          b.ToUpper();
          if ((a.FindAscii("VILLA", 0) >= 0 || a.FindAscii("VILA", 0) >= 0) &&
              b.FindAscii("CLUSTER", 0) >= 0) {
            continue;
          }
        }
        if (SameUnits(NormalizedText(input), NormalizedKey(input))) continue;
        // The comparison is crosswise, the input's key against the term's text, which is why it is
        // skipped when the input's own text and key are the same.
        s = ScoreElementTexts(kind, row, NormalizedKey(input), NormalizedText(term), 0) - penalty;
      }
      if (s > term.m_i32Score && s >= m) {
        LinkSearchTermToInputTerm(term, s, row, column);
        if (kind == kTermStreet) term.m_mfMatch = detail;
      }
    }
    // Equal texts reach the same total under each setting: 950,000 + 50,000, 930,000 + 70,000 or
    // 1,000,000 + 0.
    if (s + penalty >= kExactScore) return;
  }
}

}  // namespace QV

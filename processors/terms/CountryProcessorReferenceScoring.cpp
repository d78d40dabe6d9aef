// The scoring of reference sub-entries against the input's numbers, slot by
// slot, the classification of the slot scores into match kinds and quality
// codes, and the number test of the input-term step.

#include "processors/base/CountryProcessor.h"

#include <algorithm>
#include <cstring>

#include "processors/matching/NumericRange.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Byte that closes one section of a reference entry. '|' closes the whole entry and ';' separates
// the alternatives inside a section. The cast matters where plain char is signed: an uncast 0xA4
// is 164 and would never equal the negative char read from the text.
constexpr char kSectionEnd = static_cast<char>(0xA4);

// Tests p against end first, so the byte at end is never read. Running out of text counts as a
// section end like the two marks do.
bool EndsSection(const char* p, const char* end) {
  return p >= end || *p == '|' || *p == kSectionEnd;
}

// The end of the section that starts at p: the next 0xA4 or '|', or the
// text's end.
const char* SectionEnd(const char* p, const char* end) {
  while (!EndsSection(p, end)) ++p;
  return p;
}

// The end of the alternative that starts at p.
const char* AlternativeEnd(const char* p, const char* sectionEnd) {
  while (p < sectionEnd && *p != ';') ++p;
  return p;
}

// Tests a prefix, so "S/N" followed by further characters in the same alternative also matches.
// The length check comes first and keeps the three reads inside the range.
bool IsNoNumber(const char* a, const char* end) {
  return end - a >= 3 && a[0] == 'S' && a[1] == '/' && a[2] == 'N';
}

UniString Latin1Text(const char* start, const char* end) {
  UniString text;
  text.AssignLatin1(start, static_cast<std::uint32_t>(end - start));
  return text;
}

// Slot k's element group and candidate-match row (0-based).
void SlotToElementMatch(std::int64_t k, std::int64_t& group, std::uint64_t& row) {
  // Slots 0 and 1 share group 0, 2 and 3 group 1, 4 stands alone in group 2, and 5 to 7 are rows 0
  // to 2 of group 3. For example, k = 6 gives group 3, row 1. The index is not checked, so k must
  // lie within 0 to 7.
  static constexpr std::int64_t kGroups[kNumberSlots] = {0, 0, 1, 1, 2, 3, 3, 3};
  group = kGroups[k];
  row = k == 7 ? 2 : (k == 1 || k == 3 || k == 6) ? 1 : 0;
}

}  // namespace

// Picks the rule set handed to NumberRange::Parse and Compare. A set element option wins over the
// country, and countries not listed get 0.
std::int32_t CountryProcessor::RangeDialect() const {
  if (m_bElementOption != 0) return 4;
  switch (m_eCountry) {
    case Country::kCAN: return 1;
    case Country::kGBR: case Country::kMEX: return 2;
    case Country::kIND: case Country::kFRA: case Country::kUSA: return 3;
    default: return 0;
  }
}

// Maps the ordinal of a reference section to the input slot whose term belongs to it. The result
// is -1 for a section outside the map, an unmapped one, or a slot without a term, so callers must
// test for a negative value before indexing.
std::int64_t CountryProcessor::SectionTermPosition(std::int64_t s) const {
  const std::int64_t p = s >= 0 && s < 8 ? m_ai64TermSlotMap[s] : -1;
  return p >= 0 && p < kNumberSlots && m_abSlotHasTerm[p] ? p : -1;
}

// Form 0 stands for a range in which no number was found, so a term made up of text alone answers
// false here.
bool CountryProcessor::SectionTermCarriesNumber(std::int64_t s) const {
  const std::int64_t p = SectionTermPosition(s);
  return p >= 0 && m_aInputRanges[p].m_i32Form != 0;
}

// Turns each slot's raw score into kind and quality, and rewrites some scores on the way. Quality
// 5 is a settled state: such a slot keeps its kind and quality, though its score may still change.
// Needs the scores, rule flags and coverage indexes to be set beforehand, since all three are read
// here.
std::int32_t CountryProcessor::ClassifyElementResults() {
  bool weak = false, strong = false;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const bool firstModes = m_eProcessMode == kProcessCertified || m_eProcessMode == kProcessBatch;
  for (std::int64_t k = 0; k < kNumberSlots; ++k) {
    ElementResult& r = m_matchState.m_aResults[k];
    r.m_i32Code2 = 0;
    std::int32_t& s = r.m_i32Score;
    // s is a reference into the result, so the merge of 250000 into 500000 is stored as well and
    // later readers see just the one value.
    if (s == 250000) s = 500000;
    if (s == 500000) {
      if (fast) {
        if (r.m_i32Quality != 5) {
          r.m_i32Kind = 3;
          r.m_i32Quality = 7;
          weak = true;
        }
      } else {
        // The first word is enough because bit k stands for slot k and there are eight slots. An
        // empty set means that nothing is confirmed.
        const std::uint32_t confirmed =
            m_referenceKinds.WordCount() != 0 ? m_referenceKinds.Words()[0] : 0;
        // The shift binds tighter than the '&', so this tests bit k: confirmed = 5 exempts slots 0
        // and 2. Keyword bit 1 covers slots 0 and 1, keyword bit 2 covers slots 2 and 3; slots 4
        // to 7 can be exempted by the reference alone.
        const bool exempt = (confirmed >> k & 1u) != 0 ||
                            (k <= 1 && (m_ui32KeywordExemptions & 1u) != 0) ||
                            ((k == 2 || k == 3) && (m_ui32KeywordExemptions & 2u) != 0);
        if (exempt) {
          // An exempt mismatch starts again from 0. It rises to 600000 below when the slot already
          // had a kind and its quality is not 5; otherwise the 0 stands.
          s = 0;
          r.m_bRuleFlag = 1;
          r.m_i32Code2 = 1;
          if (r.m_i32Quality != 5) {
            if (r.m_i32Kind != 0) {
              r.m_i32Kind = 2;
              r.m_i32Quality = 4;
              s = 600000;
            } else {
              r.m_i32Quality = 0;
            }
          }
        } else if (r.m_i32Quality != 5) {
          r.m_i32Kind = 3;
          r.m_i32Quality = firstModes ? 3 : 7;
          weak = true;
        }
      }
    } else if (r.m_i32Quality != 5) {
      switch (s) {
        case 1000000: r.m_i32Kind = 6; r.m_i32Quality = 13; strong = true; break;
        case 990000: r.m_i32Kind = 5; r.m_i32Quality = 12; strong = true; break;
        case 900000: r.m_i32Kind = 5; r.m_i32Quality = 9; r.m_i32Code2 = 6; strong = true; break;
        case 700000: r.m_i32Kind = 4; r.m_i32Quality = 9; strong = true; break;
        case 600000: r.m_i32Kind = 2; r.m_i32Quality = 4; strong = true; break;
        case 200000: r.m_i32Kind = 0; r.m_i32Quality = 8; break;
        case 0:
          // The kind left from before decides what a zero score means. A slot that had one ends up
          // like a 600000 slot, but without setting the strong flag; a slot without one stays
          // unrated.
          if (r.m_i32Kind != 0) {
            r.m_i32Kind = 2;
            r.m_i32Quality = 4;
            s = 600000;
          } else {
            r.m_i32Quality = 0;
          }
          break;
        default: break;
      }
      const bool known = s == 0 || s == 200000 || s == 600000 || s == 700000 || s == 900000;
      // Without the rule flag, a score below 990000 loses the quality chosen above but keeps its
      // kind and its strong mark. For example, 700000 with flag 0 ends as kind 4, quality 7
      // instead of 9.
      if (s != 1000000 && s != 990000 && r.m_bRuleFlag == 0 && (known || s <= 989999)) {
        r.m_i32Quality = 7;
      }
    }
    // Numbers of buildings and sub-buildings confirmed by the reference
    // also settle the element match of their row when it has no text yet.
    if (k >= 4 && s >= 700000) {
      std::int64_t group;
      std::uint64_t row;
      SlotToElementMatch(k, group, row);
      ElementMatch* match = m_matchState.MatchAt(row, group);
      const std::int64_t j = r.m_i64CoverageIndex;
      const InputTerm* term = nullptr;
      // The coverage index, row and column are each checked before use. If one is out of range,
      // term stays null and the element match below is left alone.
      if (j >= 0 && static_cast<std::uint64_t>(j) < m_termCoverage.Count()) {
        const TermCoverageRecord& c = m_termCoverage[static_cast<std::uint64_t>(j)];
        const std::int64_t tr = c.m_ai64Rows[k], tc = c.m_ai64Columns[k];
        if (tr >= 0 && tr < kInputTermRowCount && tc >= 0 &&
            static_cast<std::uint64_t>(tc) < m_inputTermRows[tr].Count()) {
          term = &m_inputTermRows[tr][static_cast<std::uint64_t>(tc)];
        }
      }
      if (match != nullptr && match->m_i32Quality != 0 && term != nullptr &&
          term->m_usEntryText.IsEmpty() && term->m_usExtraText1.IsEmpty()) {
        // Works on a copy, because a match text made up of blanks must count as empty without
        // being altered itself.
        UniString blankless(match->m_usText);
        blankless.RemoveCodePoint(u' ');
        if (blankless.IsEmpty()) {
          // Copied after the rule-flag step, so the element match receives the lowered quality if
          // there was one.
          match->m_i32Quality = r.m_i32Quality;
          match->m_i32Kind = r.m_i32Kind;
          match->m_i32Score = s;
        }
      }
    }
  }
  // Bit 1 reports a slot that ended as a mismatch, bit 2 a slot with a strong score; 3 means that
  // both occurred.
  return (weak ? 1 : 0) + 2 * (strong ? 1 : 0);
}

// Lifts mismatches, marked by kind 3, to the values an exempt slot gets in ClassifyElementResults.
// It must run after that method, which assigns the kind. In fast completion this is where
// confirmations take effect, as the classification does not consult them in that mode. The
// weak/strong mask returned earlier is not updated.
bool CountryProcessor::PromoteConfirmedSlots() {
  const std::uint32_t confirmed = m_referenceKinds.WordCount() != 0 ? m_referenceKinds.Words()[0] : 0;
  bool any = false;
  for (std::int64_t k = 0; k < kNumberSlots; ++k) {
    ElementResult& r = m_matchState.m_aResults[k];
    if (r.m_i32Kind == 3 && (confirmed >> k & 1u) != 0) {
      r.m_i32Score = 600000;
      r.m_bRuleFlag = 1;
      r.m_i32Code2 = 1;
      r.m_i32Kind = 2;
      r.m_i32Quality = 4;
      any = true;
    }
  }
  return any;
}

// Walks the entry section by section, takes the best score among a section's alternatives and
// finishes with ClassifyElementResults, whose mask it returns. entry must point into text..end,
// since positions are stored as offsets from text, and j is the coverage record the classification
// looks up later. Slots whose section the entry does not reach keep their earlier result but are
// classified all the same.
std::int32_t CountryProcessor::ScoreEntry(const char* text, const char* end, const char* entry,
                                          std::uint64_t j) {
  const std::int32_t c = m_eCountry;
  const std::int32_t dialect = RangeDialect();
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  static const NumberRange kNoNumber;
  static const char kNoNumberText[1] = {'\0'};
  // Handles an entry with no sections at all. One that begins with 0xA4 merely has an empty first
  // section and must go through the loop below, hence the second test.
  if (EndsSection(entry, end) && (entry >= end || *entry == '|')) {
    for (std::int64_t s = 0; s < kNumberSlots; ++s) {
      const std::int64_t k = m_ai64NumberSlotMap[s];
      if (k < 0 || k >= kNumberSlots) continue;
      ElementResult& r = m_matchState.m_aResults[k];
      r.m_i64Count = 0;
      const bool carries = SectionTermCarriesNumber(s);
      // An input number that the reference leaves open scores 600000; nothing on either side
      // scores 0.
      r.m_i32Score = carries ? 600000 : 0;
      r.m_i64CoverageIndex = carries ? static_cast<std::int64_t>(j) : 0;
    }
    return ClassifyElementResults();
  }
  const char* p = entry;
  for (std::int64_t s = 0; s < kNumberSlots && p < end && *p != '|'; ++s) {
    const char* sectionStart = p;
    const char* sectionEnd = SectionEnd(p, end);
    // Two maps apply to one section: this one names the result slot to write, while
    // SectionTermPosition names the input slot to read. The two need not be equal.
    const std::int64_t k = m_ai64NumberSlotMap[s];
    if (k >= 0 && k < kNumberSlots) {
      ElementResult& r = m_matchState.m_aResults[k];
      // The section's input term sits where the term-slot map points.
      const std::int64_t position = SectionTermPosition(s);
      const bool hasTerm = position >= 0;
      const NumberRange& input = hasTerm ? m_aInputRanges[position] : kNoNumber;
      const char* inputNumber = hasTerm ? m_aacInputNumbers[position] : kNoNumberText;
      const bool carries = hasTerm && input.m_i32Form != 0;
      // Clearing the quality also lifts a settled 5 from an earlier entry, so the slot is rated
      // anew. The kind survives when there is a term, because the classification reads it for a
      // zero score.
      r.m_i32Quality = 0;
      if (!hasTerm) r.m_i32Kind = 0;
      std::int32_t best = 0;
      // Leading semicolons are skipped, so a section holding nothing else counts as empty.
      const char* q = p;
      while (q < sectionEnd && *q == ';') ++q;
      const char* bestStart = nullptr;
      const char* bestEnd = nullptr;
      NumberRange reference, lastRange;
      const char* lastStart = nullptr;
      const char* lastEnd = nullptr;
      bool letterCaptured = false;
      if (q == sectionEnd) {
        best = carries ? 600000 : 0;
      } else {
        // False for slots 0 and 1, and in Austria also for 6 and 7. NumberFitsReference uses the
        // same rule, and the two must stay in step to read a reference alike.
        const bool both = k > 1 && !(c == Country::kAUT && (k == 6 || k == 7));
        for (const char* a = q; a < sectionEnd;) {
          const char* altEnd = AlternativeEnd(a, sectionEnd);
          if (!carries) {
            // "S/N" agrees fully with an input that has no number, but the loop goes on. A later
            // ordinary alternative replaces the score with 200000 unless IsReferenceSpecial
            // accepts it.
            if (IsNoNumber(a, altEnd)) {
              best = 1000000;
            } else if (!IsReferenceSpecial(a, altEnd, k, best)) {
              best = 200000;
              // In these British slots a semicolon right before the section's end makes the number
              // optional: "12;" scores 0, while "12;14" stays at 200000.
              if (c == Country::kGBR && (k == 4 || k == 5) && altEnd < sectionEnd) {
                const char* after = altEnd + 1;
                if (EndsSection(after, end)) best = 0;
              }
              break;
            }
          } else {
            std::int32_t score = 0;
            if (c == Country::kCAN) {
              NumberRange::Parse(reference, a, altEnd, k > 1, 1);
              score = NumberRange::Compare(input, reference, k < 4 ? 1 : 2, c);
              // For Canada a 700000 result is treated as a mismatch: 250000 becomes 500000 in the
              // classification.
              if (score == 700000) score = 250000;
            } else {
              NumberRange::Parse(reference, a, altEnd, both, dialect);
              // Thailand and the USA try the NumericRange comparison first. The general comparison
              // runs just when that one yields 0, so a nonzero result here is final.
              if (c == Country::kTHA || c == Country::kUSA) {
                NumericRange in, ref;
                NumericRange::Parse(in, inputNumber, inputNumber + std::strlen(inputNumber));
                NumericRange::Parse(ref, a, altEnd);
                score = NumericRange::Compare(in, ref, k > 1);
                if (fast && score == 900000 && ref.highSub != 0) score = 250000;
              }
              if (score == 0) score = NumberRange::Compare(input, reference, dialect, c);
            }
            lastRange = reference;
            lastStart = a;
            lastEnd = altEnd;
            // The strict comparison keeps the first of several equally good alternatives.
            if (score > best) {
              best = score;
              bestStart = a;
              bestEnd = altEnd;
            }
            // m_bLetter holds the letter's character code, not a yes/no value. The whole
            // alternative goes to m_usText2 and the bare letter to m_usText4; fast completion
            // accepts lower scores for this, from 700000 up.
            if (reference.m_bLetter != 0 &&
                (score == 990000 || (score >= 700000 && fast))) {
              r.m_usText2.Assign(Latin1Text(a, altEnd));
              const char letter = static_cast<char>(reference.m_bLetter);
              r.m_usText4.Assign(Latin1Text(&letter, &letter + 1));
              // A full match without a letter outranks a letter captured from an earlier
              // alternative, so the stored texts are emptied again.
              letterCaptured = true;
            } else if (score == 1000000 && reference.m_bLetter == 0) {
              r.m_usText2.AssignOrClear(UniString());
              r.m_usText4.AssignOrClear(UniString());
              letterCaptured = false;
            }
            if (best == 1000000) break;
          }
          a = altEnd < sectionEnd ? altEnd + 1 : altEnd;
        }
      }
      r.m_i32Score = best;
      // Set by default and cleared in the cases below. The classification lowers the quality of
      // scores under 990000 when it is 0, so this must be settled before the final call.
      r.m_bRuleFlag = 1;
      r.m_i64CoverageIndex = static_cast<std::int64_t>(j);
      r.m_i64Value = sectionStart - text;
      r.m_i64Count = sectionEnd - sectionStart;
      if (best == 990000) {
        r.m_bRuleFlag = 0;
        const UniString number = Latin1Text(inputNumber, inputNumber + std::strlen(inputNumber));
        if (lastRange.m_i32Form == 4 && input.m_i32Form == 2) {
          UniString matched(number);
          // The search starts at index 1, so a leading slash does not count. An input of "12/14"
          // is stored as "12-14".
          if (matched.FindChar(u'/', 1) > 0) {
            matched.ReplaceCodePoint(u'/', u'-');
          } else {
            matched.AssignDigitsOf(number, 0);
            if (letterCaptured) matched.Append(r.m_usText2);
          }
          r.m_usText1.Assign(matched);
        } else if (lastStart != nullptr) {
          r.m_usText1.Assign(Latin1Text(lastStart, lastEnd));
          r.m_i64Value = lastStart - text;
          r.m_i64Count = lastEnd - lastStart;
        }
      }
      if (best == 200000) {
        r.m_bRuleFlag = 0;
      } else if (!IsReferencePostBox(k)) {
        // Fast completion and interactive mode clear the flag on a mismatch; the other modes leave
        // it set.
        if (best == 250000 || best == 500000) {
          if (fast && best == 250000) r.m_i32Score = 500000;
          if (fast || m_eProcessMode == kProcessInteractive) r.m_bRuleFlag = 0;
        }
        if (c == Country::kAUS && k == 2 && best == 900000 && bestStart != nullptr) {
          r.m_usText3.Assign(Latin1Text(bestStart, bestEnd));
        }
      } else {
        // Post box slots lose the flag whatever the score, so anything under 990000 ends with
        // quality 7.
        r.m_bRuleFlag = 0;
        if (best == 250000) r.m_i32Score = 500000;
      }
    }
    p = sectionEnd;
    // Steps over 0xA4 but leaves '|' in place, which is what stops the loop at the end of the
    // entry.
    if (p < end && *p == kSectionEnd) ++p;
  }
  return ClassifyElementResults();
}

// Rates sections by whether a number is present on either side, without parsing or comparing the
// numbers. A number on both sides therefore counts as a mismatch of 500000, and one in the
// reference alone as 200000. Offsets, j and the returned mask work as in ScoreEntry.
std::int32_t CountryProcessor::ScoreEntryWithoutNumbers(const char* text, const char* end,
                                                        const char* entry, std::uint64_t j) {
  const std::int32_t c = m_eCountry;
  const bool firstModes = m_eProcessMode == kProcessCertified || m_eProcessMode == kProcessBatch;
  const char* p = entry;
  for (std::int64_t s = 0; s < kNumberSlots && p < end && *p != '|'; ++s) {
    const char* sectionStart = p;
    const char* sectionEnd = SectionEnd(p, end);
    const std::int64_t k = m_ai64NumberSlotMap[s];
    if (k >= 0 && k < kNumberSlots) {
      ElementResult& r = m_matchState.m_aResults[k];
      const bool carries = SectionTermCarriesNumber(s);
      r.m_bRuleFlag = 0;
      if (firstModes) {
        // Looks at the first alternative only. A '-' counts as a range mark just between digits,
        // as in "12-14" but not "A-B", or after a digit at the end of the text. The q > p test
        // keeps the look back inside the section.
        for (const char* q = p; q < end && *q != ';' && *q != kSectionEnd && *q != '|'; ++q) {
          const bool rangeMark = *q == '+' || *q == '~' ||
                                 (*q == '-' && q > p && IsAsciiDigit(ByteAt(q - 1)) &&
                                  (q + 1 == end || IsAsciiDigit(ByteAt(q + 1))));
          if (rangeMark && r.m_i32Kind != 0) {
            r.m_bRuleFlag = 1;
            r.m_i32Quality = 3;
          }
        }
        if (carries) {
          const ElementMatch* building = m_matchState.MatchAt(0, kTermBuilding);
          // Czech and Slovak input whose building match is full and purely digits does not raise
          // the flag for slot 0.
          const bool exempt = (c == Country::kCZE || c == Country::kSVK) && k == 0 &&
                              building != nullptr && building->m_i32Quality == 13 &&
                              !building->m_usText.IsEmpty() && building->m_usText.IsAllDigits();
          if (!exempt) r.m_bRuleFlag = 1;
        }
      }
      std::int32_t score;
      if (sectionStart == sectionEnd) {
        score = carries ? 600000 : 0;
        r.m_bRuleFlag = 1;
      } else if (carries) {
        score = 500000;
      } else if (c == Country::kGBR && (k == 4 || k == 5) && sectionEnd[-1] == ';') {
        score = 0;
        r.m_bRuleFlag = 1;
      } else {
        score = 200000;
      }
      r.m_i32Score = score;
      r.m_i64CoverageIndex = static_cast<std::int64_t>(j);
      r.m_i64Value = sectionStart - text;
      r.m_i64Count = sectionEnd - sectionStart;
    }
    p = sectionEnd;
    if (p < end && *p == kSectionEnd) ++p;
  }
  return ClassifyElementResults();
}

// Finds the section that belongs to slot k and compares the input with each of its alternatives.
// False covers a slot out of range, a slot without a section and an empty section, as well as a
// poor match.
bool CountryProcessor::NumberFitsReference(const UniString& input, const UniString& reference,
                                           std::int64_t k) {
  if (k < 0 || k >= kNumberSlots) return false;
  const std::int32_t c = m_eCountry;
  const std::int32_t dialect = RangeDialect();
  char number[LatinTextRecord::kLatinBytes];
  std::uint32_t size = sizeof number;
  input.ExportLatin1(number, size);
  // Forces a terminator into the last byte, so strlen stays inside the buffer even when the text
  // fills it.
  number[sizeof number - 1] = '\0';
  NumberRange in;
  const bool both = k > 1 && !(c == Country::kAUT && (k == 6 || k == 7));
  NumberRange::Parse(in, number, number + std::strlen(number), both, dialect);
  char text[LatinTextRecord::kLatinBytes];
  size = sizeof text;
  reference.ExportLatin1(text, size);
  text[sizeof text - 1] = '\0';
  const char* end = text + std::strlen(text);
  const char* p = text;
  std::int64_t s = 0;
  // Counts sections until the map names slot k. If that is the third section, two 0xA4 marks must
  // be passed; a '|' or the end of the text before then means the entry has no such section.
  for (; s < kNumberSlots && m_ai64NumberSlotMap[s] != k; ++s) {
    p = SectionEnd(p, end);
    if (p >= end || *p != kSectionEnd) return false;
    ++p;
  }
  if (s == kNumberSlots || EndsSection(p, end)) return false;
  const char* sectionEnd = SectionEnd(p, end);
  std::int32_t best = 0;
  for (const char* a = p; a < sectionEnd;) {
    const char* altEnd = AlternativeEnd(a, sectionEnd);
    NumberRange ref;
    NumberRange::Parse(ref, a, altEnd, c == Country::kCAN ? k > 1 : both, dialect);
    best = std::max(best, NumberRange::Compare(in, ref, dialect, c));
    a = altEnd < sectionEnd ? altEnd + 1 : altEnd;
  }
  // Scores such as 900000, 990000 and 1000000 pass, whereas 700000 does not.
  return best >= 900000;
}

// The code is used as a slot index and partText is read from its first section on, so it must hold
// the sections in entry order, not one section cut out.
bool CountryProcessor::NumberFitsSection(const UniString& number, const UniString& partText,
                                         std::int64_t code) {
  return NumberFitsReference(number, partText, code);
}

// Unlike NumberFitsReference, it takes the rule set from the caller through mode and reads the
// reference as a single section, so 0xA4 and '|' do not end it. An empty reference returns 0.
std::int32_t CountryProcessor::CompareNumberTexts(const UniString& a, const UniString& b,
                                                  std::int32_t mode) {
  // `b` is the input number, `a` the reference text: the best of its
  // ';'-separated alternatives counts.
  char reference[LatinTextRecord::kLatinBytes], number[LatinTextRecord::kLatinBytes];
  std::uint32_t size = sizeof reference;
  a.ExportLatin1(reference, size);
  reference[sizeof reference - 1] = '\0';
  size = sizeof number;
  b.ExportLatin1(number, size);
  number[sizeof number - 1] = '\0';
  NumberRange input;
  NumberRange::Parse(input, number, number + std::strlen(number), true, mode);
  const char* end = reference + std::strlen(reference);
  std::int32_t best = 0;
  for (const char* p = reference; p < end;) {
    const char* q = p;
    while (q < end && *q != ';') ++q;
    // Skips empty alternatives: "12;;14" yields two comparisons, not three.
    if (q > p) {
      NumberRange range;
      NumberRange::Parse(range, p, q, true, mode);
      best = std::max(best, NumberRange::Compare(input, range, mode, m_eCountry));
    }
    p = q < end ? q + 1 : q;
  }
  return best;
}

}  // namespace QV

/*
 * Judges whether a line reads as one or two person names, and later splits an accepted line into
 * its name parts. Scan walks the line unit by unit, counts known and unknown words, and turns the
 * counts into a refusal or a score. At a join it recurses through ScanHalf, with the answers kept
 * in the ScanContext of that top-level call. AssignContactNameParts scans the halves of a join
 * again and hands them to the result set, or lets AssignWords distribute the words. Both steps
 * need the same form, or they may cut the line differently.
 */
#include "parse/grammars/contact/ContactNameScan.h"

#include <algorithm>
#include <vector>

#include "parse/ElementHints.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseWorkspace.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Dictionary classes of the scan (bits of a word's class mask).
constexpr std::uint32_t kContactWordClasses = 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x80;
constexpr std::uint32_t kGivenNameClass = 0x20;
// A word of two or more characters with one of these classes refuses the line, except in
// kBuildingPrelude, where the class only matters at the ends of the line.
constexpr std::uint32_t kForeignClasses = 0x6100;
constexpr std::uint32_t kSubValueLevel = 0x80000000u;
// Longest phrase looked up as one entry, in units. The company-word and care-of abbreviation tests
// use it in every form, the other word tests only in kFull.
constexpr std::uint64_t kWindows = 4;

// The answers of one top-level scan, by the absolute unit range scanned.
class ScanMemo {
 public:
  struct Answer {
    bool accepted;
    std::int32_t score;
  };
  // The pointer goes stale at the next Store, since the vector may grow; ScanHalf copies the
  // answer at once.
  const Answer* Find(std::uint64_t start, std::uint64_t count) const {
    for (const Entry& e : m_entries) {
      if (e.start == start && e.count == count) return &e.answer;
    }
    return nullptr;
  }
  void Store(std::uint64_t start, std::uint64_t count, Answer answer) {
    m_entries.push_back({start, count, answer});
  }

 private:
  struct Entry {
    std::uint64_t start, count;
    Answer answer;
  };
  std::vector<Entry> m_entries;
};

// Lives for one top-level scan and is passed by reference through the recursion, so nested halves
// share the memo.
struct ScanContext {
  ParseWorkspace* workspace;
  GeneralParser& parser;
  GrammarRunState& state;
  std::uint32_t pass;
  ContactScanForm form;
  ScanMemo memo;
};

bool IsFull(ContactScanForm form) { return form == ContactScanForm::kFull; }

// The entry of the first token of unit u of the segment.
const TokenEntry& FirstTokenOfUnit(const TextSegment& s, std::uint64_t u) {
  return TextSegment::ConstructSub(s, u, 1).GetFirstToken();
}

// Cuts the window at the line end: in a line of 3 units, f = 2 and k = 4 give one unit. f must not
// lie past the end, or e - f wraps round.
TextSegment Window(const TextSegment& line, std::uint64_t f, std::uint64_t k) {
  const std::uint64_t e = line.GetUnitCount();
  return TextSegment::ConstructSub(line, f, std::min(k, e - f));
}

// The first window of 1 to `windows` units at f for which the predicate
// holds: its length, or 0.
std::uint64_t FirstWindowWhere(const TextSegment& line, std::uint64_t f, std::uint64_t windows,
                               bool complete, SegmentPredicate predicate, ScanContext& c) {
  const std::uint64_t e = line.GetUnitCount();
  // The shortest match wins. Without `complete`, a window running past the end is cut short, and
  // the length returned is that of the cut window.
  for (std::uint64_t k = 1; k <= windows; ++k) {
    if (complete && f + k > e) break;
    const TextSegment w = Window(line, f, k);
    if (predicate(w, c.workspace, &c.parser)) return w.GetUnitCount();
  }
  return 0;
}

// AND and UND are units of their own, while "&" is a separator hanging on the name before it.
// `ampersand` tells SplitAtJoin to keep unit f in the left half.
bool IsJoinUnit(const TextSegment& line, std::uint64_t f, bool& ampersand) {
  const TokenEntry& first = FirstTokenOfUnit(line, f);
  ampersand = false;
  if (first.matchText.EqualsAscii("UND") || first.matchText.EqualsAscii("AND")) return true;
  if (f + 1 < line.GetUnitCount() && first.trailingSeparators.FindChar(u'&', 0) >= 0) {
    ampersand = true;
    return true;
  }
  return false;
}

// The two persons either side of the join at unit f.
void SplitAtJoin(const TextSegment& line, std::uint64_t f, bool ampersand, TextSegment& left,
                 TextSegment& right) {
  // "JOHN SMITH AND MARY SMITH" has e = 5 and f = 2: left drops 3 units, right drops 3, and the
  // join word is in neither. With "&" e = 4 and f = 1: left drops 2 and keeps the unit that
  // carries the sign, right drops 2.
  const std::uint64_t e = line.GetUnitCount();
  left = line;
  left.DropBackUnits(ampersand ? e - f - 1 : e - f);
  right = line;
  right.DropFrontUnits(f + 1);
}

// A later formatted line carries a street or a delivery service. False
// when the lines' hints are not known yet (`known` false then).
bool LaterLineHasStreetOrDelivery(const ParseWorkspace* ws, std::uint64_t originRef, bool& known) {
  known = false;
  if (ws == nullptr) return false;
  const LineGroup& lines = ws->FormattedLines;
  if (lines.CandidateCount == 0) return false;
  known = true;
  const std::uint64_t count = std::min<std::uint64_t>(lines.Lines.Count(), ParseCandidate::kSlotCount);
  const std::uint32_t own = static_cast<std::uint32_t>(originRef);
  for (std::uint64_t i = count; i-- > 1 && i > own;) {
    if ((static_cast<std::uint32_t>(lines.Candidates[0].HintRecords[i][0]) & (D_ST | D_DS)) != 0) {
      return true;
    }
  }
  return false;
}

bool Scan(TextSegment& segment, ScanContext& c);

// A half of a joined line, answered once per top-level scan.
ScanMemo::Answer ScanHalf(const TextSegment& half, ScanContext& c) {
  // Nested splits reach the same units by different routes, hence the look-up by absolute
  // position. The recursion ends because a half is shorter than its line.
  if (const ScanMemo::Answer* known = c.memo.Find(half.GetUnitStart(), half.GetUnitCount())) {
    return *known;
  }
  // Scans a copy, so the hint and score of an accepted half do not stay on the caller's segment.
  TextSegment work(half);
  const bool ok = Scan(work, c);
  const ScanMemo::Answer answer{ok, ok ? work.GetScore() : 0};
  c.memo.Store(half.GetUnitStart(), half.GetUnitCount(), answer);
  return answer;
}

// Works in three stages: refusals by prelude, a walk that counts the kinds of word, then tests on
// the counts. The segment gets its hint and score just before a true return, so a refused one
// carries no marks from here.
bool Scan(TextSegment& segment, ScanContext& c) {
  const ContactScanForm form = c.form;
  const bool full = IsFull(form);
  if (form == ContactScanForm::kFull || form == ContactScanForm::kPlainCareOf) {
    TextSegment probe(segment);
    if (!HasNoCharacters(probe.TakeLongestPrefixWhere(&IsCareOfToken, c.workspace, c.parser, 0, 1))) {
      return false;
    }
  }
  if (form == ContactScanForm::kFull || form == ContactScanForm::kBuildingPrelude) {
    TextSegment probe(segment);
    TextSegment building;
    std::uint32_t pass = 1;
    // Taken from a copy, since only the presence of a building at the end counts: it refuses the
    // line.
    probe.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
    if (!HasNoCharacters(building)) return false;
  }

  const TextSegment line(segment);
  const std::uint64_t e = line.GetUnitCount();
  const std::uint64_t windows = full ? kWindows : 1;
  std::int32_t careOf = 0, salutation = 0, title = 0, given = 0, initials = 0, other = 0,
               unrecognised = 0, foreign = 0;
  // -1 means not met; 0 means the line opens with that kind of word, which the tests after the
  // walk favour.
  std::int64_t firstCareOf = -1, firstSalutation = -1, firstTitle = -1, firstGiven = -1;
  std::uint32_t accumulator = 0;

  for (std::uint64_t f = 0; f < e;) {
    std::uint32_t cls = line.GetWordInfoAt(f, 1).classBits;
    if (full) {
      for (std::uint64_t k = 2; k <= kWindows && f + k <= e; ++k) {
        cls |= line.GetWordInfoAt(f, k).classBits & ~kGivenNameClass;
      }
    }
    bool ampersand = false;
    if (IsJoinUnit(line, f, ampersand)) {
      TextSegment left, right;
      SplitAtJoin(line, f, ampersand, left, right);
      if (!left.HasNoUnits() && !right.HasNoUnits()) {
        const ScanMemo::Answer l = ScanHalf(left, c);
        const ScanMemo::Answer r = ScanHalf(right, c);
        // One join with two accepted halves settles the whole line, and the counts so far are
        // dropped. Scores of 85 and 55 give 70.
        if (l.accepted && r.accepted) {
          const std::int32_t a = (l.score + r.score) / 2;
          segment.AddHint(R_CNT, 1);
          segment.SetScore(static_cast<std::int32_t>(c.pass), a, a);
          return true;
        }
      }
      // A join that does not split the line counts as an unknown word; for "&" that is the name
      // word carrying the sign.
      ++unrecognised;
      ++f;
      continue;
    }
    const TextSegment w1 = Window(line, f, 1);
    bool atEnd = false;
    for (std::uint64_t k = 1; k <= kWindows && !atEnd; ++k) {
      const TextSegment w = Window(line, f, k);
      // Only a company word that reaches the line's end counts here. With e = 5 and f = 3, the
      // window of two units is the first that can match.
      atEnd = f + w.GetUnitCount() == e && IsCompanyWordToken(w, c.workspace, &c.parser);
    }
    if (atEnd) {
      ++foreign;
      f = e;
      continue;
    }
    if (const std::uint64_t k =
            FirstWindowWhere(line, f, kWindows, false, &IsCareOfAbbreviationToken, c)) {
      ++foreign;
      f += k;
      continue;
    }
    bool hit = true;
    // The first matching test decides the kind, so a word that is both title and given name counts
    // as a title.
    if (FirstWindowWhere(line, f, windows, false, &IsCareOfToken, c) != 0) {
      if (careOf++ == 0) firstCareOf = static_cast<std::int64_t>(f);
    } else if (FirstWindowWhere(line, f, windows, false, &IsLexiconClass10Value1Token, c) != 0) {
      if (salutation++ == 0) firstSalutation = static_cast<std::int64_t>(f);
    } else if (FirstWindowWhere(line, f, windows, false, &IsLexiconClass10Value2Token, c) != 0) {
      if (title++ == 0) firstTitle = static_cast<std::int64_t>(f);
    } else if (IsLexiconClass20Token(w1, c.workspace, &c.parser)) {
      if (given++ == 0) firstGiven = static_cast<std::int64_t>(f);
    } else {
      const TokenEntry& first = FirstTokenOfUnit(line, f);
      hit = first.matchText.GetCharLength() == 1 && first.lettersOnly != 0;
      if (hit) ++initials;
    }
    // What is left are classes of other elements. A word can count twice, as a given name and as
    // `other`; single characters are exempt, so an initial is not held against the line.
    cls &= ~kContactWordClasses;
    if (cls != 0 && FirstTokenOfUnit(line, f).matchText.GetCharLength() >= 2) {
      if (form != ContactScanForm::kBuildingPrelude) {
        if ((cls & kForeignClasses) != 0) {
          ++foreign;
        } else {
          ++other;
        }
      }
      accumulator |= cls;
    } else if (!hit) {
      ++unrecognised;
    }
    // Moves one unit even after a longer window matched, so the second word of a two-unit title is
    // classified again on its own.
    ++f;
  }

  if (foreign > 0 || e == 0) return false;
  const std::uint32_t c0 = line.GetWordInfoAt(0, 1).classBits;
  const std::uint32_t cN = line.GetWordInfoAt(e - 1, 1).classBits;
  // Only the first class present in this order is tested: 0x100 refuses at either end, 0x40,
  // 0x4000 and 0x2000 at the last unit, 0x400 and 0x800 anywhere. Outside kBuildingPrelude the
  // 0x6100 classes have already refused the line as foreign.
  if ((accumulator & 0x100) != 0) {
    if (((c0 | cN) & 0x100) != 0) return false;
  } else if ((accumulator & 0x40) != 0) {
    if ((cN & 0x40) != 0) return false;
  } else if ((accumulator & 0x4000) != 0) {
    if ((cN & 0x4000) != 0) return false;
  } else if ((accumulator & 0x2000) != 0) {
    if ((cN & 0x2000) != 0) return false;
  } else if ((accumulator & (0x400 | 0x800)) != 0) {
    return false;
  }
  if (static_cast<std::uint64_t>(initials) == e) return false;
  std::int32_t known = careOf + salutation + title + given + initials;
  if (full && c.workspace != nullptr && c.workspace->CountryIndex == Country::kCZE) {
    known -= initials;
  }
  const bool anyAtStart = firstCareOf == 0 || firstSalutation == 0 || firstTitle == 0;
  bool scoreNow = false;
  // A line that opens with a given name, or has no marker or initial, is weak evidence. If the
  // lines' hints are known, it needs a street or delivery service on a later line.
  if (form != ContactScanForm::kBuildingPrelude &&
      (firstGiven == 0 || careOf + salutation + title + initials == 0) &&
      segment.GetFirstToken().originFlags == 1) {
    bool tableKnown = false;
    const bool found = LaterLineHasStreetOrDelivery(c.workspace, segment.GetOriginRef(), tableKnown);
    if (tableKnown) {
      if (!found) return false;
      if (full) {
        // Three units with only the last a given name and two unknown give 1 < 2 and are refused.
        // Other full-form lines that get here skip the mix test below.
        if (e >= 3 && firstGiven == static_cast<std::int64_t>(e - 1) &&
            known < other + unrecognised && !anyAtStart) {
          return false;
        }
        scoreNow = true;
      }
    }
  }
  // A tie passes: one given name after one unknown word is 1 against 1.
  if (!scoreNow && form != ContactScanForm::kBuildingPrelude && !anyAtStart && firstGiven != 0 &&
      known < other + unrecognised) {
    return false;
  }
  // Needs a known word, and refuses a line of nothing but salutations and titles, such as "MR"
  // alone.
  if (known <= 0 || static_cast<std::uint64_t>(salutation + title) >= e) return false;
  std::int32_t base = 5;
  if (salutation > 0) {
    const std::int32_t s = careOf > 0 ? 0 : 5;
    base = title > 0 ? s : s + 5;
  }
  // A given name and one unknown word cost 5 + 10 = 15, giving 85 and 45. With no given name and
  // six unknown words, 10 + 60 = 70 is cut to 59, giving 41 and 1.
  std::int32_t penalty = given > 0 ? base : base + 5;
  if (unrecognised > 0) {
    penalty += 10 * unrecognised;
    if (penalty >= 61) penalty = 59;
  }
  // An opening marker replaces the sum with a fixed 45, giving 55 and 15 whatever the mix of
  // words.
  if (anyAtStart) penalty = 45;
  segment.AddHint(R_CNT, 1);
  segment.SetScore(static_cast<std::int32_t>(c.pass), 100 - penalty, 60 - penalty);
  return true;
}

// ---- Build ---------------------------------------------------------------------

UniString UnitText(const TextSegment& line, std::uint64_t u, bool full) {
  // Separators are kept so that joined units keep their spacing; TrimName removes the outer spaces
  // at the end. The one-unit form reads just the unit's first token.
  UniString t;
  if (full) {
    const TokenEntry& unit = line.GetUnitToken(u);
    if (!unit.leadingSeparators.IsEmpty()) t.Append(unit.leadingSeparators);
    if (!unit.text.IsEmpty()) t.Append(unit.text);
    if (!unit.trailingSeparators.IsEmpty()) t.Append(unit.trailingSeparators);
  } else {
    const TokenEntry& first = FirstTokenOfUnit(line, u);
    if (!first.text.IsEmpty()) t.Append(first.text);
    if (!first.trailingSeparators.IsEmpty()) t.Append(first.trailingSeparators);
  }
  return t;
}

UniString WindowText(const TextSegment& line, std::uint64_t f, std::uint64_t k, bool full) {
  UniString t;
  for (std::uint64_t u = f; u < f + k; ++u) t.Append(UnitText(line, u, full));
  return t;
}

void TrimName(UniString& text) {
  const std::uint32_t classes = text.GetClassFlags();
  if ((classes & CC_SPACE) == 0) return;
  if ((classes & CC_WIDE_SPACE) != 0) {
    text.TrimFull();
  } else {
    text.TrimSimple();
  }
}

void AssignWords(const TextSegment& line, ContactValue& value, ParseWorkspace* workspace,
                 GeneralParser& parser, bool full) {
  const std::uint64_t e = line.GetUnitCount();
  const std::uint64_t windows = full ? kWindows : 1;
  UniString salutation, title, first, middle, last;
  std::uint64_t f = 0;
  while (f < e) {
    std::uint64_t taken = 0;
    UniString* into = nullptr;
    const SegmentPredicate tests[] = {&IsCareOfToken, &IsLexiconClass10Value1Token,
                                      &IsLexiconClass10Value2Token};
    // Only markers at the front are taken: the first unit that matches no test ends the loop, and
    // a later title falls among the names. Care-of text goes to the salutation.
    for (std::size_t t = 0; t < 3 && taken == 0; ++t) {
      for (std::uint64_t k = 1; k <= windows && f + k <= e; ++k) {
        if (tests[t](TextSegment::ConstructSub(line, f, k), workspace, &parser)) {
          taken = k;
          into = t < 2 ? &salutation : &title;
          break;
        }
      }
    }
    if (taken == 0) break;
    into->Append(WindowText(line, f, taken, full));
    f += taken;
  }
  for (; f < e; ++f) {
    const UniString t = UnitText(line, f, full);
    if (first.IsEmpty()) {
      first.Append(t);
      continue;
    }
    // `last` holds the newest word and moves to `middle` when another follows. "JOHN PAUL SMITH"
    // sets first to JOHN and last to PAUL, then PAUL moves to middle and SMITH becomes last.
    if (!last.IsEmpty()) {
      middle.Append(last);
      last = UniString();
    }
    last.Append(t);
  }
  // For Hungary the full form reads the family name first, so the outer names change places.
  const bool swap = full && workspace != nullptr && workspace->CountryIndex == Country::kHUN;
  ContactSalutation(value) = salutation;
  ContactTitle(value) = title;
  ContactMiddleName(value) = middle;
  ContactFirstName(value) = swap ? last : first;
  ContactLastName(value) = swap ? first : last;
  // A single name word counts as the last name.
  if (ContactLastName(value).IsEmpty() && !ContactFirstName(value).IsEmpty()) {
    ContactLastName(value) = ContactFirstName(value);
    ContactFirstName(value) = UniString();
  }
  for (UniString* s : {&ContactSalutation(value), &ContactTitle(value), &ContactFirstName(value),
                       &ContactMiddleName(value), &ContactLastName(value)}) {
    TrimName(*s);
  }
}

// A contact value of the result set over `half` (its marks as the scan left
// them); false when the list is full.
bool AddPerson(GrammarResultSet* results, const TextSegment& half) {
  if (results == nullptr) return false;
  ContactToken* person = results->AddValue(results->ContactList, half);
  if (person == nullptr) return false;
  person->Level = kSubValueLevel;
  person->Attribute = 0;
  person->ExtraAttribute = 0;
  return true;
}

}  // namespace

bool ScanContactNameLine(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState& state, std::uint32_t passValue, ContactScanForm form) {
  ScanContext c{workspace, parser, state, passValue, form, {}};
  return Scan(segment, c);
}

bool AssignContactNameParts(TextSegment& segment, ContactValue& value, GrammarResultSet* results,
                            ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState& state, ContactScanForm form) {
  const bool full = IsFull(form);
  const std::uint64_t e = segment.GetUnitCount();
  // The build step receives no pass value, so the halves are scanned again with a fixed one.
  constexpr std::uint32_t kRulePass = 2;
  for (std::uint64_t f = 0; f < e; ++f) {
    bool ampersand = false;
    if (!IsJoinUnit(segment, f, ampersand)) continue;
    TextSegment left, right;
    SplitAtJoin(segment, f, ampersand, left, right);
    if (left.HasNoUnits() || right.HasNoUnits()) continue;
    // Scans the halves themselves, not copies, so that their hint and score go with them into
    // AddPerson. The first join whose halves both pass is used; a half with a further join is
    // added whole.
    const bool leftOk = ScanContactNameLine(left, workspace, parser, state, kRulePass, form);
    const bool rightOk = ScanContactNameLine(right, workspace, parser, state, kRulePass, form);
    if (!leftOk || !rightOk) continue;
    const bool leftAdded = AddPerson(results, left);
    const bool rightAdded = AddPerson(results, right);
    // What the list could not hold stays with the value being built.
    if (!leftAdded) {
      // If the left half was not added, the whole line goes into `value`, even when the right one
      // was. If both were added, `value` is left as it came.
      AssignWords(segment, value, workspace, parser, full);
    } else if (!rightAdded) {
      AssignWords(right, value, workspace, parser, full);
    }
    return true;
  }
  AssignWords(segment, value, workspace, parser, full);
  return true;
}

}  // namespace QV

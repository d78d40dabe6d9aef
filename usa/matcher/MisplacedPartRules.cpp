// The misplaced-part groups of the reference record evaluation: near misses
// where the input carries the record's directional or suffix inside its
// street name, its name inside a suffix or directional field, or words run
// together ("NORTHRIDGE" for "N" and "RIDGE"); then the similar-name groups
// and the whole-street similarity, in their fixed order.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/StreetRuleHelpers.h"

namespace QV {

namespace {

using namespace MatcherText;
using namespace StreetRules;

constexpr int kTextAbbreviatedName = 4;  // the name with direction words abbreviated
constexpr int kFirstFlagZipCityIntersect = 9;
constexpr int kFirstFlagZipCityKnown = 8;
constexpr int kFirstFlagRejectedStreet = 11;

// Direction words and their abbreviations, in the order they are tried.
constexpr const char* kDirectionWords[][2] = {
    {"SOUTH", "S"},     {"WEST", "W"},      {"NORTH", "N"},     {"SOUTHEAST", "SE"},
    {"SOUTHWEST", "SW"}, {"NORTHWEST", "NW"}, {"NORTHEAST", "NE"}, {"EAST", "E"}};

// The pieces glued, blanks removed.
ByteString Glued(ZBRL::Allocator* a, std::initializer_list<const ByteString*> pieces) {
  // Empty pieces simply add nothing, so the result can be one piece alone. Blanks inside the
  // pieces go as well: "OAK RIDGE" and "WAY" give "OAKRIDGEWAY".
  ByteString out(a);
  for (const ByteString* piece : pieces) out.Append(*piece);
  out.RemoveChar(' ');
  return out;
}
// The pieces glued as they are; empty unless every one is non-empty.
ByteString GluedIfAll(ZBRL::Allocator* a, std::initializer_list<const ByteString*> pieces) {
  // An empty result switches off the comparison that uses it, because EqualsNonEmpty refuses an
  // empty second text. Without this, "RIVER" with no suffix would give "RIVER" and a plain name
  // would pass as a run-together one. Unlike Glued, blanks inside the pieces stay.
  for (const ByteString* piece : pieces) {
    if (Empty(*piece)) return ByteString(a);
  }
  ByteString out(a);
  for (const ByteString* piece : pieces) out.Append(*piece);
  return out;
}
// a, a blank, b; empty when b is.
ByteString Spaced(ZBRL::Allocator* a, const ByteString& x, const ByteString& y) {
  // Only the second text is tested. An empty first text gives a result that starts with a blank.
  if (Empty(y)) return ByteString(a);
  ByteString out(a, x);
  out.AppendChar(' ');
  out.Append(y);
  return out;
}

// Two empty texts do not count as agreement, so a part missing on both sides cannot satisfy a
// rule. Testing one side is enough, since equal texts are both non-empty or both empty.
bool EqualsNonEmpty(const ByteString& a, const ByteString& b) { return !Empty(b) && a.Equals(b); }

const ByteString& SuffixWritten(const StreetAgreement& t) {
  return t.B.ExtraTexts[kPartsSuffixWord].Get();
}
ByteString AbbreviatedName(const UsAddressParts& parts) {
  return Uppercased(parts.ExtraTexts[kTextAbbreviatedName].Get());
}

bool PostAgrees(const StreetAgreement& t) { return t.isPostA || t.isPostB; }

// The record's name is A's or B's name without a direction word "SO"/"NO"
// spelled as its first or last word, the record's directionals empty or
// found in A's name.
bool DirectionWordInsideName(const StreetAgreement& t) {
  const ByteString& r = P2(t);
  for (const ByteString* name : {&t.nameA, &t.nameB}) {
    // A single word is skipped, because taking the direction word away would leave no name to
    // compare.
    if (name->CountWords() < 2) continue;
    ByteString first(*name), last(*name);
    first.KeepFirstWord();
    last = LastWord(*name);
    ByteString rest(t.allocator);
    // The first word is looked at before the last, and only one of them is removed. "SO MAIN" and
    // "MAIN SO" both leave "MAIN".
    if (Is(first, "SO") || Is(first, "NO")) {
      rest = WithoutFirstWord(*name);
    } else if (Is(last, "SO") || Is(last, "NO")) {
      rest.Assign(*name);
      rest.DropLastWord();
      rest.Trim();
    } else {
      continue;
    }
    // The directionals are looked for in A's name even while B's name is being tested. A record
    // with "S" and "MAIN" fits the input name "SO MAIN", because "S" occurs in it.
    const bool directionals = (Empty(P1(t)) || Contains(t.nameA, P1(t))) &&
                              (Empty(P4(t)) || Contains(t.nameA, P4(t)));
    if (r.Equals(rest) && directionals) return true;
  }
  return false;
}

EvaluationOutcome DirectionInsideName(StreetAgreement& t) {
  // The rule goes on only if B's suffix agrees or A has no suffix at all, so a conflicting suffix
  // is left to later groups.
  if (!t.isSufB && !Empty(t.sufA)) return EvaluationOutcome::kContinue;
  if (!DirectionWordInsideName(t)) return EvaluationOutcome::kContinue;
  // A record that has a directional of its own, found in the input name, scores 9000. One without
  // directionals has less to confirm it and scores 8900.
  return Accept(t, 4, Empty(P1(t)) && Empty(P4(t)) ? 8900 : 9000);
}

EvaluationOutcome DirectionWordStartsB(StreetAgreement& t) {
  // The input must have no pre-directional of its own in B while the record has one, so that the
  // direction word inside the name can account for it.
  if (!Empty(t.preB) || !(t.isSufA || t.isSufB) || !t.isPostA || Empty(P1(t))) {
    return EvaluationOutcome::kContinue;
  }
  for (const auto& w : kDirectionWords) {
    // Both the abbreviation and the spelled word must fit. "SOUTHEAST" also starts with "SOUTH",
    // but a record with "SE" fails the "S" entry and is matched by the later "SE" entry.
    if (!Is(P1(t), w[1]) || !StartsWith(t.nameB, w[0])) continue;
    // The search starts at 1, so the record's name must lie behind the first character. For
    // "NORTHRIDGE" with the record "N" and "RIDGE", it is found at 5. Other characters may stand
    // between the two, which DirectionThenName does not allow.
    if (!Empty(P2(t)) && t.nameB.Find(P2(t), 1) != ByteString::kNotFound) {
      return Accept(t, 17, 8900);
    }
  }
  return EvaluationOutcome::kContinue;
}

// A direction word immediately followed by `name`, whose abbreviation is
// `pre`.
bool DirectionThenName(const ByteString& r, const ByteString& name, const ByteString& pre) {
  for (const auto& w : kDirectionWords) {
    const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(w[0]));
    if (!StartsWith(r, w[0]) || !Is(pre, w[1]) || Empty(name)) continue;
    // The length test leaves no room for anything between or after the two. For "NORTHRIDGE",
    // "NORTH" gives 5 and "RIDGE" gives 5, which makes 10, and "RIDGE" must be found at exactly 5.
    if (r.GetLength() == n + name.GetLength() && r.Find(name, n) == n) return true;
  }
  return false;
}

// Builds the run-together spellings the input could stand for and compares each with the record's
// name. The blocks are split by which directionals agree, and the first that fits sets the score,
// so moving one can change the result even where both would accept.
EvaluationOutcome RunTogether(StreetAgreement& t) {
  ZBRL::Allocator* a = t.allocator;
  const ByteString& r = P2(t);
  const ByteString& written = SuffixWritten(t);
  const ByteString& nA = CutNameA(t);
  const ByteString& nB = CutNameB(t);
  // These three are empty when the name or suffix is missing, which turns off their comparisons
  // below.
  const ByteString j1 = GluedIfAll(a, {&nA, &t.sufA});
  const ByteString j3 = GluedIfAll(a, {&nB, &written});
  const ByteString j5 = GluedIfAll(a, {&nA, &written});
  // Here the pre-directional agrees but the post-directional does not, so the input's
  // post-directional may belong to the record's name. "AVENUE" with post-directional "N" gives
  // "AVENUE N" in j14, which fits a record of that name.
  if (t.preAny && !PostAgrees(t) && !Empty(P3(t)) && Empty(t.sufA) && Empty(t.sufB)) {
    const ByteString j10 = Glued(a, {&t.postA, &nA, &t.sufA});
    const ByteString j11 = Glued(a, {&t.postA, &nB, &written});
    const ByteString j14 = Spaced(a, nA, t.postA);
    if (EqualsNonEmpty(r, j10) || EqualsNonEmpty(r, j11) || EqualsNonEmpty(r, j14)) {
      return Accept(t, 17, 8510);
    }
  }
  if (t.preAny && PostAgrees(t)) {
    // With the directionals settled, "RIVER" and "WAY" fit a record named "RIVERWAY". An input
    // without a name may also have its name read as the suffix, so the suffix alone is compared
    // with the record's name.
    if (EqualsNonEmpty(r, j1) || EqualsNonEmpty(r, j3) || EqualsNonEmpty(r, j5) ||
        (Empty(t.nameA) && (EqualsNonEmpty(r, t.sufA) || EqualsNonEmpty(r, written)))) {
      return Accept(t, 17, 8900);
    }
  }
  if (!t.preAny && PostAgrees(t) && !Empty(P3(t))) {
    // The mirror case: the pre-directional disagrees and is tried as the first letters of the
    // name, so "N" and "RIDGE" give "NRIDGE". Glued lets the suffix be empty here, unlike j1, j3
    // and j5.
    const ByteString j6 = Glued(a, {&t.preA, &nA, &t.sufA});
    const ByteString j7 = Glued(a, {&t.preA, &nB, &written});
    const ByteString j8 = Glued(a, {&t.preA, &nA, &written});
    if (EqualsNonEmpty(r, j6) || EqualsNonEmpty(r, j7) || EqualsNonEmpty(r, j8)) {
      // A house number that ends with the record's pre-directional gives
      // it back to the street.
      if (MoveDirectionalFromHouseNumber(t.p, P1(t))) {
        // The whole-street texts of t are upper-cased copies, so both are taken again from A and B
        // once the directional has moved. Later comparisons would otherwise read the street as it
        // was before the move.
        t.inWhole.Assign(t.A.WholeStreet.Get()).ToUpper();
        t.inWhole2.Assign(t.B.WholeStreet.Get()).ToUpper();
        return Accept(t, 1, 10000);
      }
      SetReview(t, true);
      return Accept(t, 17, 8510);
    }
  }
  // The directional stands on the wrong side of the street: the record's pre-directional is the
  // input's post-directional, or the other way round. EqualsNonEmpty keeps two missing
  // directionals from counting as such a swap.
  if (!t.isPreA && !t.isPostA &&
      (EqualsNonEmpty(P1(t), t.postB) || EqualsNonEmpty(P4(t), t.preB))) {
    // Without an input name, the suffix must be the record's name. With one, the names must be
    // equal and A must have no suffix.
    const bool fits = Empty(t.nameA) ? (EqualsNonEmpty(r, t.sufA) || EqualsNonEmpty(r, written))
                                     : ((r.Equals(t.nameA) || r.Equals(t.nameB)) && Empty(t.sufA));
    if (fits) return Accept(t, 17, 8900);
  }
  // The input may have no name because its directional is the name: "N ST" has pre-directional "N"
  // and no name, and fits the record "NORTH ST". With the two run flags, a name equal to the
  // record's suffix is treated the same way.
  if (((Empty(t.nameB) && t.isSufB) ||
       (RunFlag(t, kRunStandardiseAlternate) &&
        (EqualsNonEmpty(t.nameA, P3(t)) || EqualsNonEmpty(t.standardNameA, P3(t))))) &&
      t.isPostA) {
    for (const auto& w : kDirectionWords) {
      if (StartsWith(r, w[0]) && Is(t.preB, w[1])) return Accept(t, 17, 8900);
    }
  }
  // The record has the direction word inside its name and no pre-directional, as "NORTHRIDGE"
  // against "N" and "RIDGE". B's name is tried first, then A's.
  if (Empty(P1(t)) && t.isPostA && t.isSufB &&
      (DirectionThenName(r, t.nameB, t.preB) || DirectionThenName(r, t.nameA, t.preB))) {
    return Accept(t, 17, 8900);
  }
  return EvaluationOutcome::kContinue;
}

EvaluationOutcome ShorterInput(StreetAgreement& t) {
  // The input may lack a suffix but no directional: the record's directionals must equal B's
  // exactly, where empty equals empty.
  if (!Empty(t.postA) || !P1(t).Equals(t.preB) || !P4(t).Equals(t.postB)) {
    return EvaluationOutcome::kContinue;
  }
  const ByteString& base = Empty(t.preA) ? t.inWhole : t.inWhole2;
  // The record's street must be the input plus its suffix, as "MAIN ST" against "MAIN". The word
  // count also rules out a suffix of more than one word.
  const bool oneMore = !Empty(P3(t)) && t.ref.Equals(Spaced(t.allocator, base, P3(t))) &&
                       t.ref.CountWords() == base.CountWords() + 1;
  if (!RunFlag(t, kRunPuertoRico)) {
    if (!oneMore) return EvaluationOutcome::kContinue;
    SetReview(t, true);
    return Accept(t, 11, 9100);
  }
  // In Puerto Rico a record longer than the input is enough to go on to the similarity test, even
  // if the extra word is not its suffix.
  if (!oneMore && t.ref.CountWords() <= t.inWhole.CountWords()) return EvaluationOutcome::kContinue;
  // The record is compared without its first word, since there the type of street can lead the
  // name, as in "CALLE SOL".
  const std::uint32_t s = Sim(WithoutFirstWord(t.ref), t.inWhole);
  // The test for 900 must come first: the values are unsigned, and a smaller similarity would wrap
  // to a huge score. A similarity of 9900 is accepted with 9000.
  if (s < 900 || s - 900 <= kMinimumSimilarity) return EvaluationOutcome::kContinue;
  SetReview(t, true);
  return Accept(t, 11, s - 900);
}

// Puerto Rico names that differ by a leading word: the record's name
// without its first word is the input's, or the input's names without
// theirs are the record's.
bool NameTail(const StreetAgreement& t) {
  if (!RunFlag(t, kRunPuertoRico)) return false;
  const ByteString& r = P2(t);
  const std::uint32_t words = r.CountWords();
  const std::uint32_t wordsA = t.nameA.CountWords();
  // When the record has more words, one of the input names is enough: "CALLE SOL" without its
  // first word fits "SOL".
  if (words > wordsA) {
    const ByteString rest = WithoutFirstWordOf(r);
    return EqualsNonEmpty(rest, t.nameB) || EqualsNonEmpty(rest, t.nameA);
  }
  // When the input has more words, the rule is stricter: the record must have no suffix, and both
  // input names must give its name once their first word is gone. Equal word counts never fit.
  if (Empty(P3(t)) && words < wordsA) {
    return !Empty(r) && WithoutFirstWordOf(t.nameA).Equals(r) && WithoutFirstWordOf(t.nameB).Equals(r);
  }
  return false;
}

EvaluationOutcome NameTailRule(StreetAgreement& t) {
  if (!NameTail(t)) return EvaluationOutcome::kContinue;
  // Agreement of both of B's directionals is tested first because it earns the higher score. The
  // weaker t.refDirOnly case gets 9000, and both are marked for review.
  if (t.isPreB && t.isPostB) {
    SetReview(t, true);
    return Accept(t, 11, 9100);
  }
  if (t.refDirOnly) {
    SetReview(t, true);
    return Accept(t, 18, 9000);
  }
  return EvaluationOutcome::kContinue;
}

// Run-together names scored 8800.
EvaluationOutcome RunTogether8800(StreetAgreement& t) {
  ZBRL::Allocator* a = t.allocator;
  const ByteString& r = P2(t);
  const bool dirs = t.preAny && PostAgrees(t);
  const ByteString j13 = GluedIfAll(a, {&t.preA, &t.sufA});
  if (Empty(t.nameA) && EqualsNonEmpty(r, j13) && Empty(P1(t)) && t.isPostA) {
    return Accept(t, 17, 8800);
  }
  if (!Empty(t.sufA) && dirs && EqualsNonEmpty(r, GluedIfAll(a, {&CutNameA(t), &t.sufA}))) {
    return Accept(t, 17, 8800);
  }
  // The input has blanks where the record has none: "OAK RIDGE" fits "OAKRIDGE". The copy leaves
  // t.nameA unchanged for the groups that follow.
  ByteString bare(t.nameA);
  bare.RemoveChar(' ');
  if (Empty(t.sufA) && dirs && EqualsNonEmpty(r, bare)) return Accept(t, 17, 8800);
  // The suffix run together with the unit designator, no name: the record
  // no longer counts as the caller's plain candidate.
  const ByteString designator = Uppercased(t.p.Parsed.UnitType1);
  const ByteString j15 = GluedIfAll(a, {&t.sufA, &designator});
  if (Empty(t.nameA) && !Empty(t.sufA) && !Empty(designator) && dirs && EqualsNonEmpty(r, j15)) {
    t.out.Marks[3] = 0;
    return Accept(t, 17, 8800);
  }
  // B's name and its suffix as written, as the record's one name.
  const ByteString& written = SuffixWritten(t);
  if (!RunFlag(t, kRunDeliveryLineScan) && RunFlag(t, kRunAlternateNameAllowed) && dirs &&
      StartsWith(r, t.nameB) && !Empty(t.sufA) && r.CountWords() == t.nameB.CountWords() + 1 &&
      !Empty(written)) {
    // The written suffix must follow the record's first word directly. For "RIVER ROAD", with name
    // "RIVER" and suffix "ROAD", the blank is at 5 and " ROAD" is found at 5.
    const std::uint32_t blank = r.FindChar(' ');
    ByteString spaced(a, " ");
    spaced.Append(written);
    if (blank != ByteString::kNotFound && r.Find(spaced, blank) == blank) {
      SetReview(t, true);
      return Accept(t, 17, 8610);
    }
  }
  // No name, the suffix alone: the suffix as written less an S or E.
  if (Empty(t.nameA) && !Empty(t.sufA) && t.preAny &&
      (LooseOnCopies(UsTextComparer::EqualIgnoringSAndE, t.ref, t.inWhole2) ||
       LooseOnCopies(UsTextComparer::EqualIgnoringSAndE, r, written))) {
    return Accept(t, 18, 9900);
  }
  return EvaluationOutcome::kContinue;
}

EvaluationOutcome ShiftedParts(StreetAgreement& t) {
  // Equal word counts show a directional standing where the record has its suffix: "N MAIN" and
  // "MAIN ST" have two words each. The name must agree and A must have no suffix.
  if (t.flag != 0 || t.ref.CountWords() != t.inWhole.CountWords() ||
      !(t.isNameA || t.isNameB) || !Empty(t.sufA) || Empty(P3(t))) {
    return EvaluationOutcome::kContinue;
  }
  if (!Empty(t.preA) && Empty(P1(t))) {
    SetReview(t, true);
    return Accept(t, 6, 8500);
  }
  // The same with the directional behind the name, as "MAIN N" against "MAIN ST". The two cases
  // differ only in the code passed to Accept.
  if (!Empty(t.postA) && Empty(P4(t))) {
    SetReview(t, true);
    return Accept(t, 7, 8500);
  }
  return EvaluationOutcome::kContinue;
}

// Records with a part more than the input: the name written as a
// directional at the record's second character, a directional of the
// record's own beside another suffix, a direction word inside the name
// beside another suffix.
EvaluationOutcome RecordWithAnotherPart(StreetAgreement& t) {
  // Not asked for when the caller's flag is set.
  if (t.flag != 0) return EvaluationOutcome::kContinue;
  // Find counts from 0, so 2 is the place behind a one-letter directional and its blank, where
  // "OAK" stands in "N OAK ST".
  if (!Empty(t.v1) && t.ref.Find(t.v1, 0) == 2) {
    SetReview(t, true);
    return Accept(t, 8, 7700);
  }
  // Both suffixes must be present and differ. A suffix missing on either side does not count as
  // another suffix, and the rest of the rule is skipped.
  const bool otherSuffix = !Empty(t.sufA) && !Empty(P3(t)) && !P3(t).Equals(t.sufA);
  if (!otherSuffix) return EvaluationOutcome::kContinue;
  const bool ownDirectional = (Empty(t.postA) && !Empty(P4(t))) || (Empty(t.preA) && !Empty(P1(t)));
  // The one extra word must be the record's own directional, as in "N MAIN AVE" against "MAIN ST",
  // which has two words to its three.
  if (t.inWhole.CountWords() + 1 == t.ref.CountWords() && (t.isNameA || t.isNameB) &&
      ownDirectional) {
    return Accept(t, 11, 7500);
  }
  // DirectionInsideName uses the same test for 8900 or 9000 but turns away a conflicting suffix.
  // Here the suffix is known to differ, so the score is only 7500.
  if (DirectionWordInsideName(t)) return Accept(t, 11, 7500);
  return EvaluationOutcome::kContinue;
}

EvaluationOutcome LateAgreements(StreetAgreement& t) {
  const ByteString& r = P2(t);
  // Pre-directionals are not compared here. The name and a non-empty suffix agree, and neither
  // side has a post-directional.
  if ((t.isNameA || t.isNameB) && Empty(t.postA) && Empty(P4(t)) && EqualsNonEmpty(P3(t), t.sufA)) {
    return Accept(t, 9, 9100);
  }
  // The same after the number word in front of the input's name.
  if (Empty(t.postA) && Empty(P4(t)) && !Empty(r) &&
      (StartsWith(t.vn1, r) || StartsWith(t.vn2, r)) &&
      (EqualsNonEmpty(P3(t), t.sufA) || EqualsNonEmpty(P3(t), t.sufB))) {
    // The call is given the processor, so it is made only once the record is certain to be
    // accepted. A record that fails the test must not split the input's number word.
    CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
    return Accept(t, 9, 9100);
  }
  const ByteString j1 = GluedIfAll(t.allocator, {&CutNameA(t), &t.sufA});
  // This is the join of RunTogether with weaker support: agreement of either directional is
  // enough, so it is not used in certified mode.
  if (t.p.CertifiedMode == 0 && !Empty(t.sufA) && EqualsNonEmpty(r, j1) && (t.isPreA || t.isPostA)) {
    // If one whole street contains the other, the match is better supported and scores 8200
    // instead of 8100.
    const bool contained = Contains(t.ref, t.inWhole2) || Contains(t.inWhole2, t.ref);
    return Accept(t, 17, contained ? 8200 : 8100);
  }
  if ((WholeFuzzy(t) || (NameWithoutBlanks(t) && t.preAny && (t.isSufA || t.isSufB))) &&
      t.isPostA) {
    return Accept(t, 17, 9000);
  }
  const bool noDirectionals =
      Empty(t.preA) && Empty(t.postA) && Empty(P1(t)) && Empty(P4(t));
  // Without a ZIP Code this match asks for more: no directional may be present on either side, and
  // the record must have a suffix.
  if (Empty(t.p.Parsed.Zip) && noDirectionals && !Empty(P3(t)) &&
      EqualsNonEmpty(r, AbbreviatedName(t.B))) {
    return Accept(t, 11, 7550);
  }
  // The first candidate is read before any condition is tested, so the list must hold one when
  // this group runs.
  const CassCandidate& first = *t.p.Candidates[0];
  if (!Empty(t.p.Parsed.Zip) && Empty(t.preA) && EqualsNonEmpty(r, AbbreviatedName(t.A)) &&
      first.MatchFlags[kFirstFlagZipCityIntersect] != 0 && !Empty(P3(t)) && !Empty(t.sufA) &&
      !P3(t).Equals(t.sufB) && Empty(P4(t)) && Empty(t.postA) &&
      first.MatchFlags[kFirstFlagRejectedStreet] == 0) {
    // The flag for a known ZIP and city pair decides the outcome: 7800 when set, 7023 when not.
    return first.MatchFlags[kFirstFlagZipCityKnown] == 0 ? Accept(t, 1, 7023) : Accept(t, 11, 7800);
  }
  return EvaluationOutcome::kContinue;
}

}  // namespace

EvaluationOutcome ApplyEarlyMisplacedPartRules(StreetAgreement& t) {
  // A group that returns anything other than kContinue has decided the record, and its outcome is
  // passed on unchanged.
  EvaluationOutcome o = DirectionInsideName(t);
  if (o != EvaluationOutcome::kContinue) return o;
  ZBRL::Allocator* a = t.allocator;
  const ByteString& r = P2(t);
  // B is tried for full agreement only if A's pre-directional or name fails. Otherwise the parts
  // of A count, and only the case where the suffix agrees through B alone is settled here.
  if (!t.isPreA || !t.nameOK) {
    if (t.isNameB && t.isPreB && t.isPostB && t.isSufB) return Accept(t, 17, 9200);
  } else if (t.isSufB && !t.isSufA && t.isPostB) {
    return Accept(t, 5, 9000);
  }
  // The street's name was read as its directional: "E ST" has pre-directional "E" and no name, and
  // fits a record named "E" with suffix "ST".
  if (Empty(t.nameA) && Empty(P1(t)) && EqualsNonEmpty(r, t.preA) && t.isPostA && t.isSufA) {
    return Accept(t, 17, 9000);
  }
  // A record without a suffix may hold the input's suffix in its name: "BROAD" and "WAY" fit
  // "BROADWAY".
  if (t.preAny && EqualsNonEmpty(r, GluedIfAll(a, {&CutNameA(t), &t.sufA})) && Empty(P3(t)) &&
      PostAgrees(t)) {
    return Accept(t, 17, 9000);
  }
  return EvaluationOutcome::kContinue;
}

// Runs the rules in a fixed order and stops at the first that decides. Exact joins come first,
// then similar names, then the loose fallbacks and whole-street similarity. A rule moved forward
// could take records that a better-scored rule now accepts.
EvaluationOutcome ApplyMisplacedPartRules(StreetAgreement& t) {
  ZBRL::Allocator* a = t.allocator;
  const ByteString& r = P2(t);
  const ByteString& written = SuffixWritten(t);
  // The rest of the undecided part agreements.
  if (t.isPreB && Empty(P3(t)) && t.isPostB) {
    // The record has no suffix, so its name may hold the input's, either as a separate word, "PARK
    // AVENUE", or glued on, "PARKAVENUE". An input without a name is compared by its suffix alone.
    const bool fits = Empty(t.nameB)
                          ? EqualsNonEmpty(r, written)
                          : (EqualsNonEmpty(r, Spaced(a, CutNameA(t), written)) ||
                             EqualsNonEmpty(r, GluedIfAll(a, {&CutNameB(t), &written})));
    if (fits) return Accept(t, 17, 9000);
  }
  // This must run before RunTogether, which knows similar joins but scores them 8510 and marks
  // them for review. Here the suffix and post-directional agree as well, so "N" and "RIDGE" for
  // "NRIDGE" score 9000.
  if (Empty(P1(t)) && EqualsNonEmpty(r, Glued(a, {&t.preA, &CutNameA(t)})) && !Empty(t.preA) &&
      t.isPostA && t.isSufA) {
    return Accept(t, 8, 9000);
  }
  for (auto group : {DirectionWordStartsB, RunTogether}) {
    const EvaluationOutcome o = group(t);
    if (o != EvaluationOutcome::kContinue) return o;
  }
  if (t.isPreB && EqualsNonEmpty(r, AbbreviatedName(t.B)) && t.isPostB && t.isSufB) {
    return Accept(t, 17, 9100);
  }
  if (t.preAny && !Empty(P3(t))) {
    if (EqualsNonEmpty(r, Spaced(a, AbbreviatedName(t.A), t.sufA))) return Accept(t, 11, 9100);
    if (EqualsNonEmpty(r, t.vn2)) {
      // As in LateAgreements, the number word is split only after the name has matched and just
      // before the record is accepted.
      CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
      return Accept(t, 11, 9100);
    }
  }
  // The order matters, since the first group with an outcome ends the search. The groups share t
  // and may change it, so a group added here must leave t as it found it when it returns
  // kContinue.
  for (auto group : {ShorterInput, NameTailRule, SimilarNamesOnA, SimilarNames, SimilarNumberCutNames,
                     SimilarNamesWithoutSuffix,
                     NamesSharingTheirStart, PuertoRicoNames, FirstLetterSimilarity,
                     RunTogether8800, ShiftedParts, RecordWithAnotherPart, LateAgreements,
                     RunTogetherOrPrefix}) {
    const EvaluationOutcome o = group(t);
    if (o != EvaluationOutcome::kContinue) return o;
  }
  // One character in front of the input street.
  if (!Empty(t.p.Parsed.Zip) && t.ref.GetLength() == t.inWhole.GetLength() + 1 &&
      !Empty(t.inWhole) && t.ref.Find(t.inWhole, 1) == 1) {
    // Position 1 and a length greater by one mean that the rest of the record is exactly the input
    // street, as "XMAIN ST" against "MAIN ST". A ZIP Code is required for so loose a match.
    SetReview(t, true);
    return Accept(t, 18, 8000);
  }
  if (RunFlag(t, kRunDeliveryLineScan)) {
    // The comparison with 0 goes first because it scores 100 more than the one with 1.
    if (t.matcher.CompareStreetParts(t.p, t.out, 0)) return Accept(t, 18, 8000);
    if (t.matcher.CompareStreetParts(t.p, t.out, 1)) return Accept(t, 18, 7900);
  }
  const bool nameBCut = EqualsNonEmpty(r, t.vn2s);
  // The name agrees but B's suffix does not. The directionals must then support the match, either
  // by agreeing or by being swapped.
  if ((t.isNameA || t.isNameB || nameBCut) && !t.isSufB &&
      ((t.preAny && PostAgrees(t)) || t.swapA || t.swapB)) {
    if (nameBCut) CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
    return Accept(t, 11, 7550);
  }
  if (t.matcher.MatchAbbreviatedAlternateName(t.p, t.out)) return Accept(t, 18, 8000);
  const EvaluationOutcome swapped = SwappedDirectionalsSimilar(t);
  if (swapped != EvaluationOutcome::kContinue) return swapped;
  if (!t.isSufA && !t.isSufB && t.preAny) {
    // Tests whether the record's name holds the whole rest of the input: "MAIN", suffix "STREET"
    // and post-directional "N" give "MAIN STREET NORTH". Missing parts are left out together with
    // their blank.
    ByteString j12(CutNameA(t));
    if (!Empty(written)) {
      j12.AppendChar(' ');
      j12.Append(written);
    }
    if (!Empty(t.postB)) {
      // ExpandDirection edits its argument, so it works on a copy and t.postB stays abbreviated.
      ByteString post(t.postB);
      ExpandDirection(post);
      j12.AppendChar(' ');
      j12.Append(post);
    }
    if (EqualsNonEmpty(r, j12)) return Accept(t, 17, 8510);
  }
  // For these two flags the outcome of the whole-street similarity is returned as it is, without
  // the step to Reject that follows for other input.
  if (RunFlag(t, kRunPuertoRico) || RunFlag(t, kRunZipKind3)) return WholeStreetSimilarity(t);
  const EvaluationOutcome o = GeneralSimilarity(t);
  // Nothing is left to try after the general similarity, so an undecided record is rejected rather
  // than returned as kContinue.
  return o == EvaluationOutcome::kContinue ? Reject(t) : o;
}

}  // namespace QV

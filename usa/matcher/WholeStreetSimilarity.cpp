// The whole-street group of the reference record evaluation: the record's
// whole street compared with the whole input streets, then a fixed order of
// narrow corrections (numbered streets that end alike, a one-character
// prefix, ordinal endings, names contained in each other, one word more or
// less, swapped first words).
#include <algorithm>
#include <initializer_list>

#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/StreetRuleHelpers.h"

namespace QV::StreetRules {

using namespace MatcherText;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Position of `part` in `whole`, -1 when absent; a find at a position above
// 0 counts only after a blank.
std::int64_t Position(const ByteString& whole, const ByteString& part) {
  const std::uint32_t at = whole.Find(part, 0);
  return at == ByteString::kNotFound ? -1 : static_cast<std::int64_t>(at);
}
bool BlankBefore(const ByteString& whole, std::int64_t at) {
  return at <= 0 || whole.GetCharAt(static_cast<std::uint64_t>(at - 1)) == ' ';
}

char CharFromEnd(const ByteString& t, std::uint32_t k) {
  return t.GetLength() > k ? static_cast<char>(t.GetCharAt(t.GetLength() - 1 - k)) : '\0';
}

// Whether the input texts compared are those without the number word.
bool WithoutNumberWord(const StreetAgreement& t) { return Empty(t.v4) && !Empty(t.vn1); }

// Names contained in each other; kContinue goes on with the next step.
EvaluationOutcome Contained(StreetAgreement& t, std::uint32_t score) {
  const ByteString& r = P2(t);
  const bool cut = WithoutNumberWord(t);
  const ByteString& t3 = cut ? t.nameAWithoutN : t.nameA;
  const ByteString& t4 = cut ? t.vn2s : t.nameB;
  const std::int64_t p1 = Position(r, t3), p2 = Position(t3, r), p3 = Position(t4, r);
  if (score < 8000) {
    const bool any = p1 >= 0 || p2 >= 0 || p3 >= 0;
    if (!any || !BlankBefore(r, p1) || !BlankBefore(t3, p2) || !BlankBefore(t4, p3)) {
      return EvaluationOutcome::kContinue;
    }
  }
  // No directional agrees on one side, and nothing explains it.
  if (((!t.isPreA && !t.isPreB) || (!t.isPostA && !t.isPostB)) && !t.swapA && !t.swapB &&
      !t.inputDirOnly && !t.refDirOnly) {
    t.out.Codes[0] = 0;
    return EvaluationOutcome::kReject;
  }
  if (score < 9000) SetReview(t, true);
  const bool review = t.out.Marks[kMarkReview] != 0;
  if (review && p1 != 0 && p2 != 0 && p3 != 0) {
    if (!t.isSufA && !t.isSufB) return EvaluationOutcome::kContinue;
    const bool numberStart = (p2 == 2 || p3 == 2) && IsDigit(First(t.nameA));
    if (!numberStart && r.CountWords() < 3 && t.nameA.CountWords() < 3) {
      return EvaluationOutcome::kContinue;
    }
    SetReview(t, false);
    return Accept(t, 18, Shifted(score, -2000));
  }
  if (cut) CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
  return Accept(t, 18, Shifted(score, -2000));
}

// A letter read as the first word of the name belongs to the house number
// ("12 B MAIN ST" on "|MAIN|ST|" is number "12B").
EvaluationOutcome HouseNumberLetter(StreetAgreement& t, std::uint32_t score) {
  if (t.houseNumberCorrected || Empty(t.vi2)) return EvaluationOutcome::kContinue;
  if (!StartsWith(P2(t), WithoutFirstWord(t.nameB))) return EvaluationOutcome::kContinue;
  const std::uint8_t letter = static_cast<std::uint8_t>(First(t.nameB));
  t.p.Parsed.PrimaryNumber.AppendChar(letter);
  t.p.Standard.PrimaryNumber.AppendChar(letter);
  t.p.RunFlags[kRunCorrectedHouseNumber] = 1;
  for (UsAddressParts* parts : {&t.A, &t.B}) {
    if (!Empty(parts->StreetName.Get())) parts->StreetName.Materialise().DropFirstWord();
    parts->JoinStreet();
  }
  t.inWhole.Assign(t.A.WholeStreet.Get()).ToUpper();
  t.inWhole2.Assign(t.B.WholeStreet.Get()).ToUpper();
  return Accept(t, 18, score + 1000);
}

}  // namespace

EvaluationOutcome WholeStreetSimilarity(StreetAgreement& t) {
  t.out.JoinStreet();
  const ByteString recWhole(t.out.WholeStreet.Get());
  // The input texts: B's suffix on A's parts, else without the number
  // word, else the whole input streets.
  const ByteString t1(!Empty(t.v4) ? t.v4 : !Empty(t.vn1) ? t.vn1 : t.inWhole);
  const ByteString t2(WithoutNumberWord(t) ? t.vn2 : t.inWhole2);
  std::uint32_t score = std::max(Sim(recWhole, t2), Sim(recWhole, t1));
  t.out.Codes[0] = static_cast<std::int32_t>(score);
  if (RunFlag(t, kRunStandardiseAlternate) || RunFlag(t, kRunAliasApplied)) return Reject(t);
  // Numbered streets that end alike.
  if (IsDigit(Last(recWhole)) && IsDigit(Last(t.A.WholeStreet.Get())) &&
      LastWord(recWhole).Equals(LastWord(t1))) {
    *t.status = 17;
    score += 100;
    t.out.Codes[0] = static_cast<std::int32_t>(score);
    if (!t.inputDirOnly && !t.refDirOnly && !(t.isPreB && t.isPostB)) return Reject(t);
    SetReview(t, true);
    return EvaluationOutcome::kAccept;
  }
  // A one- or two-character first word of the record, or one character in
  // front of the input street.
  if (RunFlag(t, kRunZipPresent)) {
    bool dropped = false;
    const ByteString first = [&] {
      ByteString w(t.ref);
      w.KeepFirstWord();
      return w;
    }();
    if (first.GetLength() >= 1 && first.GetLength() <= 2) {
      // A text of one word has nothing left.
      t.ref = WithoutFirstWord(t.ref);
      t.inWhole = WithoutFirstWord(t.inWhole);
      dropped = true;
    }
    const ByteString& in = t.inWhole;
    const bool prefixed = t.ref.GetLength() == in.GetLength() + 1 &&
                          !Empty(in) && t.ref.Find(in, 1) == 1;
    bool sameTail = false;
    if (!dropped && t.ref.GetLength() == in.GetLength() && t.ref.GetLength() >= 1) {
      sameTail = true;
      for (std::uint32_t i = 1; i < in.GetLength(); ++i) {
        if (t.ref.GetCharAt(i) != in.GetCharAt(i)) sameTail = false;
      }
    }
    if (prefixed || sameTail) {
      SetReview(t, true);
      return Accept(t, 18, 8000);
    }
  }
  if (score < kMinimumSimilarity + 1 || !Empty(t.p.LookupStrings[0])) return Reject(t);
  // Ordinal endings.
  const ByteString& r = P2(t);
  const bool mixed = r.HasLettersAndDigits();
  const bool alternate = RunFlag(t, kRunAlternateNameAllowed);
  if (RunFlag(t, kRunDeliveryLineScan) || alternate || mixed || AllDigits(r)) {
    if (mixed && (alternate || CharFromEnd(r, 2) == Last(t.nameB)) && P3(t).Equals(t.sufB) &&
        P1(t).Equals(t.preB) && P4(t).Equals(t.postB) && OrdinalEnding(r)) {
      return Accept(t, 17, score + 1000);
    }
    if (!(t.p.CertifiedMode == 0 && (alternate || !(mixed || AllDigits(r))))) {
      if (t.nameA.HasLettersAndDigits() || t.nameB.HasLettersAndDigits()) {
        t.p.ElementStatus.SetDigit1(6, 3);
      }
      return Reject(t);
    }
  }
  if (!RunFlag(t, kRunPuertoRico)) {
    const EvaluationOutcome o = Contained(t, score);
    if (o != EvaluationOutcome::kContinue) return o;
  }
  const EvaluationOutcome letter = HouseNumberLetter(t, score);
  if (letter != EvaluationOutcome::kContinue) return letter;
  const bool dirOnly = t.inputDirOnly || t.refDirOnly;
  // Equal word counts.
  if (r.CountWords() == t.nameA.CountWords() && First(r) == First(t.nameA)) {
    const bool weak = (!t.preAny || (!t.isPostA && !t.isPostB)) && !t.swapA && !t.swapB;
    if (!weak || dirOnly) {
      SetReview(t, true);
      return Accept(t, 18, Shifted(score, dirOnly ? -2200 : -2000));
    }
  }
  const bool suffixAgrees = P3(t).Equals(t.sufA) || P3(t).Equals(t.sufB);
  // One word more in the input.
  if (First(r) == First(t.nameA) && Last(r) == Last(t.nameA) &&
      t.nameA.CountWords() == r.CountWords() + 1 && suffixAgrees) {
    SetReview(t, true);
    return Accept(t, 18, Shifted(score, -2000));
  }
  // One word more in the record.
  if (r.GetLength() > 1 && t.nameA.GetLength() > 1 && First(r) == First(t.nameA) &&
      Last(r) == Last(t.nameA) && CharFromEnd(r, 1) == CharFromEnd(t.nameA, 1) &&
      r.CountWords() == t.nameA.CountWords() + 1 && suffixAgrees) {
    SetReview(t, true);
    return Accept(t, 18, Shifted(score, -1000));
  }
  if (UsTextComparer::FirstTwoWordsSwapped(r, t.nameA) ||
      UsTextComparer::FirstTwoWordsSwapped(r, t.nameB)) {
    return Accept(t, 18, 8000);
  }
  return Reject(t);
}

}  // namespace QV::StreetRules

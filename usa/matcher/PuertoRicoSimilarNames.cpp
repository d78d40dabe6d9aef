// Similar names scored case by case: Puerto Rico names of equal word count,
// and, outside Puerto Rico, names that share their first two letters with
// agreeing parts. Both run the same cases: the digits of the names, the
// street-part comparison of the delivery-line scan, a Spanish street type in
// front of both names, the loose comparators, word prefixes, and the final
// similarity gate with its direction-word test.
#include <algorithm>
#include <cstring>

#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/StreetRuleHelpers.h"

namespace QV::StreetRules {

using namespace MatcherText;

namespace {

// Spanish street types that begin Puerto Rico names. Lookups are screened
// by first and second letter and by length as the keyword sets are; every
// type of the list passes the screen.
constexpr const char* kSpanishStreetTypes[] = {
    "AVENIDA", "AVE",     "CALLE",   "CLL",   "CAMINITO", "CMT",   "CAMINO", "CAM",
    "CERRADA", "CER",     "CHALAN",  "CIRCULO", "ENTRADA", "PASEO", "PSO",    "PLACITA",
    "PLA",     "RANCHO",  "RCH",     "VEREDA", "VER",      "VISTA", "VIS",    "CARR"};
constexpr const char* kSpanishFirstLetters = "ACEPRV";
constexpr const char* kSpanishSecondLetters = "ACEHILMNSV";

bool IsSpanishStreetType(const ByteString& word) {
  const std::uint32_t n = word.GetLength();
  if (n < 3 || n > 8) return false;
  if (std::strchr(kSpanishFirstLetters, word.GetCharAt(0)) == nullptr ||
      std::strchr(kSpanishSecondLetters, word.GetCharAt(1)) == nullptr) {
    return false;
  }
  for (const char* type : kSpanishStreetTypes) {
    if (Is(word, type)) return true;
  }
  return false;
}

bool LooseCopy(LooseRule rule, const ByteString& a, const ByteString& b) {
  return LooseOnCopies(rule, a, b);
}

std::uint32_t LengthGap(const ByteString& a, const ByteString& b) {
  const std::uint32_t x = a.GetLength(), y = b.GetLength();
  return x > y ? x - y : y - x;
}

bool NameLoose(const StreetAgreement& t, LooseRule rule) {
  return LooseCopy(rule, P2(t), t.nameA) || LooseCopy(rule, P2(t), t.nameB);
}

// The score of the names: after a Spanish street type both begin with, the
// rest of the names; else the names' similarity.
std::uint32_t CaseScore(const StreetAgreement& t) {
  const ByteString& r = P2(t);
  ByteString firstA(t.nameA);
  firstA.KeepFirstWord();
  if (Empty(P3(t)) && Empty(t.sufA) && !Is(firstA, "AVE") && StartsWith(r, firstA) &&
      IsSpanishStreetType(firstA)) {
    const ByteString rest = WithoutFirstWord(r);
    return std::max(Sim(rest, WithoutFirstWord(t.nameA)), Sim(rest, WithoutFirstWord(t.nameB)));
  }
  return NameSim(t);
}

// The similarity as it stands, with its length and certified-mode checks;
// kContinue sends the record on to the run-together rules with score 0.
EvaluationOutcome StandingScore(StreetAgreement& t, std::uint32_t score) {
  const ByteString& r = P2(t);
  if (t.p.CertifiedMode == 0) {
    if (score <= 7300 && LengthGap(t.ref, t.inWhole2) > 4) {
      if (LengthGap(t.ref, t.inWhole) > 4) {
        t.out.Codes[0] = 0;
        return EvaluationOutcome::kContinue;
      }
      return Accept(t, 18, score);
    }
  } else {
    if (score >= 9000 && AllLetters(r)) return Accept(t, 18, 8990);
    if (!RunFlag(t, kRunZipPresent) && ((r.CountWords() == 1 && score < 8500) || score < 8000)) {
      return Reject(t);
    }
  }
  if (r.CountWords() >= 2 && t.nameA.CountWords() >= 2 && !RemainderLengthsClose(t)) {
    return Reject(t);
  }
  return Accept(t, 18, score);
}

// The loose comparators in their order of strength, then the standing
// score.
EvaluationOutcome LooseCases(StreetAgreement& t, std::uint32_t score, bool wholeSAndE) {
  const bool vn2Blanks =
      !Empty(t.vn2) && LooseCopy(UsTextComparer::EqualIgnoringBlanks, t.ref, t.vn2);
  if (WholeFuzzy(t) || vn2Blanks) {
    if (vn2Blanks) CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
    return Accept(t, 18, 9040);
  }
  if (NameLoose(t, UsTextComparer::EqualIgnoringBlanks)) return Accept(t, 18, 8840);
  if (wholeSAndE || LooseCopy(UsTextComparer::EqualIgnoringSAndE, P2(t), t.nameB)) {
    SetReview(t, false);
    return Accept(t, 18, 9510);
  }
  if (NameLoose(t, UsTextComparer::EqualIgnoringVowels)) return Accept(t, 18, 8730);
  if (NameLoose(t, UsTextComparer::EqualIgnoringDoubledLetter)) return Accept(t, 18, 8720);
  if (LooseCopy(UsTextComparer::EqualIgnoringVowels, t.ref, t.inWhole)) {
    return Accept(t, 18, 8540);
  }
  return StandingScore(t, score);
}

// A direction word of the record's name that neither input name holds
// rejects; none at all, or one the input shares, accepts.
EvaluationOutcome DirectionWordGate(StreetAgreement& t, std::uint32_t score) {
  bool any = false;
  for (const char* word : {"EAST", "WEST", "NORTH", "SOUTH"}) {
    if (!Contains(P2(t), word)) continue;
    if (Contains(t.nameA, word) || Contains(t.nameB, word)) return Accept(t, 18, score);
    any = true;
  }
  return any ? Reject(t) : Accept(t, 18, score);
}

ByteString LastTwo(const ByteString& s) {
  ByteString out(s);
  if (out.GetLength() > 2) out.KeepRight(2);
  return out;
}

EvaluationOutcome SimilarNameCases(StreetAgreement& t) {
  const ByteString& r = P2(t);
  const bool puertoRico = RunFlag(t, kRunPuertoRico);
  const bool scan = RunFlag(t, kRunDeliveryLineScan);
  // A name with digits must have the input's digits; agreeing digits count
  // 100 towards the score the cases below take.
  const bool mixed = r.HasLettersAndDigits();
  if (mixed && !UsTextComparer::NumbersAgree(r, t.nameB)) return Reject(t);
  if (scan) {
    if (t.matcher.CompareStreetParts(t.p, t.out, 0)) return Accept(t, 18, 8000);
    if (t.matcher.CompareStreetParts(t.p, t.out, 1)) return Accept(t, 18, 7900);
  }
  std::uint32_t score = CaseScore(t) + (mixed ? 100 : 0);
  if (score < (scan ? 8800u : 8000u)) SetReview(t, true);
  bool raisedByWordCount = false;
  if (LengthGap(r, t.nameA) >= 2 && r.CountWords() != t.nameA.CountWords()) {
    score += scan ? 2000 : 1000;
    raisedByWordCount = true;
  }
  if (puertoRico && score < 8000 && First(r) != First(t.nameB)) return Reject(t);
  const bool wholeSAndE = LooseCopy(UsTextComparer::EqualIgnoringSAndE, t.ref, t.inWhole) ||
                          LooseCopy(UsTextComparer::EqualIgnoringSAndE, t.ref, t.inWhole2);
  if (wholeSAndE ||
      (score > kMinimumSimilarity - 1 && (r.CountWords() == 1 || RemainderInitialsAgree(t)))) {
    return LooseCases(t, score, wholeSAndE);
  }
  if (score < 7100 && (UsTextComparer::WordsAreLeadingParts(r, t.nameA) ||
                       UsTextComparer::WordsAreLeadingParts(r, t.nameB))) {
    return Accept(t, 18, 7100);
  }
  // Another ordinal ending of the same number.
  if (mixed && P3(t).Equals(t.sufB) && P1(t).Equals(t.preB) && P4(t).Equals(t.postB) &&
      OrdinalEnding(r) && OrdinalEnding(t.nameB) && !LastTwo(r).Equals(LastTwo(t.nameB))) {
    if (t.preAny) return Accept(t, 17, score + 1000);
    Accept(t, 17, score + 1000);
    return EvaluationOutcome::kReject;
  }
  if (score < kMinimumSimilarity) return Reject(t);
  if (t.p.CertifiedMode != 0 && score < 7100 && !raisedByWordCount) return Reject(t);
  if (puertoRico && score < 8000) return Reject(t);
  return DirectionWordGate(t, score);
}

}  // namespace

EvaluationOutcome PuertoRicoNames(StreetAgreement& t) {
  const ByteString& r = P2(t);
  if (!RunFlag(t, kRunPuertoRico) || r.CountWords() != t.nameA.CountWords()) {
    return EvaluationOutcome::kContinue;
  }
  const ByteString last = LastWord(r);
  if (last.GetLength() <= 2 && !last.Equals(LastWord(t.nameA))) return EvaluationOutcome::kContinue;
  return SimilarNameCases(t);
}

EvaluationOutcome FirstLetterSimilarity(StreetAgreement& t) {
  if (RunFlag(t, kRunPuertoRico) || !t.isPreA || !(t.isSufA || t.isSufB) || !t.isPostA ||
      !FirstLettersAgree(t)) {
    return EvaluationOutcome::kContinue;
  }
  const ByteString& r = P2(t);
  auto blankBeforeLast = [](const ByteString& s) {
    return s.GetLength() >= 2 && s.GetCharAt(s.GetLength() - 2) == ' ';
  };
  const bool lineUp = (!blankBeforeLast(t.nameA) && !blankBeforeLast(r)) ||
                      (!Empty(t.ref) && Last(t.ref) == Last(t.inWhole2));
  if (!lineUp) return EvaluationOutcome::kContinue;
  return SimilarNameCases(t);
}

}  // namespace QV::StreetRules

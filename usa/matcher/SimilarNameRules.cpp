// The similar-name groups of the reference record evaluation: records whose
// name is only similar to the input's, scored from the text similarity of
// the names and corrected by the loose comparators and by length,
// word-count and first-letter tests; and the helpers the rule groups share.
#include <algorithm>

#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/StreetRuleHelpers.h"

namespace QV::StreetRules {

using namespace MatcherText;

namespace {

using Loose = LooseRule;

bool LooseCopy(Loose rule, const ByteString& a, const ByteString& b) {
  return LooseOnCopies(rule, a, b);
}

// Empty, or either contains the other.
bool Compatible(const ByteString& a, const ByteString& b) {
  return Empty(a) || Empty(b) || Contains(a, b) || Contains(b, a);
}

// The edit is made on a copy, so the caller's text keeps the word and can still be scored in full.
ByteString WithoutWord(const ByteString& t, const char* word) {
  ByteString out(t);
  out.Replace(ByteString(t.GetAllocator(), word), ByteString(t.GetAllocator(), ""));
  return out;
}

// The certified-mode tail of the status-9 group: a ZIP code and names of
// close remainder length give the fixed scores.
EvaluationOutcome CertifiedTail(StreetAgreement& t, std::uint32_t score) {
  if (t.p.CertifiedMode == 0) return Accept(t, 9, score);
  // All-letter names at 9000 or more are settled before the ZIP code test, so they pass without a
  // ZIP code.
  if (score >= 9000 && AllLetters(P2(t))) return Accept(t, 9, 8990);
  if (!RunFlag(t, kRunZipPresent) || !RemainderLengthsClose(t)) return Reject(t);
  // A score of 7900 gives 7700 and one of 8400 gives 8130.
  return Accept(t, 9, score < 8000 ? 7700 : 8130);
}

}  // namespace

// Scales a percentage to hundredths, so 87 percent becomes 8700. The score limits and fixed scores
// of the rule groups are written on this scale.
std::uint32_t Sim(const ByteString& a, const ByteString& b) {
  return static_cast<std::uint32_t>(100 * UsTextComparer::SimilarityPercent(a, b));
}

// The better of the two input names counts, so one poor reading of the name does not pull the
// score down.
std::uint32_t NameSim(const StreetAgreement& t) {
  return std::max(Sim(P2(t), t.nameB), Sim(P2(t), t.nameA));
}

// A negative code reads as 0; cast directly, it would wrap to a huge unsigned score.
std::uint32_t CurrentScore(const StreetAgreement& t) {
  return t.out.Codes[0] > 0 ? static_cast<std::uint32_t>(t.out.Codes[0]) : 0;
}

// Sets status and score together but leaves the review mark alone, so a group that wants the mark
// calls SetReview before it returns.
EvaluationOutcome Accept(StreetAgreement& t, std::int32_t status, std::uint32_t score) {
  *t.status = status;
  t.out.Codes[0] = static_cast<std::int32_t>(score);
  return EvaluationOutcome::kAccept;
}

// Clears the status and score that an earlier step may have left. The review mark keeps its value.
EvaluationOutcome Reject(StreetAgreement& t) {
  *t.status = 0;
  t.out.Codes[0] = 0;
  return EvaluationOutcome::kReject;
}

void SetReview(StreetAgreement& t, bool on) { t.out.Marks[kMarkReview] = on ? 1 : 0; }

// The sum is formed in signed 64 bits, so 300 shifted by -500 gives 0 instead of wrapping to a
// very large score.
std::uint32_t Shifted(std::uint32_t score, std::int64_t delta) {
  const std::int64_t v = static_cast<std::int64_t>(score) + delta;
  return v < 0 ? 0 : static_cast<std::uint32_t>(v);
}

ByteString WithoutFirstWord(const ByteString& t) { return WithoutFirstWordOf(t); }

ByteString LastWord(const ByteString& t) { return LastWordOf(t); }

char First(const ByteString& t) { return static_cast<char>(t.GetCharAt(0)); }
bool IsLetterByte(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Last(const ByteString& t) {
  // The length test comes first because GetLength() - 1 would wrap around for an empty text.
  return t.GetLength() == 0 ? '\0' : static_cast<char>(t.GetCharAt(t.GetLength() - 1));
}

bool AllDigits(const ByteString& t) {
  if (Empty(t)) return false;
  for (std::uint32_t i = 0; i < t.GetLength(); ++i) {
    const char c = static_cast<char>(t.GetCharAt(i));
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Looks at the last two characters only, and in upper case: 21ST and EAST both pass, 21st does
// not.
bool OrdinalEnding(const ByteString& name) {
  if (name.GetLength() < 2) return false;
  const char a = static_cast<char>(name.GetCharAt(name.GetLength() - 2));
  const char b = static_cast<char>(name.GetCharAt(name.GetLength() - 1));
  return (a == 'S' && b == 'T') || (a == 'N' && b == 'D') || (a == 'R' && b == 'D') ||
         (a == 'T' && b == 'H');
}

// A blank is not a letter, so a name of several words fails. This limits the 8990 score of the
// certified-mode rules to one-word names.
bool AllLetters(const ByteString& t) {
  if (Empty(t)) return false;
  for (std::uint32_t i = 0; i < t.GetLength(); ++i) {
    const char c = static_cast<char>(t.GetCharAt(i));
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// Two equal leading characters are enough, but only name A is tested for them. A name with a
// different start can still pass through NameFuzzy, which also tries name B.
bool FirstLettersAgree(const StreetAgreement& t) {
  const ByteString& r = P2(t);
  const bool two = r.GetLength() >= 2 && t.nameA.GetLength() >= 2 &&
                   r.GetCharAt(0) == t.nameA.GetCharAt(0) && r.GetCharAt(1) == t.nameA.GetCharAt(1);
  return two || NameFuzzy(t);
}

// Compares the whole street texts, not just the names, and leaves out the vowel rule that
// NameFuzzy applies. The groups below rank a match here above one on the name alone.
bool WholeFuzzy(const StreetAgreement& t) {
  for (const ByteString* in : {&t.inWhole, &t.inWhole2}) {
    if (LooseCopy(UsTextComparer::EqualIgnoringDoubledLetter, t.ref, *in) ||
        LooseCopy(UsTextComparer::EqualIgnoringBlanks, t.ref, *in)) {
      return true;
    }
  }
  return false;
}

bool NameWithoutBlanks(const StreetAgreement& t) {
  return LooseCopy(UsTextComparer::EqualIgnoringBlanks, P2(t), t.nameA) ||
         LooseCopy(UsTextComparer::EqualIgnoringBlanks, P2(t), t.nameB);
}

// One hit is enough among three comparators on two names. A false result means that all six
// comparisons failed.
bool NameFuzzy(const StreetAgreement& t) {
  for (const ByteString* name : {&t.nameA, &t.nameB}) {
    for (Loose rule : {UsTextComparer::EqualIgnoringBlanks, UsTextComparer::EqualIgnoringVowels,
                       UsTextComparer::EqualIgnoringDoubledLetter}) {
      if (LooseCopy(rule, P2(t), *name)) return true;
    }
  }
  return false;
}

// The groups call this only when the record's name has at least two words, so that there is a
// remainder on the record's side.
bool RemainderInitialsAgree(const StreetAgreement& t) {
  return First(WithoutFirstWord(P2(t))) == First(WithoutFirstWord(t.nameA));
}

bool RemainderLengthsClose(const StreetAgreement& t) {
  // Signed 64-bit values keep the subtraction from wrapping. Remainders of 4 and 7 characters are
  // close, those of 4 and 8 are not.
  const std::int64_t a = WithoutFirstWord(P2(t)).GetLength();
  const std::int64_t b = WithoutFirstWord(t.nameA).GetLength();
  return (a > b ? a - b : b - a) < 4;
}

namespace {

// The digits of a text in order (possibly none).
ByteString DigitsOf(const ByteString& t) {
  ByteString out(t.GetAllocator());
  for (std::uint32_t i = 0; i < t.GetLength(); ++i) {
    const std::uint8_t c = t.GetCharAt(i);
    if (c >= '0' && c <= '9') out.AppendChar(c);
  }
  return out;
}

// Unlike Compatible, this gives an empty text no special treatment; the caller tests for that
// itself.
bool Contained(const ByteString& a, const ByteString& b) {
  return Contains(a, b) || Contains(b, a);
}

// The first text, with two or more words, and its last words share their
// start up to the last word and the last words' first letter.
bool AlikeButLastWord(const ByteString& a, const ByteString& b) {
  // PARK HILLS and PARK HILTON are alike in this sense: PARK is equal and both last words start
  // with H. PARK HILLS and PARK MILLS are not.
  if (a.CountWords() < 2 || a.CountWords() != b.CountWords()) return false;
  ByteString ha(a), hb(b);
  ha.DropLastWord();
  hb.DropLastWord();
  ha.Trim();
  hb.Trim();
  return ha.Equals(hb) && First(LastWord(a)) == First(LastWord(b));
}

}  // namespace

EvaluationOutcome SimilarNamesOnA(StreetAgreement& t) {
  const ByteString& nameA = t.nameA;
  const bool letterBeforeLast =
      nameA.GetLength() >= 2 && IsLetterByte(nameA.GetCharAt(nameA.GetLength() - 2));
  // During a delivery line scan, name A must have a letter just before its last character. HWY 21
  // and AVENUE B are passed on here, because that character is a digit in one and a blank in the
  // other.
  if (t.isPreA || !(!RunFlag(t, kRunDeliveryLineScan) || letterBeforeLast)) {
    return EvaluationOutcome::kContinue;
  }
  if (!(Empty(t.preA) || Contained(P1(t), t.preA)) || !FirstLettersAgree(t) || !t.isPostA ||
      !t.isSufA) {
    return EvaluationOutcome::kContinue;
  }
  const bool certified = t.p.CertifiedMode != 0;
  // The 100 taken off applies to every limit below: a similarity of 9050 becomes 8950 and misses
  // the 9000 rules, and one just above the minimum is rejected.
  const std::uint32_t score = Shifted(NameSim(t), -100);
  if (score < kMinimumSimilarity) return Reject(t);
  // From 9000 up, differing remainder initials are tolerated. The other groups with this test have
  // no such exemption.
  if (score < 9000 && P2(t).CountWords() >= 2 && !RemainderInitialsAgree(t)) {
    if (certified) return Reject(t);
    return Accept(t, 18, score);
  }
  // The whole-street test must come before the name test, since a record that passes both is to
  // get 9020, not 8020. These fixed scores replace the computed one, even where that was higher.
  if (WholeFuzzy(t)) return Accept(t, 8, 9020);
  if (NameFuzzy(t)) return Accept(t, 8, 8020);
  if (certified && score >= 9000 && AllLetters(P2(t))) return Accept(t, 8, 8990);
  if (certified && !RunFlag(t, kRunZipPresent)) return Reject(t);
  // Records settled by the loose comparators never reach this test. The digits are joined without
  // their positions, so 1 OAK 25 and 12 OAK 5 both give 125, and two texts without digits agree.
  const ByteString digits = DigitsOf(t.ref);
  if (!digits.Equals(DigitsOf(t.inWhole)) && !digits.Equals(DigitsOf(t.inWhole2))) {
    return Reject(t);
  }
  if (!certified) return Accept(t, 8, score);
  const bool vowels = LooseCopy(UsTextComparer::SameLengthIgnoringVowels, P2(t), t.nameA) ||
                      !LooseCopy(UsTextComparer::SameLengthIgnoringVowels, P2(t), t.nameB) ||
                      P2(t).Equals(t.nameB);
  if (vowels && RemainderLengthsClose(t)) return Accept(t, 8, score < 8000 ? 7600 : 8120);
  return Reject(t);
}

EvaluationOutcome SimilarNamesWithoutSuffix(StreetAgreement& t) {
  // Needs isPreA, which SimilarNamesOnA turns away, so no record is decided by both groups. The
  // input must have no suffix of its own, and both names need the same number of words.
  if (!t.isPreA || RunFlag(t, kRunDeliveryLineScan) || !FirstLettersAgree(t) || t.isSufA ||
      P2(t).CountWords() != t.nameA.CountWords() || !t.isPostA || !Empty(t.sufA)) {
    return EvaluationOutcome::kContinue;
  }
  const bool certified = t.p.CertifiedMode != 0;
  // Only name A is scored, and without the 100 that SimilarNamesOnA takes off.
  const std::uint32_t score = Sim(P2(t), t.nameA);
  if (score < kMinimumSimilarity) return Reject(t);
  if (P2(t).CountWords() >= 2 && !RemainderInitialsAgree(t)) {
    if (certified) return Reject(t);
    return Accept(t, 18, score);
  }
  if (WholeFuzzy(t)) return Accept(t, 11, 9010);
  if (NameFuzzy(t)) {
    SetReview(t, true);
    return Accept(t, 11, 8010);
  }
  if (!certified) {
    SetReview(t, true);
    // Names alike up to the last word get 8950 whatever their similarity, provided it reached the
    // minimum.
    return Accept(t, 11, AlikeButLastWord(P2(t), t.nameA) ? 8950 : score);
  }
  if (score >= 9000 && AllLetters(P2(t))) return Accept(t, 11, 8990);
  if (!RunFlag(t, kRunZipPresent) || !RemainderLengthsClose(t)) return Reject(t);
  SetReview(t, true);
  return Accept(t, 11, score < 8000 ? 7550 : 8110);
}

EvaluationOutcome SwappedDirectionalsSimilar(StreetAgreement& t) {
  const bool directionals = t.swapA || t.swapB || (t.preAny && (t.isPostA || t.isPostB));
  if (t.isSufA || t.isSufB || !directionals) return EvaluationOutcome::kContinue;
  const ByteString& written = t.B.ExtraTexts[kPartsSuffixWord].Get();
  ByteString j3(t.allocator), j5(t.allocator);
  const ByteString& nA = CutNameA(t);
  const ByteString& nB = CutNameB(t);
  // A joined name is built only when both of its pieces exist. Otherwise it stays empty and is
  // scored as an empty text.
  if (!Empty(nB) && !Empty(written)) {
    j3.Assign(nB);
    j3.Append(written);
  }
  if (!Empty(nA) && !Empty(written)) {
    j5.Assign(nA);
    j5.Append(written);
  }
  const std::uint32_t score = std::max(Sim(P2(t), j3), Sim(P2(t), j5));
  // Above 7,000 the record is decided here; without J3 (no name on B) its
  // first characters cannot agree with J3's.
  if (score <= 7000) return EvaluationOutcome::kContinue;
  const ByteString& r = P2(t);
  // This and the following tests use J3 even when the better score came from J5.
  if (r.HasLettersAndDigits() && !UsTextComparer::NumbersAgree(r, j3)) return Reject(t);
  bool shared = false;
  for (std::uint32_t i = 0; i < 3 && i < r.GetLength(); ++i) {
    // Characters are compared position by position, and one match is enough: OAK and ELK share the
    // K in third place.
    shared = shared || r.GetCharAt(i) == j3.GetCharAt(i);
  }
  if (!shared) return Reject(t);
  // For RAILROAD names a match in the second or third place is not enough; the first letter must
  // agree too.
  if (StartsWith(r, "RAILROAD") && First(r) != First(j3)) return Reject(t);
  SetReview(t, true);
  return Accept(t, 18, Shifted(score, -500));
}

EvaluationOutcome SimilarNames(StreetAgreement& t) {
  if (RunFlag(t, kRunDeliveryLineScan) || !t.preAny || RunFlag(t, kRunStandardiseAlternate)) {
    return EvaluationOutcome::kContinue;
  }
  if (!FirstLettersAgree(t) || !t.isSufB || t.isPostA || !Compatible(t.postA, P4(t))) {
    return EvaluationOutcome::kContinue;
  }
  ByteString j16(t.allocator);
  if (!Empty(t.postB)) {
    // ExpandDirection changes its argument in place, so it works on a copy and t.postB stays as
    // written.
    ByteString post(t.postB);
    ExpandDirection(post);
    j16.Assign(CutNameA(t));
    j16.AppendChar(' ');
    j16.Append(post);
    j16.AppendChar(' ');
    j16.Append(t.sufB);
    // With no suffix the text would end in a blank and could not equal the record's.
    j16.Trim();
    if (t.ref.Equals(j16)) return Accept(t, 9, 8510);
  }
  const std::uint32_t score = NameSim(t);
  // Set before the decisions below, so the mark holds for all of them, the loose matches and the
  // rejections included. Only a full 10000 clears it.
  SetReview(t, score < 10000);
  if (score < kMinimumSimilarity) return Reject(t);
  if (P2(t).CountWords() >= 2 && !RemainderInitialsAgree(t)) {
    if (t.p.CertifiedMode != 0) return Reject(t);
    return Accept(t, 18, score);
  }
  if (WholeFuzzy(t)) return Accept(t, 9, 9030);
  if (NameFuzzy(t)) return Accept(t, 9, 8030);
  return CertifiedTail(t, score);
}

EvaluationOutcome SimilarNumberCutNames(StreetAgreement& t) {
  if (Empty(t.vn1)) return EvaluationOutcome::kContinue;
  // The list is positional and must follow the member order of StreetAgreement, so a change to
  // that type has to be repeated here. The name without its number part and t.vn2s take the places
  // of names A and B, which lets SimilarNames run unchanged.
  StreetAgreement cut{t.matcher, t.p,      t.out,     t.status,      t.allocator, t.A,
                      t.B,       t.ref,    t.inWhole, t.inWhole2,    t.inNoDots,  t.flag,
                      t.nameAWithoutN,     t.vn2s,    t.preA,        t.preB,      t.sufA,
                      t.sufB,    t.postA,  t.postB,   t.isNameA,     t.isNameB,   t.isPreA,
                      t.isPreB,  t.isSufA, t.isSufB,  t.isPostA,     t.isPostB,   t.swapA,
                      t.swapB,   t.inputDirOnly,      t.refDirOnly,  t.nameOK,    t.preAny,
                      t.v1,      t.v4,     t.vn1,     t.vn2,         t.vn2s,      t.nameAWithoutN,
                      t.numberWord,        t.numberDigits,           t.vi2,       t.houseNumberCorrected,
                      t.standardNameA};
  const EvaluationOutcome o = SimilarNames(cut);
  // A record that is not accepted returns before the number word is split. On acceptance, status
  // 18 replaces whichever status SimilarNames set.
  if (o != EvaluationOutcome::kAccept) return o;
  *t.status = 18;
  CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
  return o;
}

EvaluationOutcome NamesSharingTheirStart(StreetAgreement& t) {
  const ByteString& r = P2(t);
  const std::uint32_t blank = r.FindChar(' ');
  if (blank == ByteString::kNotFound || !StartsWith(r, t.nameA)) return EvaluationOutcome::kContinue;
  const std::uint32_t wr = r.CountWords(), wa = t.nameA.CountWords();
  const bool shape = (t.isPreB && t.isPostB && wr == wa + 1) || (wr == wa && t.inputDirOnly);
  const ByteString& written = t.B.ExtraTexts[kPartsSuffixWord].Get();
  // The written suffix word must start right after the record's first word. With PARK AVE B the
  // blank is at 4, so AVE has to be found at exactly 5.
  if (!shape || Empty(written) || r.Find(written, blank + 1) != blank + 1) {
    return EvaluationOutcome::kContinue;
  }
  ByteString line(t.allocator);
  BuildStreetMatchText(line, t.p);
  line.ToUpper();
  const ByteString a = LastWord(r), b = LastWord(line);
  // Last words may differ if both are numbers or both have more than two characters: 12 and 7
  // pass, B and C do not.
  if ((AllDigits(a) && AllDigits(b)) || (a.GetLength() > 2 && b.GetLength() > 2) || a.Equals(b)) {
    return Accept(t, 17, 8700);
  }
  return Reject(t);
}

namespace {

// The accepted form of the general similarity: 500 less, at most 7,950.
EvaluationOutcome AcceptGeneral(StreetAgreement& t, std::uint32_t score) {
  // A score of 8200 becomes 7700, while 9200 becomes 8700 and is cut to 7950. The cap keeps these
  // matches below the loose name matches, which get 8010 or more.
  SetReview(t, true);
  return Accept(t, 18, std::min<std::uint32_t>(Shifted(score, -500), 7950));
}

// One word more in the input than the record: that word as a unit number.
EvaluationOutcome ExtraWordCase(StreetAgreement& t, std::uint32_t score) {
  const ByteString& r = P2(t);
  ByteString w(t.allocator);
  for (const ByteString* name : {&t.nameA, &t.nameB}) {
    if (StartsWith(*name, r) && name->CountWords() == r.CountWords() + 1) {
      w = LastWord(*name);
      break;
    }
  }
  // A single letter counts only if the record's name has two or more words. For the record OAK,
  // the input OAK 5 qualifies and OAK B does not.
  if (!Empty(w) && (w.GetLength() > 1 || AllDigits(w) || r.CountWords() >= 2)) {
    // Cancels the 500 that AcceptGeneral takes off, so 7400 stays 7400; the cap of 7950 still
    // applies.
    score += 500;
    // A unit number already present is never overwritten, and a word of letters alone is not
    // stored. So 5B is taken over into both the parsed and the standard address, but REAR is not.
    if (Empty(t.p.Parsed.UnitNumber1) && !w.IsLettersOrBlanks()) {
      t.p.Parsed.UnitNumber1.Assign(w);
      t.p.Standard.UnitNumber1.Assign(w);
      t.p.RunFlags[59] = 1;
    }
    return AcceptGeneral(t, score);
  }
  if (LastWord(t.nameA).Equals(LastWord(r))) return AcceptGeneral(t, score);
  return Reject(t);
}

bool StartsWithCompassLetter(const ByteString& t) {
  const char c = First(t);
  return c == 'N' || c == 'S' || c == 'E' || c == 'W';
}

}  // namespace

EvaluationOutcome GeneralSimilarity(StreetAgreement& t) {
  if (RunFlag(t, kRunPuertoRico) || RunFlag(t, kRunZipKind3)) return WholeStreetSimilarity(t);
  if (!Empty(t.sufA) && !Empty(P3(t))) return WholeStreetSimilarity(t);
  const std::uint32_t score = NameSim(t);
  const bool directionals = t.isPreA || t.isPreB || t.isPostA || t.isPostB || t.swapA ||
                            t.swapB || t.inputDirOnly || t.refDirOnly;
  // A similarity above 7200 is not enough alone: at least one of the directional flags must also
  // hold.
  if (score <= 7200 || !directionals) return Reject(t);
  const ByteString& r = P2(t);
  if (r.HasLettersAndDigits() && !UsTextComparer::NumbersAgree(r, t.nameA)) return Reject(t);
  const ByteString last = LastWord(r);
  // A short last word, such as the B in OAK B, may be a unit, so ExtraWordCase makes the final
  // decision.
  if (RunFlag(t, kRunDeliveryLineScan) ||
      (r.GetLength() > 3 && last.GetLength() >= 1 && last.GetLength() <= 2)) {
    return ExtraWordCase(t, score);
  }
  // The search starts at 1, so a name that begins with BUILDING is not treated here. The shared
  // word would raise the similarity of otherwise different names; the bare names must therefore
  // reach 8900, though the full score is the one reported.
  if (r.Find(ByteString(t.allocator, "BUILDING"), 1) != ByteString::kNotFound) {
    const ByteString bare = WithoutWord(r, "BUILDING");
    const std::uint32_t s = std::max(Sim(bare, WithoutWord(t.nameB, "BUILDING")),
                                     Sim(bare, WithoutWord(t.nameA, "BUILDING")));
    return s >= 8900 ? AcceptGeneral(t, score) : Reject(t);
  }
  if (First(r) == First(t.nameA)) return AcceptGeneral(t, score);
  // From here on the first letters differ. Names of equal length must then at least agree in the
  // second character.
  if (r.GetLength() == t.nameA.GetLength() && r.GetCharAt(1) != t.nameA.GetCharAt(1)) {
    return Reject(t);
  }
  if (r.GetLength() <= 5) return Reject(t);
  if (Empty(P3(t)) && t.nameA.CountWords() == 1 && r.GetLength() <= 6) return Reject(t);
  // NORWOOD and SORWOOD stop here: where both names start with a compass letter, a different one
  // may mean a different direction.
  if (StartsWithCompassLetter(r) && StartsWithCompassLetter(t.nameA)) return Reject(t);
  return AcceptGeneral(t, score);
}

}  // namespace QV::StreetRules

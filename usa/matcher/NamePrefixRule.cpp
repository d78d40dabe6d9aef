// Run-together names and records whose street begins the input's: a name
// the input splits (or runs together) where the record does not, and an
// input street that goes on after the record's, whose remaining words are
// kept as the candidate's extra words.
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/StreetRuleHelpers.h"

namespace QV::StreetRules {

using namespace MatcherText;

namespace {

constexpr int kMarkExtraWord = 2;
constexpr int kTextExtraWords = 13;
// Set while the urbanization may belong to the street name.
constexpr int kRunUrbanizationRelated = 13;

bool BlankAfterFirstCharacter(const ByteString& s) {
  for (std::uint32_t i = 1; i < s.GetLength(); ++i) {
    if (s.GetCharAt(i) == ' ') return true;
  }
  return false;
}

bool IsDigitByte(std::uint8_t c) { return c >= '0' && c <= '9'; }

// The input text begins with the record street; after a record street of
// letters and digits the input must go on, and not with a digit ("CALLE 1"
// does not begin "CALLE 12").
bool BeginsWith(const ByteString& input, const ByteString& ref, bool mixed) {
  if (!StartsWith(input, ref)) return false;
  if (!mixed) return true;
  return input.GetLength() > ref.GetLength() && !IsDigitByte(input.GetCharAt(ref.GetLength()));
}

}  // namespace

EvaluationOutcome RunTogetherOrPrefix(StreetAgreement& t) {
  const ByteString& r = P2(t);
  if ((BlankAfterFirstCharacter(r) || BlankAfterFirstCharacter(t.nameA)) && NameWithoutBlanks(t) &&
      !t.isSufA && !t.isSufB && t.preAny && t.isPostA) {
    SetReview(t, true);
    return Accept(t, 11, 8000);
  }
  const ByteString& ref = t.ref;
  const bool mixed = ref.HasLettersAndDigits();
  const bool prefix = BeginsWith(t.inWhole, ref, mixed) || BeginsWith(t.inWhole2, ref, mixed) ||
                      BeginsWith(t.inNoDots, ref, mixed) || (!mixed && StartsWith(t.vn1, ref));
  if (!prefix) return EvaluationOutcome::kContinue;
  if (t.p.CertifiedMode != 0 && RunFlag(t, kRunPuertoRico) && RunFlag(t, kRunUrbanizationRelated)) {
    return Reject(t);
  }
  const std::uint32_t n = ref.GetLength();
  const std::uint32_t a = t.inWhole.GetLength(), b = t.inWhole2.GetLength();
  const bool close = !Empty(t.sufA) && n < a && n < b && (a - n <= 3 || b - n <= 3);
  const std::uint32_t score = close ? 8500 : 8000;
  // The input text the record street begins.
  ByteString rest(t.inWhole);
  if (!StartsWith(t.inWhole, ref)) {
    if (StartsWith(t.inNoDots, ref)) {
      rest.Assign(t.inNoDots);
    } else if (StartsWith(t.vn1, ref)) {
      rest.Assign(t.vn1);
      CassMatcher::SplitNumberWord(t.p, t.numberWord, t.numberDigits);
    }
  }
  if (ref.FindChar('-') == ByteString::kNotFound) {
    rest.Replace(ByteString(t.allocator, "-"), ByteString(t.allocator, " "));
    rest.ReplaceRepeatedly(ByteString(t.allocator, "  "), ByteString(t.allocator, " "));
  }
  for (std::uint16_t w = ref.CountWords(); w > 0 && !Empty(rest); --w) {
    rest = WithoutFirstWord(rest);
  }
  rest.Trim();
  t.out.ExtraTexts[kTextExtraWords].Set(rest);
  t.out.Marks[kMarkExtraWord] = 1;
  SetReview(t, true);
  return Accept(t, 18, score);
}

}  // namespace QV::StreetRules

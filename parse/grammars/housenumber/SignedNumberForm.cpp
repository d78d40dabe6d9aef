/*
 * Accepts a single number with an optional sign in front and at most one suffix of one or two
 * letters, in a strict and a general variant. Recognition first refuses by what stands in and
 * around the segment, then splits off the sign, tests the shape and marks the segment last, so a
 * refusal adds no mark. The build repeats the same split but none of the tests, so it relies on a
 * segment recognised with the same twin.
 */
#include "parse/grammars/housenumber/SignedNumberForm.h"

#include "parse/ElementHints.h"
#include "parse/grammars/RangePredicates.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The sign and the rest of a copy of the segment; the general twin also
// takes a first "N" as the sign.
void SplitSign(SignedNumberTwin twin, const TextSegment& segment, ParseWorkspace* workspace,
               GeneralParser& parser, TokenRange& sign, TokenRange& rest) {
  rest = TokenRange(segment);
  sign = TakeNumberSign(rest, workspace, parser);
  if (twin == SignedNumberTwin::kGeneral && sign.IsEmpty() && !rest.IsEmpty() &&
      rest.GetFirstToken().matchText.EqualsAscii("N")) {
    // The sign must be copied before the cut, since afterwards token 0 is the next one: "N 12"
    // gives sign "N" and rest "12". A bare "N" leaves rest empty, which the recogniser refuses.
    sign = TokenRange::ConstructSub(rest, 0, 1);
    rest.DropFront(1);
  }
}

bool HasSuffixWhere(const TextSegment& segment, SegmentPredicate predicate,
                    ParseWorkspace* workspace, GeneralParser& parser) {
  // Taking a suffix cuts units off, so the test runs on a copy and the caller's segment stays
  // whole.
  TextSegment copy(segment);
  return !copy.TakeLongestSuffixWhere(predicate, workspace, parser, 0, 1).HasNoUnits();
}

// CHN: a number glued by "-" to the word before it on the same line is a
// part of that word.
bool FollowsHyphenOnSameLine(const TextSegment& segment) {
  return segment.IsSameOriginAt(-1) &&
         HasChar(segment.GetTokenAt(-1, true).normalizedTrailingSeparators, '-');
}

}  // namespace

bool RecognizeSignedNumber(SignedNumberTwin twin, TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, std::uint32_t passValue) {
  const bool general = twin == SignedNumberTwin::kGeneral;
  const std::int32_t country = segment.GetCountryIndex();
  if (general) {
    if (HasSuffixWhere(segment, &IsNameParticle, workspace, parser)) return false;
    if (HasSuffixWhere(segment, &IsNoOrNyRange, workspace, parser)) return false;
    // The index equal to the unit count is the unit just after the segment. The general twin
    // refuses an ordinal only when something follows on the same line; the strict twin refuses it
    // anywhere.
    if (segment.IsSameOriginAt(static_cast<std::int32_t>(segment.GetUnitCount())) &&
        HasOrdinalPrefix(segment, workspace, parser)) {
      return false;
    }
  } else if (HasOrdinalPrefix(segment, workspace, parser)) {
    return false;
  }
  if (country == Country::kCHN && FollowsHyphenOnSameLine(segment)) return false;

  TokenRange sign;
  TokenRange rest;
  SplitSign(twin, segment, workspace, parser, sign, rest);
  // For SGP the strict twin leaves "# 12" to other rules; the general twin has no such refusal.
  if (!general && country == Country::kSGP && !sign.IsEmpty() &&
      sign.CopyMatchText().EqualsAscii("#")) {
    return false;
  }
  const std::uint64_t count = rest.GetCount();
  if (count == 0 || count > 2) return false;
  std::uint32_t letters = 0;
  if (count == 2) {
    const TokenEntry& first = rest.GetToken(0);
    const TokenEntry& second = rest.GetToken(1);
    letters = second.matchText.GetCharLength();
    if (second.lettersOnly == 0 || letters < 1 || letters > 2) return false;
    if (letters == 2 && rest.FindLexiconClassMasked(C_CSLL, 0, true)) return false;
    const UniString& s1 = first.trailingSeparators;
    if (HasChar(second.trailingSeparators, '.')) return false;
    // The strict twin wants the suffix glued or joined by exactly "-", while the general one bars
    // only a comma here and leaves the rest to the country tests below.
    if (general ? HasChar(s1, ',') : !(s1.IsEmpty() || s1.EqualsAscii("-"))) return false;
    if (general) {
      if (country == Country::kESP && HasChar(s1, '-')) return false;
      if (country == Country::kCHN &&
          (!first.normalizedTrailingSeparators.IsEmpty() || letters != 1)) {
        return false;
      }
      if (country == Country::kGBR && letters != 1) return false;
    } else if (country == Country::kCHN && letters != 1) {
      return false;
    }
  }
  if (rest.GetToken(0).digitsOnly == 0) return false;
  const bool signed_ = !sign.IsEmpty();
  // Longer suffixes score lower and a sign adds 10: "12" gets 90, "# 12" 100, "12B" 80 and "12BC"
  // 70.
  const std::int32_t score = (letters == 0 ? 90 : letters == 1 ? 80 : 70) + (signed_ ? 10 : 0);
  MarkNumber(segment, passValue, score, 0);
  return true;
}

bool BuildSignedNumber(SignedNumberTwin twin, TextSegment& segment, HouseNumberValue& value,
                       ParseWorkspace* workspace, GeneralParser& parser) {
  TokenRange sign;
  TokenRange rest;
  SplitSign(twin, segment, workspace, parser, sign, rest);
  return BuildMarkerAndNumber(value, sign, rest);
}

}  // namespace QV

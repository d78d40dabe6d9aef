// Street rule 40 (EST): a street with its house number, then "," or "-" and
// a unit number ("MAIN STREET 12-25"). The line is cut after the first token
// followed by "," or "-" where the street grammar reads the head, with its
// house number, and the tail is number-like; a blank-separated number right
// after the cut may stay with the street instead. Two numbers close together
// ("12-15") read as a number range and refuse the rule. The build hands the
// unit and the street to the result set; the rule's own street value stays
// empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Every token holds a digit or is one or two letters; true when empty.
bool IsNumberLikeRange(const TokenRange& range) {
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    const TokenEntry& t = range.GetToken(i);
    if (t.hasDigits == 0 && !(t.lettersOnly != 0 && t.matchText.GetUnitLength() <= 2)) {
      return false;
    }
  }
  return true;
}

bool HasSeparator(const TokenEntry& t, char16_t c) {
  return t.trailingSeparators.FindChar(c, 0) >= 0;
}

// A "," past the first character of the tail's text.
bool HasInnerComma(const TokenRange& tail) {
  return tail.GetText(0).FindChar(u',', 1) >= 0;
}

// Two non-zero numbers with the second at most 7 above the first: a range
// of house numbers, not a number and a unit.
bool IsNumberRange(const TokenRange& first, const TokenRange& second) {
  if (!first.GetMatchText().IsAllDigits() || !second.GetMatchText().IsAllDigits()) return false;
  const std::int64_t a = first.GetMatchText().ToInt();
  const std::int64_t b = second.GetMatchText().ToInt();
  return a != 0 && b != 0 && b <= a + 7;
}

bool StreetWithNumber(const TokenRange& head, TokenRange& out, bool needNumber) {
  TextSegment street = TextSegment::ConstructFromRange(head);
  if (!street.MatchSubGrammar7(kStreetBothPasses, true)) return false;
  const ElementHintMask hints = street.GetHintMask();
  if (needNumber && ((hints & D_ST) == 0 || (hints & D_NR) == 0)) return false;
  out = street;
  return true;
}

// The walk over the cuts. `recognising` adds the number-range and inner
// comma tests and takes the second cut only after exactly one blank.
bool FindCut(const TextSegment& segment, TokenRange& street, TokenRange& unit,
             bool recognising) {
  TokenRange r;
  r = segment;
  const std::uint64_t n = r.GetCount();
  for (std::uint64_t i = 1; i <= n; ++i) {
    const TokenEntry& cutToken = r.GetToken(i - 1);
    if (!HasSeparator(cutToken, u',') && !HasSeparator(cutToken, u'-')) continue;
    TokenRange head = TokenRange::ConstructSub(r, 0, i);
    TokenRange tail = TokenRange::ConstructTail(r, i);
    if (recognising) {
      if (IsNumberRange(TokenRange::ConstructSub(r, i - 1, 1), tail)) return false;
      if (HasInnerComma(tail)) return false;
    }
    if (IsNumberLikeRange(tail) && StreetWithNumber(head, street, true)) {
      unit = tail;
      return true;
    }
    if (i >= n) return false;
    const TokenEntry& next = r.GetToken(i);
    const bool oneBlank = recognising ? next.trailingSeparators.EqualsAscii(" ")
                                      : !next.trailingSeparators.IsEmpty();
    if (next.digitsOnly == 0 || !oneBlank) continue;
    head = TokenRange::ConstructSub(r, 0, i + 1);
    tail = TokenRange::ConstructTail(r, i + 1);
    if (recognising && HasInnerComma(tail)) return false;
    if (!IsNumberLikeRange(tail) || !StreetWithNumber(head, street, false)) return false;
    unit = tail;
    return true;
  }
  return false;
}

// ESP: the line is one whole input element of more than 3 units, and the
// unit before its trailing house number is no block ("BL-4").
bool PassesSpanishChecks(const TextSegment& segment) {
  if (!segment.StartsAtOriginStart() || !segment.CoversWholeOrigin() ||
      segment.GetUnitCount() <= 3) {
    return false;
  }
  TextSegment rest(segment);
  TextSegment number;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, true);
  if (number.HasNoUnits() || rest.HasNoUnits()) return true;
  const UniString& last = rest.GetUnitMatchText(rest.GetUnitCount() - 1);
  const std::int32_t hyphen = last.FindChar(u'-', 0);
  if (hyphen < 0) return true;
  const UniString before = UniString::ConstructSubstring(last, 0, hyphen);
  const UniString after = UniString::ConstructSubstring(last, hyphen + 1, -1);
  return !(before.EqualsAscii("BL") && after.IsAllDigits());
}

bool RecognizeStreet40(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (parser.GetCountryIndex() == Country::kESP && !PassesSpanishChecks(segment)) return false;
  TokenRange street, unit;
  if (!FindCut(segment, street, unit, true)) return false;
  SetHintAndWeight(segment, street.GetHintMask() | D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet40(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange street, unit;
  if (!FindCut(segment, street, unit, false)) return false;
  AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  AddStreetWithLevel(results, street, kPartWithoutLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 40) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet40, &BuildStreet40};

}  // namespace QV

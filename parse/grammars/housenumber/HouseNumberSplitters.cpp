/*
 * Tests token sequences against fixed patterns and cuts ranges into the parts that house-number
 * rules need. The hyphen-chain test and the four-token split look at token flags and separators
 * alone, and the eight dash-and-slash tests do the same through one small matcher that reads a
 * shape string. The other two splits search for prefixes: one takes a house word and then a number
 * sign, the other runs the house-number grammar and then the locality grammar on what is left. Out
 * ranges may be filled even when the answer is false, so callers should use them after true.
 */
#include "parse/grammars/housenumber/HouseNumberSplitters.h"

#include <initializer_list>
#include <string_view>

#include "parse/ElementHints.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool IsNumber(const TokenEntry& t) { return t.digitsOnly != 0; }
bool IsSingleLetter(const TokenEntry& t) {
  return t.lettersOnly != 0 && t.text.GetCharLength() == 1;
}
// A number with nothing else in it (no letters, no other characters).
bool IsPlainNumber(const TokenEntry& t) {
  // Stricter than IsNumber: a token flagged as mixed letters and digits, or as holding other
  // characters, is refused even when its digit flag is set.
  return t.digitsOnly != 0 && t.digitsAndLettersOnly == 0 && t.hasOthers == 0;
}

// One token of a shape: its kind letter (N, W, L) and its separator mark
// ('-', '/' or none).
bool MatchesShapeToken(const TokenEntry& t, char kind, char mark) {
  switch (kind) {
    case 'N':
      if (!IsNumber(t)) return false;
      break;
    case 'W':
      // A single letter fits W too, since W sets an upper limit of three characters and no lower
      // one.
      if (t.lettersOnly == 0 || t.text.GetCharLength() > 3) return false;
      break;
    default:  // 'L'
      if (!IsSingleLetter(t)) return false;
      break;
  }
  const bool dash = HasChar(t.trailingSeparators, '-');
  const bool slash = HasChar(t.trailingSeparators, '/');
  // The marks are not symmetric: a separator holding both "-" and "/" counts as a slash and not as
  // a dash.
  if (mark == '-') return dash && !slash;
  if (mark == '/') return slash;
  return !dash && !slash;
}

// The tokens against a shape written as "N W- N/".
bool MatchesShape(std::initializer_list<const TokenEntry*> tokens, std::string_view shape) {
  // For "N W- N/" the index goes from N at 0 to W at 2, takes its "-" at 3, and steps over the
  // blank to N at 5. The shape must have one entry per token, or the read of the kind would run
  // past its end.
  std::size_t at = 0;
  for (const TokenEntry* t : tokens) {
    const char kind = shape[at++];
    char mark = 0;
    if (at < shape.size() && shape[at] != ' ') mark = shape[at++];
    if (!MatchesShapeToken(*t, kind, mark)) return false;
    ++at;  // the blank between tokens
  }
  return true;
}

}  // namespace

bool IsHyphenChainEndingInNumber(TokenRange& range) {
  if (range.IsEmpty() || !IsNumber(range.GetLastToken())) return false;
  // The last number goes first, as its separator does not matter; a lone "12" then leaves nothing
  // to test and is true.
  range.DropBack(1);
  while (!range.IsEmpty()) {
    const TokenEntry& t = range.GetFirstToken();
    // A failure returns in the middle of the walk, with the range already shortened.
    if (!(IsNumber(t) || IsSingleLetter(t)) || !HasChar(t.trailingSeparators, '-')) return false;
    range.DropFront(1);
  }
  return true;
}

bool SplitFourTokenHouseNumber(const TokenRange& range, TokenRange& out1, TokenRange& out2,
                               TokenRange& out3, TokenRange& out4) {
  if (range.GetCount() != 4) return false;
  TokenRange* outs[] = {&out1, &out2, &out3, &out4};
  // The outs are set before the tokens are tested, so they hold the four tokens even on false;
  // with another count they stay untouched.
  for (std::uint64_t i = 0; i < 4; ++i) *outs[i] = TokenRange::ConstructSub(range, i, 1);
  for (std::uint64_t i = 0; i < 3; ++i) {
    const TokenEntry& t = range.GetToken(i);
    if (!IsPlainNumber(t)) return false;
    const UniString& s = t.trailingSeparators;
    if (!TrimmedEquals(s, "-") && !TrimmedEquals(s, "/") && !TrimmedEquals(s, ",")) return false;
  }
  // What follows the fourth token is not looked at.
  return IsPlainNumber(range.GetToken(3));
}

bool SplitHouseWordPrefix(TextSegment segment, ParseWorkspace* workspace, GeneralParser& parser,
                          TextSegment& houseWord, TextSegment& numberSign, TextSegment& rest) {
  houseWord.Clear();
  numberSign.Clear();
  rest.Clear();
  const UniString& first = segment.GetFirstToken().matchText;
  if (first.EqualsAscii("H") || first.EqualsAscii("BLDG") || first.EqualsAscii("HOUSE") ||
      first.EqualsAscii("BUILDING")) {
    houseWord = TextSegment::ConstructSub(segment, 0, 1);
    // The segment is a copy, so dropping the word leaves the caller's text whole. The sign is
    // searched for after the word, which lets "HOUSE # 12" give up both.
    segment.DropFrontUnits(1);
  }
  numberSign = segment.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, 0, 1);
  rest = segment;
  if (houseWord.HasNoUnits() && numberSign.HasNoUnits()) return false;
  if (rest.GetUnitCount() == 1) return IsNumber(rest.GetUnitToken(0));
  if (rest.GetUnitCount() != 2) return false;
  const TokenEntry& letter = rest.GetUnitToken(0);
  // No blank may stand between the two: "B12" and "B-12" pass this test, "B 12" does not.
  return IsSingleLetter(letter) && letter.normalizedTrailingSeparators.FindChar(u' ', 0) < 0 &&
         IsNumber(rest.GetUnitToken(1));
}

bool SplitHouseNumberAndLocality(const TokenRange& range, TokenRange& number,
                                 TokenRange& locality, ParseWorkspace*, GeneralParser&) {
  TokenRange rest(range);
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, true, false);
  if (!rest.IsEmpty()) {
    // The variable is set again so that the second search starts from the same value, whatever the
    // first one left in it.
    pass = 1;
    rest.TakeLongestPrefixOf(locality, LocalityGrammar, pass, true, false);
  }
  if (rest.IsEmpty()) return !number.IsEmpty() && !locality.IsEmpty();
  // Something is left after the locality prefix: it may be the locality.
  TextSegment remainder = TextSegment::ConstructFromRange(rest);
  if (!remainder.MatchSubGrammar9(1, false)) return false;
  locality = rest;
  return true;
}

bool MatchDashSlashShape1(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3) {
  return MatchesShape({&t1, &t2, &t3}, "N W- N/");
}
bool MatchDashSlashShape2(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3) {
  return MatchesShape({&t1, &t2, &t3}, "L N- N/");
}
bool MatchDashSlashShape3(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3) {
  return MatchesShape({&t1, &t2, &t3}, "N- N W/");
}
bool MatchDashSlashShape4(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4) {
  return MatchesShape({&t1, &t2, &t3, &t4}, "N W- N W/");
}
bool MatchDashSlashShape5(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4) {
  return MatchesShape({&t1, &t2, &t3, &t4}, "L N- N W/");
}
bool MatchDashSlashShape6(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3) {
  // As in "12-A 5/": the dash must follow the first number, and nothing but a neutral separator
  // may stand between letter and second number.
  return MatchesShape({&t1, &t2, &t3}, "N- L N/");
}
bool MatchDashSlashShape7(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4) {
  // The two letter places differ: "12 AB-C 5/" fits, but "12 A-BC 5/" does not, as the third token
  // must be one letter.
  return MatchesShape({&t1, &t2, &t3, &t4}, "N W- L N/");
}
bool MatchDashSlashShape8(const TokenEntry& t1, const TokenEntry& t2, const TokenEntry& t3,
                          const TokenEntry& t4) {
  return MatchesShape({&t1, &t2, &t3, &t4}, "L N- L N/");
}

}  // namespace QV

/*
 * Supplies the success mark and the small text tests from which building rules are put together.
 * The segment predicates take a workspace and a parser they do not use, which gives them the
 * signature that the longest-prefix and longest-suffix cuts call. They read token flags, match
 * texts and the separators kept beside the tokens, and hold no state between calls.
 * MarkBuildingMatch is the one function here that changes its argument.
 */
#include "parse/grammars/building/BuildingRuleSupport.h"

#include "parse/ElementHints.h"
#include "text/UniString.h"

namespace QV {

namespace {

bool Holds(const UniString& text, char16_t c) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] == c) return true;
  }
  return false;
}

// 0xA0 is the no-break space; without it HasMarkAfter would take such a blank for a mark.
bool IsWhiteSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0xA0; }

// The separator without white space at either end.
UniString Trimmed(const UniString& text) {
  UniString copy(text);
  copy.TrimIfSpaced();
  return copy;
}

}  // namespace

void MarkBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t score,
                       std::int32_t pass2Score) {
  segment.AddHint(D_BLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

bool HasCharacters(const TokenRange& range) {
  return !range.IsEmpty() && !range.GetMatchText().IsEmpty();
}

bool HasMarkAfter(const TokenEntry& token) {
  const UniString& s = token.normalizedTrailingSeparators;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    if (!IsWhiteSpace(s.GetUnits()[i])) return true;
  }
  return false;
}

bool IsNumberSequenceSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  // Token by token: a unit may join tokens across a "/" ("12/3").
  const std::uint64_t n = s.GetCount();
  if (n == 0) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const TokenEntry& t = s.GetToken(i);
    if (t.digitsOnly == 0) return false;
    // The last token's trailing separator is left out because it lies between this run and
    // whatever follows. Between two tokens ". " trims to "." and passes, while "-" ends the
    // sequence.
    if (i + 1 < n) {
      if (Holds(t.trailingSeparators, u'/')) return false;
      const UniString after = Trimmed(t.trailingSeparators);
      if (!after.IsEmpty() && !after.EqualsAscii(".")) return false;
    }
    if (i > 0 && Holds(t.leadingSeparators, u'(')) return false;
  }
  return true;
}

bool HasLexiconWordOrDigits(const TokenRange& range) {
  return range.FindLexiconClassMasked(C_CO | C_ISO | C_LO6 | C_LO5 | X_RES | R_FCT, 0, false);
}

bool IsBuildingPrefixUnit(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.GetUnitCount() != 1) return false;
  if (s.GetLastToken().matchText.EqualsAscii("#")) return false;
  // Tested before the letter "H", so a unit with this class bit passes even when it begins with
  // "H".
  if ((s.GetWordInfoAt(0, 1).classBits & 0x2000) != 0) return true;
  const UniString& first = s.GetFirstToken().matchText;
  return first.IsEmpty() || first.GetUnits()[0] != u'H';
}

bool IsJoinedNumberSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  std::uint64_t n = s.GetUnitCount();
  if (n == 0 || n > 5) return false;
  std::uint64_t from = 0;
  if (s.GetFirstToken().matchText.EqualsAscii("#")) from = 1;
  // The limit of five was checked with the "#" counted in. A lone "#" leaves 0 here and, like four
  // or more remaining units, falls to the default and is refused.
  n -= from;
  const auto digits = [&](std::uint64_t u) { return s.GetUnitToken(from + u).hasDigits != 0; };
  switch (n) {
    case 1:
      return digits(0);
    case 2:
      // The tokenizer keeps "&" in the separator: "5 & 6" is two units.
      return (Holds(s.GetUnitToken(from).trailingSeparators, u'-') ||
              Holds(s.GetUnitToken(from).trailingSeparators, u'&')) &&
             digits(0) && digits(1);
    case 3:
      return Holds(s.GetUnitMatchText(from + 1), u'&') && digits(0) && digits(2);
    default:
      return false;
  }
}

}  // namespace QV

// Locality-line rule 991: the best postal code and the best locality found
// anywhere in the line, with an optional country at its end. Every
// sub-range is offered to both grammars; the best pair that does not
// overlap decides the score. Never for GBR; for IRL not on a line ending
// in a street word, nor anywhere on one ending in a street-type word after
// a hyphen. Runs in pass 2 only.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryRecognition.h"

namespace QV {
namespace {

// True when the last token of `rest` is joined to the one before it by a
// hyphen.
bool LastTokenHyphenated(const TokenRange& rest) {
  const std::uint64_t n = rest.GetCount();
  if (n < 2) return false;
  UniString separator(rest.GetToken(n - 2).trailingSeparators);
  separator.TrimSimple();
  return separator.EqualsAscii("-");
}

// "…-HAUS": a last word HAUS glued to the word before it by a hyphen (a
// building name, not a locality line).
bool EndsInHyphenatedHaus(const TokenRange& rest) {
  return LastTokenHyphenated(rest) &&
         rest.GetToken(rest.GetCount() - 1).matchText.EqualsAscii("HAUS");
}

// "…-ALLEE": a last word of the street types joined to the word before it by
// a hyphen ("Karl-Marx-Allee", "Rosa-Luxemburg-Straße"): a street's name,
// not a locality line, even when its first part is the name of a place.
bool EndsInHyphenatedStreetType(const TokenRange& rest, std::int32_t country) {
  std::uint32_t value = 0;
  return LastTokenHyphenated(rest) &&
         IsStreetTypeWord(rest.GetToken(rest.GetCount() - 1).matchText, country, value);
}

// Score of a single best match: 10 up to 50, else 40 less.
void SetSingleMatchScore(TextSegment& segment, std::int32_t pass, std::int32_t score) {
  if (score <= 50) {
    segment.SetScore(pass, 10, 10);
  } else {
    segment.SetScore(pass, score - 40, score - 40);
  }
}

// The first pair (postal code, locality) in the order of both sets whose
// ranges do not overlap; false when every pair overlaps.
bool FindPair(const SubGrammarMatchSet& codes, const SubGrammarMatchSet& localities,
              std::uint64_t& code, std::uint64_t& locality) {
  for (code = 0; code < codes.Count(); ++code) {
    for (locality = 0; locality < localities.Count(); ++locality) {
      if (!SubGrammarMatchSet::Overlap(codes.At(code), localities.At(locality))) return true;
    }
  }
  return false;
}

bool RecognizeLine991(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (HasRefusedSpanAttribute(segment)) return false;
  const std::int32_t countryIndex = parser.GetCountryIndex();
  if (countryIndex == Country::kIRL) {
    TextSegment copy(segment);
    if (!copy.TakeLongestSuffixWhere(&IsStreetKeywordToken, workspace, parser, 0, 1)
             .HasNoUnits()) {
      return false;
    }
  }
  if (countryIndex == Country::kGBR) return false;
  TextSegment country;
  TakeGrammarSuffix(segment, country, CountryGrammar, kLineFirstPass);
  if (EndsInHyphenatedHaus(segment)) return false;
  if (EndsInHyphenatedStreetType(segment, countryIndex)) return false;
  SubGrammarMatchSet codes, localities;
  codes.Collect(PostalCodeGrammar, segment);
  localities.Collect(LocalityGrammar, segment);
  const auto pass = static_cast<std::int32_t>(passValue);
  if (codes.IsEmpty() && localities.IsEmpty()) return false;
  if (codes.IsEmpty()) {
    const SubGrammarMatchSet::Entry& best = localities.At(0);
    SetSingleMatchScore(segment, pass, best.score);
    segment.AddHint(best.hints, best.weight);
  } else if (localities.IsEmpty()) {
    const SubGrammarMatchSet::Entry& best = codes.At(0);
    SetSingleMatchScore(segment, pass, best.score);
    segment.AddHint(best.hints, best.weight);
    if (segment.GetUnitCount() != best.count) segment.SetHintMask(segment.GetHintMask() | C_LO1);
  } else {
    std::uint64_t c = 0, l = 0;
    if (FindPair(codes, localities, c, l)) {
      const std::int32_t s = (codes.At(c).score + localities.At(l).score) / 2;
      const std::int32_t t = s >= 21 ? s - 20 : s;
      segment.SetScore(pass, t, t);
      segment.AddHint(codes.At(c).hints | localities.At(l).hints,
                      codes.At(c).weight + localities.At(l).weight);
    } else {
      segment.AddHint(codes.At(0).hints, codes.At(0).weight);
      segment.SetScore(pass, 60, 30);
    }
  }
  if (!country.HasNoUnits()) segment.SetHintMask(segment.GetHintMask() | C_CO | C_ISO);
  return true;
}

// Appends the tokens of `rest` from `from` (offset) up to `to` as a
// locality value when there are any.
void AppendLocalityBetween(GrammarResultSet* results, const TokenRange& rest, std::uint64_t from,
                           std::uint64_t to) {
  if (to <= from) return;
  AppendLineLocality(results, TokenRange::ConstructSub(rest, from, to - from), kPartWithoutLevel,
                     0);
}

// Words that join a place's name to the words after it ("KIRCHDORF AM INN",
// "ROMANSHORN BEI ARBON"); with the name particles of every language.
bool IsJoiningParticle(const TokenEntry& token) {
  const UniString& w = token.matchText;
  return IsNameParticle(w) || w.EqualsAscii("AN") || w.EqualsAscii("IM") ||
         w.EqualsAscii("BEI") || w.EqualsAscii("OB") || w.EqualsAscii("SUR");
}

// The German joining particles as they are shortened to their first letter,
// with or without the full stop: a. (am, an), i. (im), b. (bei), o. (ob),
// as in "FRANKFURT A. M.", "FREIBURG I. BR.", "ROTHENBURG O. D. T.".
bool IsShortenedGermanParticle(const TokenEntry& token, std::int32_t country) {
  if (country != Country::kDEU && country != Country::kAUT && country != Country::kCHE) {
    return false;
  }
  const UniString& w = token.matchText;
  return w.EqualsAscii("A") || w.EqualsAscii("I") || w.EqualsAscii("B") || w.EqualsAscii("O");
}

// The number of tokens of `rest` from `end` on that continue the name of the
// locality ending there: all of them when none holds a digit and the name
// is joined to them by a hyphen ("BRIG-GLIS") or a particle ("KIRCHDORF AM
// INN", in German-speaking countries also shortened: "FRANKFURT A. M."), a
// known place being only the first part of such a name; else 0.
std::uint64_t NameContinuation(const TokenRange& rest, std::uint64_t end, std::int32_t country) {
  const std::uint64_t n = rest.GetCount();
  if (end == 0 || end >= n) return 0;
  for (std::uint64_t i = end; i < n; ++i)
    if (rest.GetToken(i).hasDigits) return 0;
  UniString separator(rest.GetToken(end - 1).trailingSeparators);
  separator.TrimSimple();
  const bool hyphen = separator.EqualsAscii("-");
  const TokenEntry& next = rest.GetToken(end);
  if (!hyphen && !(end + 1 < n && (IsJoiningParticle(next) ||
                                   IsShortenedGermanParticle(next, country)))) {
    return 0;
  }
  return n - end;
}

// True when token `at` of `rest` is all digits and joined by a dash to the
// token before it: the second half of a code written NNNN-NNN.
bool IsDashedDigits(const TokenRange& rest, std::uint64_t at) {
  if (at == 0 || !rest.GetToken(at).digitsOnly) return false;
  UniString separator(rest.GetToken(at - 1).trailingSeparators);
  separator.TrimSimple();
  return separator.EqualsAscii("-");
}

bool BuildLine991(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                  GrammarRunState&) {
  const std::int32_t countryIndex = parser.GetCountryIndex();
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), country;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
  AppendLineCountry(results, country, kPartWithoutLevel);
  SubGrammarMatchSet codes, localities;
  codes.Collect(PostalCodeGrammar, rest);
  localities.Collect(LocalityGrammar, rest);
  const std::uint64_t n = rest.GetCount();
  TokenRange code, locality;
  if (codes.IsEmpty() && localities.IsEmpty()) {
    AppendLineLocality(results, rest, kPartWithoutLevel, 0);
  } else if (codes.IsEmpty()) {
    const SubGrammarMatchSet::Entry& best = localities.At(0);
    localities.RangeOf(0, locality);
    const std::uint64_t more = NameContinuation(rest, best.offset + best.count, countryIndex);
    locality.ExtendBack(more);
    SetLineSlot(v, kLineLocality1, locality);
    AppendLocalityBetween(results, rest, 0, best.offset);
    AppendLocalityBetween(results, rest, best.offset + best.count + more, n);
  } else if (localities.IsEmpty()) {
    const SubGrammarMatchSet::Entry& best = codes.At(0);
    codes.RangeOf(0, code);
    // The digits after a dash finish the code ("6848-682 GOUVEIA").
    const std::uint64_t end = best.offset + best.count;
    const std::uint64_t dashed = end < n && IsDashedDigits(rest, end) ? 1 : 0;
    code.ExtendBack(dashed);
    const TokenRange before = TokenRange::ConstructSub(rest, 0, best.offset);
    const TokenRange after =
        TokenRange::ConstructSub(rest, end + dashed, n - end - dashed);
    if (!before.IsEmpty()) {
      if (IsAllDecimalDigits(before.CopyMatchText())) {
        code.ExtendFront(before.GetCount());
      } else if (before.GetText(0).GetCharLength() >= 3) {
        AppendLineLocality(results, before, kPartWithoutLevel, 0);
      } else {
        AppendLineResidue(results, before);
      }
    }
    if (!after.IsEmpty()) {
      if (IsAllDecimalDigits(after.CopyMatchText())) {
        code.ExtendBack(after.GetCount());
      } else {
        AppendLineLocality(results, after, kPartWithoutLevel, 0);
      }
    }
    SetLineSlot(v, kLinePostalCode, code);
  } else {
    std::uint64_t c = 0, l = 0;
    if (FindPair(codes, localities, c, l)) {
      codes.RangeOf(c, code);
      localities.RangeOf(l, locality);
      const bool codeFirst = codes.At(c).offset < localities.At(l).offset;
      // After the code, the locality takes the rest of its name.
      const std::uint64_t more =
          codeFirst ? NameContinuation(rest, localities.At(l).offset + localities.At(l).count,
                                       countryIndex)
                    : 0;
      locality.ExtendBack(more);
      SetLineSlot(v, kLinePostalCode, code);
      SetLineSlot(v, kLineLocality1, locality);
      const SubGrammarMatchSet::Entry& a = codeFirst ? codes.At(c) : localities.At(l);
      const SubGrammarMatchSet::Entry& b = codeFirst ? localities.At(l) : codes.At(c);
      AppendLocalityBetween(results, rest, 0, a.offset);
      AppendLocalityBetween(results, rest, a.offset + a.count, b.offset);
      AppendLocalityBetween(results, rest, b.offset + b.count + more, n);
    } else {
      const SubGrammarMatchSet::Entry& best = codes.At(0);
      codes.RangeOf(0, code);
      SetLineSlot(v, kLinePostalCode, code);
      AppendLocalityBetween(results, rest, 0, best.offset);
      AppendLocalityBetween(results, rest, best.offset + best.count, n);
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 991) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine991, &BuildLine991};

}  // namespace QV

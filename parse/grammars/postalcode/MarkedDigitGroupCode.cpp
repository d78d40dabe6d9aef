/*
 * Reads digit codes that may have a country code or a marker word in front, and stores the pieces
 * in the value's texts. Recognition runs a CountryParseContext over the segment, through its own
 * ScanDigits or through the token loop here, which leaves counters and verdict in the context. The
 * build functions start again from the segment and differ in which front tokens they take off
 * before storing the code.
 */
#include "parse/grammars/postalcode/MarkedDigitGroupCode.h"

#include "parse/ElementHints.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "parse/grammars/postalcode/DigitGroupCode.h"

namespace QV {

namespace {

bool Contains(const UniString& set, char16_t u) { return set.FindChar(u, 0) >= 0; }

// Every separator character around the token is allowed; counts a
// separator for a token that has any, a bad one for a refused character.
bool SeparatorsAllowed(const TokenEntry& token, CountryParseContext& context) {
  bool any = false;
  for (const UniString* text : {&token.normalizedLeadingSeparators,
                                &token.normalizedTrailingSeparators}) {
    for (std::uint32_t i = 0; i < text->GetUnitLength(); ++i) {
      any = true;
      if (!Contains(context.allowedSeparators, text->GetUnits()[i])) {
        // The first refused character ends the test, so one call adds at most one here and leaves
        // separatorCount as it was.
        ++context.badSeparatorCount;
        return false;
      }
    }
  }
  // Counts tokens, not characters: two blanks after a group add one.
  if (any) ++context.separatorCount;
  return true;
}

// The range without a leading own country code, which goes to the value's
// country-code text; level 1.
TokenRange SplitOwnCode(const TextSegment& segment, PostalCodeValue& value) {
  TokenRange rest(segment);
  if (IsOwnCountryCodeToken(rest)) {
    value.Text2() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  }
  value.Level = 1;
  return rest;
}

}  // namespace

bool RecognizeMarkedDigitGroups(TextSegment& segment, std::uint32_t passValue,
                                MarkedDigitShape shape) {
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  CountryParseContext context(shape.digits, pass);
  if ((shape.flags & kBlankSeparator) != 0) {
    context.allowedSeparators = UniString();
    context.allowedSeparators.AppendAscii(" ");
  }
  context.testPostalPrefix = (shape.flags & kMarkerWord) != 0;
  context.codeAnywhere = (shape.flags & kCodeAnywhere) != 0;
  const TextSegment copy(segment);
  context.ScanDigits(copy);
  // Has to follow ScanDigits, which looks for the country code, and comes before ScoreRange so
  // that a refused segment is not scored.
  if ((shape.flags & kOwnCodeRequired) != 0 && !context.countryCodeFound) return false;
  return context.ScoreRange(pass, segment);
}

bool PostalCodeShapeMatch(const TextSegment& segment, CountryParseContext& context) {
  // Only the verdict is reset. The counters go on from what the context holds, so a second scan
  // needs a fresh context.
  context.matched = false;
  TokenRange range(segment);
  if (context.testCountryCode) context.countryCodeFound = IsOwnCountryCodeToken(range);
  // Runs on what the country test left, so a marker is found behind a country code, but a country
  // code behind a marker is not.
  if (context.testPostalPrefix) context.postalPrefixFound = TakePostalPrefixToken(range);
  const std::uint64_t count = range.GetCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const TokenEntry& token = range.GetToken(i);
    // The last token is exempt, so separators after the code cannot refuse it.
    if (i + 1 < count && !SeparatorsAllowed(token, context)) return false;
    if (token.digitsOnly == 0) {
      // A token that is not all digits may stand only between two others and not in pass 1. With a
      // letterAllowance of 1 and no earlier misfits, a one-letter token gives 1 + 0 and goes on to
      // the look-alike test, while a two-letter token gives 2 and is refused.
      if (i == 0 || i + 1 == count || context.pass == 1 ||
          token.matchText.GetCharLength() + context.lettersNotLikeDigits >
              context.letterAllowance) {
        return false;
      }
      for (std::uint32_t k = 0; k < token.matchText.GetUnitLength(); ++k) {
        ++context.lettersForDigits;
        if (!Contains(context.lettersLikeDigits, token.matchText.GetUnits()[k])) {
          ++context.lettersNotLikeDigits;
          return false;
        }
      }
    }
    context.charactersCounted += token.matchText.GetCharLength();
    // Tested inside the loop so that an overlong range stops early, with lengthFailed telling this
    // refusal from one over separators or letters.
    if (context.charactersCounted > context.maximumLength) {
      context.lengthFailed = true;
      return false;
    }
  }
  // Pass 1 wants the exact length; another pass takes the whole window from minimum to maximum. An
  // empty range counts 0 characters and is judged here too.
  const bool fits = context.pass == 1
                        ? context.charactersCounted == context.expectedLength
                        : context.charactersCounted >= context.minimumLength &&
                              context.charactersCounted <= context.maximumLength;
  context.lengthFailed = !fits;
  context.matched = fits;
  return fits;
}

bool BuildCountrySplitPlain(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  value.Text3() = SplitOwnCode(segment, value).GetText(0);
  return true;
}

bool BuildCountryAndMarkerSplit(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest = SplitOwnCode(segment, value);
  // Kept because TakePostalPrefixToken drops the marker from rest. The first token of segment
  // would not do, as it may be the country code.
  const TokenRange beforeMarker(rest);
  if (TakePostalPrefixToken(rest)) {
    value.Text1() = TokenRange::ConstructSub(beforeMarker, 0, 1).GetText(0);
  }
  value.Text3() = rest.GetText(C_PC);
  return true;
}

bool BuildWholeCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  value.Text3() = segment.GetText(C_PC);
  value.Level = 1;
  return true;
}

bool BuildMarkerAsExtraValue(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  // The marker is tested on the untouched segment, so one behind a country code is not taken: the
  // split below then runs and the marker stays in the code.
  if (TakePostalPrefixToken(rest)) {
    // Without a result set the marker is still left out of the code, but no value records it.
    if (results != nullptr) {
      results->AddValue(results->ResidueList, TokenRange::ConstructSub(segment, 0, 1));
    }
    value.Level = 1;
  } else {
    rest = SplitOwnCode(segment, value);
  }
  value.Text3() = rest.GetText(C_PC);
  return true;
}

}  // namespace QV

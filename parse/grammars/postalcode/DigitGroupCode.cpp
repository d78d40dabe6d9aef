#include "parse/grammars/postalcode/DigitGroupCode.h"

#include "parse/ElementHints.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "words/UnitView.h"

namespace QV {

namespace {

bool Contains(const UniString& set, char16_t u) {
  return UnitView(set).find(u) != std::u16string_view::npos;
}

// Every separator character around the token is one of `allowed`;
// `examined` receives how many there were.
bool SeparatorsAllowed(const TokenEntry& token, const UniString& allowed,
                       std::uint64_t& examined) {
  examined = 0;
  for (const UniString* text : {&token.leadingSeparators, &token.trailingSeparators}) {
    for (char16_t u : UnitView(*text)) {
      ++examined;
      if (!Contains(allowed, u)) return false;
    }
  }
  return true;
}

// Drops a leading own-country code from `rest`; its text goes to the
// value's country code.
void SplitCountryCode(const TextSegment& segment, TokenRange& rest, PostalCodeValue& value) {
  if (IsOwnCountryCodeToken(rest)) {
    value.Text2() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  }
}

// The token `rest` would lose to TakePostalPrefixToken, or an empty range.
bool TakeMarker(const TextSegment& segment, TokenRange& rest, TokenRange& marker) {
  const std::uint64_t offset = segment.GetCount() - rest.GetCount();
  if (!TakePostalPrefixToken(rest)) return false;
  marker = TokenRange::ConstructSub(segment, offset, 1);
  return true;
}

}  // namespace

bool RecognizeDigitGroups(TextSegment& segment, std::uint32_t passValue, DigitGroupShape shape) {
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  CountryParseContext context(shape.digits, pass);
  if (shape.blankOnly) {
    context.allowedSeparators = UniString();
    context.allowedSeparators.AppendAscii(" ");
  }
  context.testPostalPrefix = shape.markerWord;
  context.codeAnywhere = shape.codeAnywhere;
  const TextSegment copy(segment);
  context.ScanDigits(copy);
  if (shape.needCountryCode && !context.countryCodeFound) return false;
  if (shape.weightFirst) segment.AddHint(0, 1);
  return context.ScoreRange(pass, segment);
}

bool PostalCodeShapeMatch(const TextSegment& segment, CountryParseContext& context) {
  context.matched = false;
  TokenRange range(segment);
  if (context.testCountryCode) context.countryCodeFound = IsOwnCountryCodeToken(range);
  if (context.testPostalPrefix) context.postalPrefixFound = TakePostalPrefixToken(range);
  const std::uint64_t count = range.GetCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const TokenEntry& token = range.GetToken(i);
    if (i + 1 < count) {
      std::uint64_t examined = 0;
      if (!SeparatorsAllowed(token, context.allowedSeparators, examined)) {
        ++context.badSeparatorCount;
        return false;
      }
      if (examined > 0) ++context.separatorCount;
    }
    if (token.digitsOnly == 0) {
      const std::uint64_t allowance = context.letterAllowance > context.lettersNotLikeDigits
                                          ? context.letterAllowance - context.lettersNotLikeDigits
                                          : 0;
      if (i == 0 || i + 1 == count || context.pass == 1 ||
          token.matchText.GetCharLength() > allowance) {
        return false;
      }
      for (char16_t u : UnitView(token.text)) {
        ++context.lettersForDigits;
        if (!Contains(context.lettersLikeDigits, u)) {
          ++context.lettersNotLikeDigits;
          return false;
        }
      }
    }
    context.charactersCounted += token.text.GetCharLength();
    if (context.charactersCounted > context.maximumLength) {
      context.lengthFailed = true;
      return false;
    }
  }
  const std::uint64_t n = context.charactersCounted;
  const bool lengthOk = context.pass == 2
                            ? n >= context.minimumLength && n <= context.maximumLength
                            : n == context.expectedLength;
  context.lengthFailed = !lengthOk;
  context.matched = lengthOk;
  return lengthOk;
}

bool BuildCountrySplitCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  SplitCountryCode(segment, rest, value);
  value.Text3() = rest.GetText(C_PC);
  value.Level = 1;
  return true;
}

bool BuildCountrySplitPlainCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  SplitCountryCode(segment, rest, value);
  value.Text3() = rest.GetText(0);
  value.Level = 1;
  return true;
}

bool BuildCountryAndMarkerCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  SplitCountryCode(segment, rest, value);
  TokenRange marker(segment);
  if (TakeMarker(segment, rest, marker)) value.Text1() = marker.GetText(0);
  value.Text3() = rest.GetText(C_PC);
  value.Level = 1;
  return true;
}

bool BuildMarkerAsResidueCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                              GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  TokenRange rest(segment);
  TokenRange marker(segment);
  if (TakeMarker(segment, rest, marker)) {
    // AddValue refuses a full residue list or an empty range.
    if (results != nullptr) results->AddValue(results->ResidueList, marker);
  } else {
    SplitCountryCode(segment, rest, value);
  }
  value.Text3() = rest.GetText(C_PC);
  value.Level = 1;
  return true;
}

bool BuildWholeTextCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  value.Text3() = TokenRange(segment).GetText(C_PC);
  value.Level = 1;
  return true;
}

}  // namespace QV

/*
 * Takes country prefixes and single words off the front or back of postal-code texts and ranges,
 * and scores a segment by its text length. The token tests compare a whole first token and drop it
 * from the range, while the split functions cut leading units so that the returned prefix and the
 * remaining text together make up the old text. An empty code matches nothing, so a country that
 * lacks one code is still tested by its others. The word tests shorten their text whatever they
 * answer.
 */
#include "parse/grammars/CountryCodePrefixes.h"

#include <string_view>

#include "format/builders/CountryIsoTables.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/constants/CountryVehicleCodes.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// Unit-by-unit equality of a text and an ASCII code; an empty code never
// matches.
bool EqualsCode(std::u16string_view text, std::string_view code) {
  if (code.empty() || text.size() != code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (text[i] != static_cast<unsigned char>(code[i])) return false;
  }
  return true;
}

bool StartsWithCode(std::u16string_view text, std::string_view code) {
  return !code.empty() && text.size() >= code.size() && EqualsCode(text.substr(0, code.size()), code);
}

bool StartsWithAsciiDigit(std::u16string_view text) {
  return !text.empty() && text[0] >= u'0' && text[0] <= u'9';
}

UniString Units(std::u16string_view units) {
  return UniString::ConstructFromUnitsCounted(units.data(), static_cast<std::uint32_t>(units.size()));
}

// Keeps text[dropped..] in `text`, returns text[..dropped].
UniString CutFront(UniString& text, std::size_t dropped) {
  const std::u16string_view whole = UnitView(text);
  // Must be taken before the text is rewritten, because `whole` looks into the text's own buffer.
  UniString prefix = Units(whole.substr(0, dropped));
  // The rest lies inside the text's own buffer: assigning it moves it down.
  const std::u16string_view rest = whole.substr(dropped);
  text.AssignUnits(rest.data(), static_cast<std::uint32_t>(rest.size()));
  return prefix;
}

std::size_t SkipSeparator(std::u16string_view text, std::size_t at) {
  // Skips one separator at most: after "D" in "D--123" the text keeps "-123".
  return at < text.size() && (text[at] == u'-' || text[at] == u' ') ? at + 1 : at;
}

}  // namespace

bool IsOwnCountryCodeToken(TokenRange& range) {
  if (range.IsEmpty()) return false;
  const TokenEntry& first = range.GetToken(0);
  if (first.lettersOnly == 0) return false;
  const std::u16string_view text = UnitView(first.matchText);
  const std::int32_t country = range.GetCountryIndex();
  const std::string_view alpha3 = CountryAlpha3Code(country);
  bool match = false;
  switch (text.size()) {
    case 1: match = !alpha3.empty() && text[0] == static_cast<unsigned char>(alpha3[0]); break;
    case 2: match = EqualsCode(text, CountryIso2Code(country)); break;
    case 3: match = EqualsCode(text, alpha3); break;
    default: break;
  }
  // Tried after a miss at any length, since a vehicle code can differ from an ISO code of the same
  // length, as Slovenia's SLO does from SVN.
  if (!match) match = EqualsCode(text, CountryVehicleCode(country));
  if (!match) return false;
  // Dropping comes last, as `first` and `text` refer to the token being dropped.
  range.DropFront(1);
  return true;
}

bool TakePostalPrefixToken(TokenRange& range) {
  if (range.IsEmpty()) return false;
  const TokenEntry& first = range.GetToken(0);
  if (first.lettersOnly == 0) return false;
  if (!first.matchText.EqualsAscii("CP") && !first.matchText.EqualsAscii("CEP")) return false;
  range.DropFront(1);
  return true;
}

UniString SplitCountryCodePrefix(UniString& text, std::int32_t country) {
  const std::u16string_view units = UnitView(text);
  if (units.empty() || StartsWithAsciiDigit(units)) return UniString();
  std::size_t at = 0;
  for (std::string_view code : {CountryAlpha3Code(country), CountryIso2Code(country),
                                CountryVehicleCode(country)}) {
    // The position moves on after a match, so several codes can go in one call: "DEUDE12345" loses
    // "DEU" and then "DE". For "D-12345" the first two codes fail, the vehicle code matches, and
    // the result is "D-" with "12345" left.
    if (StartsWithCode(units.substr(at), code)) at += code.size();
  }
  // Runs even when no code matched, so "-12345" gives back "-".
  at = SkipSeparator(units, at);
  return CutFront(text, at);
}

UniString SplitGivenPrefix(UniString& text, const UniString& prefix) {
  const std::u16string_view units = UnitView(text);
  const std::u16string_view given = UnitView(prefix);
  if (units.empty() || StartsWithAsciiDigit(units)) return UniString();
  std::size_t at = 0;
  // A text shorter than the prefix compares unequal, because substr stops at its end. With an
  // empty prefix just the separator can go.
  if (!given.empty() && units.substr(0, given.size()) == given) at = given.size();
  at = SkipSeparator(units, at);
  return CutFront(text, at);
}

namespace {

bool HasDigit(const UniString& t) { return (t.GetClassFlags() & CC_DIGIT) != 0; }

}  // namespace

bool FirstWordHasNoDigit(UniString& text, std::int32_t n) {
  UniString head(text.GetAllocator());
  const std::int32_t blank = text.FindChar(' ', 0);
  if (blank < 0) {
    // A single word leaves nothing behind, so the answer is then false for any n of 0 or more.
    head.Assign(text);
    text.TruncateTo(0);
  } else {
    head = UniString::TakeHeadAt(' ', text);
  }
  // With n = 3, "AB 1234" gives true: "AB" has no digit and the four characters of "1234" remain.
  // The cast keeps the comparison signed, so a negative n works as a number.
  return !HasDigit(head) && static_cast<std::int64_t>(text.GetCharLength()) > n;
}

bool LastWordHasNoDigit(UniString& text, std::int32_t n) {
  UniString tail(text.GetAllocator());
  if (text.FindChar(' ', 0) < 0) {
    tail.Assign(text);
    text.TruncateTo(0);
  } else {
    tail = UniString::TakeTailAt(' ', text);
  }
  return !HasDigit(tail) && static_cast<std::int64_t>(text.GetCharLength()) > n;
}

std::int32_t RescoreByLength(TextSegment& segment, std::int32_t pass, const UniString& text,
                             std::int32_t target, std::int32_t maximum) {
  const std::int64_t count = text.GetCharLength();
  std::int64_t punctuation = 0;
  // The flags of the whole text spare the scan when it holds neither kind of character.
  if ((text.GetClassFlags() & (CC_NON_ALNUM | CC_SURROGATE)) != 0) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(count); ++i) {
      const std::uint32_t cp = text.CodePointAt(i);
      // A character above 0xFFFF is counted as punctuation whatever it is.
      if (cp > 0xFFFF || (CharClassOf(cp) & CC_NON_ALNUM) != 0) ++punctuation;
    }
  }
  const std::int64_t counted = count - punctuation;
  const std::int64_t d = target - counted;
  const std::int64_t score = segment.GetScore();
  std::int64_t updated = score;
  if (d > 0) {
    // For a target of 5, "1234" costs 20, while "123" costs 40 and 30 more for having three
    // characters or fewer.
    updated = score - 20 * d - (counted <= 3 ? 30 : 0);
  } else if (d < 0) {
    if (target >= maximum) {
      // With no maximum (-1) and a target of 5, seven counted characters cost 30 + 2 * 20 = 70.
      updated = score - 30 - 20 * -d;
    } else if (count != maximum) {
      updated = score - 30 - 20 * (count - maximum);
    }
  }
  if (updated < 1) updated = 1;
  segment.SetScore(pass, static_cast<std::int32_t>(updated), 0);
  // Read back from the segment, since SetScore may store less than it was given, depending on the
  // pass.
  return segment.GetScore();
}

bool HasMoreNonDigitsThan(const UniString& text, std::int32_t n) {
  const std::uint32_t classes = text.GetClassFlags();
  // A text with no class, or with just the class of '0', is answered without a scan.
  if (classes == 0 || classes == CharClassOf('0')) return false;
  std::int64_t others = 0;
  for (char16_t u : UnitView(text)) {
    if (u < u'0' || u > u'9') {
      // Stops at the first unit beyond n: for n = 2, "AB-12" is decided at the "-". UTF-16 units
      // are counted, so a character above 0xFFFF counts twice.
      if (++others > n) return true;
    }
  }
  return false;
}

}  // namespace QV

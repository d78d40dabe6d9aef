/*
 * Decides whether a run of tokens has the shape of a postal code and turns the evidence into a
 * score. The constructor sets the length bounds and the character sets, which a caller may still
 * change. A scan then walks the tokens, adds to the counters and sets matched; ScoreRange reads
 * these and writes score and hint to the segment. A scan clears matched but not the counters, so a
 * second scan on the same context would add to the first one's figures.
 */
#include "parse/grammars/CountryParseContext.h"

#include <algorithm>
#include <string>

#include "parse/ElementHints.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

constexpr std::uint64_t kLongestCode = kPatternSlots - 1;

UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

bool Contains(const UniString& set, char16_t u) {
  return UnitView(set).find(u) != std::u16string_view::npos;
}

// The values are unsigned, so the smaller is taken from the larger to keep the difference from
// wrapping.
std::uint64_t Distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

// The sets a context starts with, built once: a context is made for every
// postal-code trial, and copying a short set is far cheaper than decoding it.
struct StartingSets {
  UniString allowedSeparators = Latin(" -");
  UniString secondPassSeparators = Latin(" -.");
  UniString lettersLikeDigits = Latin("OI");
  UniString digitsLikeLetters = Latin("01");
};

const StartingSets& Sets() {
  // A function-local static is initialised once even when several threads arrive together; after
  // that the sets are only read.
  static const StartingSets sets;
  return sets;
}

}  // namespace

// Codes of up to 4 characters may lack one, longer ones two, and one extra is allowed: 4 gives 3
// to 5, 5 gives 3 to 6.
CountryParseContext::CountryParseContext(std::uint64_t expected, std::int32_t passValue)
    : expectedLength(expected),
      maximumLength(expected + 1),
      minimumLength(expected <= 4 ? expected - 1 : expected - 2),
      allowedSeparators(Sets().allowedSeparators),
      secondPassSeparators(Sets().secondPassSeparators),
      lettersLikeDigits(Sets().lettersLikeDigits),
      digitsLikeLetters(Sets().digitsLikeLetters),
      pass(passValue) {
  if (expected == 0) minimumLength = ~0ull;  // admits no length
  // From 19 on there is no room for an extra character, so the maximum equals the expected length.
  if (expected + 1 >= kPatternSlots) {
    expectedLength = kLongestCode;
    maximumLength = kLongestCode;
    minimumLength = kLongestCode - 1;
  }
}

// Clamped at each read rather than once, because expectedLength is public and may be set after
// construction.
std::uint64_t CountryParseContext::Expected() const {
  return std::min(expectedLength, kLongestCode);
}
std::uint64_t CountryParseContext::Maximum() const {
  return std::min(maximumLength, kLongestCode);
}
// Needs no clamp: a minimum above the maximum simply admits no length.
std::uint64_t CountryParseContext::Minimum() const { return minimumLength; }

// Stops at the first character outside allowedSeparators, so one call adds at most 1 to
// badSeparatorCount. The refused character is included in examined.
bool CountryParseContext::CheckSeparators(const TokenEntry& token, std::uint64_t& examined) {
  examined = 0;
  for (const UniString* text : {&token.leadingSeparators, &token.trailingSeparators}) {
    for (char16_t u : UnitView(*text)) {
      ++examined;
      if (!Contains(allowedSeparators, u)) {
        ++badSeparatorCount;
        return false;
      }
    }
  }
  return true;
}

bool CountryParseContext::LengthAccepted(bool window) const {
  // Without this line, zero characters would equal an expected length of zero in the exact test.
  if (expectedLength == 0) return false;
  if (!window) return charactersCounted == Expected();
  return charactersCounted >= Minimum() && charactersCounted <= Maximum();
}

bool CountryParseContext::ScanDigits(const TextSegment& segment) {
  matched = false;
  TokenRange range(segment);
  const TokenEntry& firstUnit = segment.GetFirstUnitToken();
  // A single letter in front followed by separators needs a hyphen among them: "D-12345" goes on,
  // "D 12345" is refused here.
  if (firstUnit.singleLetter != 0 && !firstUnit.trailingSeparators.IsEmpty() &&
      firstUnit.trailingSeparators.FindChar('-', 0) < 0) {
    lettersNotLikeDigits += firstUnit.trailingSeparators.GetCharLength();
    ++badSeparatorCount;
    return false;
  }
  if (testCountryCode) countryCodeFound = IsOwnCountryCodeToken(range);
  // In pass 1 a code behind its country code counts only where the segment starts at the origin's
  // start, unless codeAnywhere is set.
  if (pass == 1 && !codeAnywhere && countryCodeFound && !segment.StartsAtOriginStart()) {
    return false;
  }
  if (testPostalPrefix) postalPrefixFound = TakePostalPrefixToken(range);
  // Must precede the loop, because CheckSeparators reads allowedSeparators. By default this adds
  // the dot, and the wider set stays in the context afterwards.
  if (pass == 2) allowedSeparators.Assign(secondPassSeparators);
  const std::uint64_t count = range.GetCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const TokenEntry& token = range.GetToken(i);
    // What follows the last token lies outside the code and is not checked. A gap counts once here
    // however many characters it has, while ScanPattern counts each of them.
    if (i + 1 < count) {
      std::uint64_t examined = 0;
      if (!CheckSeparators(token, examined)) return false;
      if (examined > 0) ++separatorCount;
    }
    const std::uint64_t length = token.text.GetCharLength();
    if (token.digitsOnly == 0) {
      // With the default allowance of 1, a middle "O" gets through in pass 2 but "OI" is too long.
      // The letter still costs points through lettersForDigits.
      if (i == 0 || i + 1 == count || pass == 1 ||
          token.matchText.GetCharLength() > letterAllowance) {
        return false;
      }
      for (char16_t u : UnitView(token.text)) {
        ++lettersForDigits;
        if (!Contains(lettersLikeDigits, u)) {
          ++lettersNotLikeDigits;
          return false;
        }
      }
    }
    charactersCounted += length;
    if (charactersCounted > Maximum()) {
      lengthFailed = true;
      return false;
    }
  }
  // Set before the test and cleared after it, so a caller can tell a wrong length from other
  // refusals.
  lengthFailed = true;
  // Brazil gets the tolerant window even in pass 1: an expected 8 then admits 6 to 9 characters.
  const bool window = pass == 2 || range.GetCountryIndex() == Country::kBRA;
  if (!LengthAccepted(window)) return false;
  lengthFailed = false;
  matched = true;
  return true;
}

bool CountryParseContext::ScanPattern(const TextSegment& segment) {
  matched = false;
  TokenRange range(segment);
  // A text no longer than the code has no room for a country code in front, so its first letters
  // stay part of the code.
  if (testCountryCode && segment.GetMatchText().GetCharLength() > Expected()) {
    countryCodeFound = IsOwnCountryCodeToken(range);
    // An Argentine code begins with its province letter («A1234ABC»).
    if (countryCodeFound && range.GetCountryIndex() == Country::kARG &&
        segment.GetToken(0).singleLetter != 0 && segment.GetToken(1).hasDigits != 0) {
      range.ExtendFront(1);
    }
  }
  if (testPostalPrefix) postalPrefixFound = TakePostalPrefixToken(range);
  std::array<std::uint8_t, kPatternSlots> actual{};
  std::u16string characters;
  const std::uint64_t count = range.GetCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const TokenEntry& token = range.GetToken(i);
    const std::u16string_view text = UnitView(token.matchText);
    charactersCounted += text.size();
    // Has to come before the writes: with at most 19 characters counted, the index into actual
    // stays within its 20 slots.
    if (charactersCounted > Maximum()) return false;
    for (char16_t u : text) {
      // The kind is that of the whole token, so a digit inside a mixed token counts as a letter.
      actual[characters.size()] = token.digitsOnly != 0 ? kPatternDigit : kPatternLetter;
      characters.push_back(u);
    }
    if (i + 1 < count) {
      std::uint64_t examined = 0;
      if (!CheckSeparators(token, examined)) return false;
      separatorCount += examined;
    }
  }
  lengthFailed = true;
  if (!LengthAccepted(pass == 2)) return false;
  lengthFailed = false;
  const std::uint64_t expected = Expected();
  const std::uint64_t d = Distance(charactersCounted, expected);
  const std::uint64_t n = std::min(charactersCounted, expected);
  // Slides the shorter sequence along the longer and keeps the cheapest offset, the first one on a
  // tie. The cost is the length difference plus the kind mismatches. "1234A" against four digits
  // and two letters costs 1 at offset 0 and 2 at offset 1, so offset 0 wins.
  std::uint64_t best = charactersCounted + 10;
  std::uint64_t bestA = 0;
  std::uint64_t bestB = 0;
  for (std::uint64_t s = 0; s <= d; ++s) {
    const std::uint64_t a = charactersCounted > expected ? s : 0;
    const std::uint64_t b = charactersCounted > expected ? 0 : s;
    std::uint64_t cost = d;
    for (std::uint64_t k = 0; k < n && a + k < kPatternSlots && b + k < kPatternSlots; ++k) {
      cost += Distance(actual[a + k], pattern[b + k]);
    }
    if (cost < best) best = cost, bestA = a, bestB = b;
  }
  // A best cost equal to d means that every compared kind fits; anything above it is a digit or
  // letter out of place.
  if (best > d) {
    if (pass == 1) return false;
    for (std::uint64_t p = 0; p + bestA < expected && p < characters.size() &&
                              p + bestA < kPatternSlots && p + bestB < kPatternSlots;
         ++p) {
      const std::uint8_t have = actual[p + bestA];
      const std::uint8_t want = pattern[p + bestB];
      if (have == kPatternDigit && want == kPatternLetter) {
        ++digitsForLetters;
        if (!Contains(digitsLikeLetters, characters[p])) ++digitsNotLikeLetters;
      } else if (have == kPatternLetter && want == kPatternDigit) {
        ++lettersForDigits;
        if (!Contains(lettersLikeDigits, characters[p])) ++lettersNotLikeDigits;
      }
    }
  }
  // Pass 2 tolerates two faults in total: one missing character and one letter for a digit make 2
  // and pass, a further misfit makes 3 and fails.
  const std::uint64_t e = lettersForDigits + digitsForLetters + d;
  if (pass == 1 ? e != 0 : e >= 3) return false;
  if (lettersNotLikeDigits > letterAllowance || digitsNotLikeLetters > digitAllowance ||
      lettersForDigits >= 3 || digitsForLetters >= 3) {
    return false;
  }
  matched = true;
  return true;
}

bool CountryParseContext::ScoreRange(std::int32_t passValue, TextSegment& segment) {
  if (!matched) return false;
  const std::int64_t diff =
      static_cast<std::int64_t>(Expected()) - static_cast<std::int64_t>(charactersCounted);
  // Starts from the length, then deducts for each irregularity. With 5 expected, 4 counted and one
  // separator, 100 - 20 - 10 gives 70; a two-letter country code adds 20 for 90. The clamp keeps a
  // match at 1 or more and stops the bonus at 100.
  std::int64_t score = 100;
  if (diff < 0) {
    score = 70;
  } else if (diff > 0) {
    score = charactersCounted > 3 ? 100 - 20 * diff : 40;
  }
  score -= 30 * static_cast<std::int64_t>(badSeparatorCount) +
           10 * static_cast<std::int64_t>(separatorCount) +
           10 * static_cast<std::int64_t>(lettersForDigits) +
           40 * static_cast<std::int64_t>(lettersNotLikeDigits) +
           10 * static_cast<std::int64_t>(digitsForLetters) +
           40 * static_cast<std::int64_t>(digitsNotLikeLetters);
  if (countryCodeFound) score += 10 * segment.GetFirstToken().matchText.GetCharLength();
  score = std::clamp<std::int64_t>(score, 1, 100);
  segment.AddHint(0, 1 - segment.GetWeight());  // the weight becomes 1
  segment.SetScore(passValue, static_cast<std::int32_t>(score), static_cast<std::int32_t>(score));
  segment.AddHint(C_PC, 1);
  return true;
}

}  // namespace QV

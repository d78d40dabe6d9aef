// The matcher's text and list helpers.
#include "usa/matcher/MatcherTextHelpers.h"

#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/UsGlobalConstants.h"
#include "usa/UsStringConstants.h"

namespace QV {

namespace {

// The lengths are compared first, so memcmp never reads past the text, and an empty literal is
// settled without touching the buffer. The comparison is case-sensitive.
bool Is(const ByteString& text, const char* value) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(value));
  return text.GetLength() == n && (n == 0 || std::memcmp(text.GetBuffer(), value, n) == 0);
}

bool IsEmpty(const ByteString& text) { return text.GetLength() == 0; }

// One directional pair either way round.
bool IsPair(const ByteString& a, const ByteString& b, const char* x, const char* y) {
  return (Is(a, x) && Is(b, y)) || (Is(a, y) && Is(b, x));
}

}  // namespace

const ByteString& SelectMatchLineSource(const CassProcessor& p) {
  if (p.RunFlags[28] != 0) return p.Input.Organization;
  const ByteString& second = p.Input.DeliveryLine2;
  // A tie in length goes to the second line. A second line longer than the first but without
  // digits, such as "ATTN SALES", still loses to the first.
  if (!IsEmpty(second) && second.GetLength() >= p.Input.DeliveryLine.GetLength() &&
      second.HasLettersAndDigits()) {
    return second;
  }
  return p.Input.DeliveryLine;
}

ByteString& BuildStreetMatchText(ByteString& out, const CassProcessor& p) {
  out.Assign(SelectMatchLineSource(p));
  const CassInputFields& in = p.Input;
  const CassParsedFields& parsed = p.Parsed;
  // The unit is cut only when the caller gave no unit fields, at most one delivery line is filled,
  // and parsing found both a unit type and a unit number.
  if (IsEmpty(in.UnitType1) && IsEmpty(in.UnitNumber1) &&
      (IsEmpty(in.DeliveryLine) || IsEmpty(in.DeliveryLine2)) && !IsEmpty(parsed.UnitType1) &&
      !IsEmpty(parsed.UnitNumber1)) {
    // The blank in front makes the type match at the start of a word. With "123 MAIN ST APT 4" and
    // type "APT", " APT" is found at 11, and cutting there leaves "123 MAIN ST", so the unit
    // number goes as well.
    ByteString blankUnit(out.GetAllocator(), " ");
    blankUnit.Append(parsed.UnitType1);
    std::uint32_t at = out.Find(blankUnit, 0);
    // Without the blank, the type is also found at the very start of the text or run together with
    // the word before it.
    if (at == ByteString::kNotFound) at = out.Find(parsed.UnitType1, 0);
    if (at != ByteString::kNotFound) out.Truncate(static_cast<std::int32_t>(at));
  }
  if (!(!IsEmpty(in.DeliveryLine) && !IsEmpty(in.DeliveryLine2)) && IsEmpty(in.Urbanization) &&
      !IsEmpty(parsed.Urbanization)) {
    const std::uint16_t words = parsed.Urbanization.CountWords();
    // One word is dropped from the end for each urbanization word, but dropping stops once two
    // words are left. "12 CALLE SOL VILLA REAL" with "VILLA REAL" becomes "12 CALLE SOL".
    for (std::uint16_t i = 0; i < words && out.CountWords() != 2; ++i) out.DropLastWord();
  }
  const ByteString& whole = parsed.Parts.WholeStreet.Get();
  if (IsEmpty(out)) out.Assign(whole);
  // A lone word is kept, so this step cannot empty the text.
  if (p.RunFlags[kRunHasMilitaryBox] == 0 && out.CountWords() > 1) out.DropFirstWord();
  // When only a number is left, there is no street name to look up, so the parsed whole street
  // replaces it.
  if (out.IsDigitsOrBlanks()) out.Assign(whole);
  return out;
}

ByteString& AbbreviateCityName(ByteString& city, std::uint32_t maximum) {
  const UsStringConstants& k = GlobalConstants::UsStrings();
  // These pairs are applied whatever the length, so a name that already fits is abbreviated too.
  for (std::size_t i = 0; i < UsStringConstants::kCityPairCount; ++i) {
    const WordAbbreviation& pair = k.CityWordAbbreviations()[i];
    city.Replace(pair.m_bsWord, pair.m_bsAbbreviation);
  }
  // The length is tested again before each pair, so replacing stops as soon as the name fits.
  for (std::size_t i = 0; i < UsStringConstants::kExtraCityPairCount && city.GetLength() > maximum;
       ++i) {
    const WordAbbreviation& pair = k.ExtraCityWordAbbreviations()[i];
    city.Replace(pair.m_bsWord, pair.m_bsAbbreviation);
  }
  if (city.GetLength() > maximum) city.RemoveVowels();
  // This last cut guarantees that the result is no longer than the maximum.
  if (city.GetLength() > maximum) city.Truncate(static_cast<std::int32_t>(maximum));
  return city;
}

bool AreOppositeDirections(const ByteString& a, const ByteString& b) {
  return IsPair(a, b, "E", "W") || IsPair(a, b, "S", "N") || IsPair(a, b, "NE", "SW") ||
         IsPair(a, b, "NW", "SE");
}

bool AreAdjacentDirections(const ByteString& a, const ByteString& b) {
  static constexpr const char* kPairs[][2] = {{"E", "NE"}, {"E", "SE"}, {"W", "NW"}, {"W", "SW"},
                                              {"S", "SE"}, {"S", "SW"}, {"N", "NE"}, {"N", "NW"}};
  for (const auto& pair : kPairs) {
    if (IsPair(a, b, pair[0], pair[1])) return true;
  }
  return false;
}

ByteString& ExpandDirection(ByteString& text) {
  text.ToUpper();
  static constexpr const char* kWords[][2] = {
      {"E", "EAST"},       {"W", "WEST"},       {"N", "NORTH"},      {"S", "SOUTH"},
      {"SW", "SOUTHWEST"}, {"SE", "SOUTHEAST"}, {"NW", "NORTHWEST"}, {"NE", "NORTHEAST"}};
  for (const auto& word : kWords) {
    // The whole text must be the abbreviation: "ne" becomes "NORTHEAST", while "N MAIN" is only
    // upper-cased.
    if (Is(text, word[0])) return text.AssignCString(word[1]);
  }
  return text;
}

bool FindIdIndex(const std::uint32_t* ids, std::uint64_t count, std::uint32_t id,
                 std::uint64_t* index) {
  // The index is written only on success, so on false the caller's variable keeps its old value.
  for (std::uint64_t i = 0; i < count; ++i) {
    if (ids[i] == id) {
      *index = i;
      return true;
    }
  }
  return false;
}

bool ContainsStoredId(const StoredId* ids, std::uint64_t count, std::uint32_t id) {
  // The id is converted once to the stored form, so the list is compared without converting its
  // entries.
  const StoredId stored = StoredIdOf(id);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (ids[i] == stored) return true;
  }
  return false;
}

bool HoldsRangeSign(const ByteString& text) {
  for (char sign : {'=', '-', '%', '+', '~'}) {
    if (text.FindChar(sign) != ByteString::kNotFound) return true;
  }
  return false;
}

ByteString Uppercased(const ByteString& text) {
  ByteString u(text);
  u.ToUpper();
  return u;
}

ByteString LastWordOf(const ByteString& text) {
  ByteString w(text);
  w.KeepLastWord();
  w.TrimLeft();
  return w;
}

ByteString WithoutFirstWordOf(const ByteString& text) {
  ByteString rest(text);
  if (rest.FindChar(' ') == ByteString::kNotFound) return ByteString(text.GetAllocator());
  rest.DropFirstWord();
  return rest;
}

std::uint64_t LeadingDecimal(const ByteString& text) {
  std::uint64_t n = 0;
  // The 18-digit limit keeps the value below 10^18, which fits in 64 bits. "12B" gives 12, because
  // reading stops at the first non-digit.
  for (std::uint32_t i = 0; i < text.GetLength() && i < 18; ++i) {
    const char c = static_cast<char>(text.GetCharAt(i));
    if (c < '0' || c > '9') break;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

bool IsOrdinalNumber(const ByteString& text) {
  const std::uint32_t n = text.GetLength();
  // Three characters are the minimum: one digit and a two-letter ending.
  if (n < 3) return false;
  for (std::uint32_t i = 0; i + 2 < n; ++i) {
    const char c = static_cast<char>(text.GetCharAt(i));
    if (c < '0' || c > '9') return false;
  }
  // Clearing bit 0x20 upper-cases an ASCII letter, so "3rd" passes like "3RD". The ending is not
  // matched to the number, so "11ST" passes too.
  const char a = static_cast<char>(text.GetCharAt(n - 2) & ~0x20);
  const char b = static_cast<char>(text.GetCharAt(n - 1) & ~0x20);
  return (a == 'S' && b == 'T') || (a == 'N' && b == 'D') || (a == 'R' && b == 'D') ||
         (a == 'T' && b == 'H');
}

bool LooseOnCopies(LooseRule rule, const ByteString& a, const ByteString& b) {
  ByteString x(a), y(b);
  return rule(x, y);
}

}  // namespace QV

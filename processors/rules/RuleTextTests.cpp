// The rule text tests and the look-alike digit repair.

#include "processors/rules/RuleTextTests.h"

#include "model/AddressRecord.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

bool RuleTextTests::IsDigitsOnly(const UniString& text) {
  const std::uint32_t n = text.GetCharLength();
  for (std::uint32_t k = 0; k < n; ++k) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(k));
    // The range test comes first, so the class lookup is made only for characters up to U+FFFF.
    if (cp > 0xFFFF || (CharClassOf(cp) & CC_DIGIT) == 0) return false;
  }
  return true;
}

char16_t LookalikeLetter(std::uint32_t cp) {
  switch (cp) {
    case u'0': return u'O';
    case u'1': return u'I';
    case u'2': return u'Z';
    case u'5': return u'S';
    case u'6': return u'G';
    case u'8': return u'B';
    default: return 0;
  }
}

bool ReplaceLookalikeDigits(UniString& text, std::int32_t from, std::int32_t to) {
  bool replaced = false;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  // Bounds outside the text are clamped. Each digit is replaced by one letter, so the length and
  // the caller's positions stay valid.
  if (from < 0) from = 0;
  if (to > length) to = length;
  for (std::int32_t k = from; k < to; ++k) {
    const char16_t letter = LookalikeLetter(text.CodePointAt(k));
    if (letter == 0) continue;
    text.SetCodePointAt(k, letter);
    replaced = true;
  }
  return replaced;
}

bool RepairLookalikeDigits(UniString& text, std::int32_t country) {
  if ((text.GetClassFlags() & CC_DIGIT) == 0 || text.GetCharLength() <= 1) return false;
  const bool belgium = country == Country::kBEL;
  // Starting at 1 with `last` at 0 shields the first two characters outside Belgium, because the
  // test below also rejects position 1.
  std::int32_t i = belgium ? 0 : 1;
  std::int32_t last = 0;
  bool changed = false;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  // Every round moves i forward, so the loop ends.
  while (i < length) {
    const std::uint32_t c = text.CodePointAt(i);
    if (IsSeparatorCharacter(c)) {
      last = i++;
      continue;
    }
    // The final character has no successor to judge by and cannot start a run, though a run begun
    // earlier may still cover it: GR0V0 becomes GROVO.
    if (LookalikeLetter(c) == 0 || i == length - 1) {
      ++i;
      continue;
    }
    // Together with the test of the next character this spares longer numbers: in AB10C the 1
    // stands before a digit and the 0 after one, so both stay.
    if ((i <= last + 1 && !belgium) || (i > 0 && IsAsciiDigit(text.CodePointAt(i - 1)))) {
      ++i;
      continue;
    }
    const std::int32_t j = i + 1;
    const std::uint32_t d = text.CodePointAt(j);
    if (IsAsciiDigit(d) || IsSeparatorCharacter(d)) {
      i = j;
      continue;
    }
    std::int32_t e = j + 1;
    while (e < length && !IsSeparatorCharacter(text.CodePointAt(e))) ++e;
    if (i > last + 1 || e > j) {
      // The run reaches to the end of the word, so later look-alike digits in it change too. In
      // GR0VE it covers positions 2 to 4.
      changed |= ReplaceLookalikeDigits(text, i, e);
      i = e + 1;
    } else {
      i = j;
    }
  }
  return changed;
}

// For "12 A 3" it counts 3, passes over the single letter A and counts 12, so the result is true.
// "12 MAIN 3" fails at MAIN.
bool EndsWithTwoNumberWords(const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  int found = 0;
  std::int32_t end = length;  // the copy is text[0, end)
  while (found < 2 && end > 0) {
    std::int32_t start = end;
    while (start > 0 && text.CodePointAt(start - 1) != u' ') --start;
    bool digit = false;
    for (std::int32_t k = start; k < end && !digit; ++k) {
      digit = (CharClassOf(text.CodePointAt(k)) & CC_DIGIT) != 0;
    }
    if (digit) {
      ++found;
    } else if (end - start > 1) {
      // Empty words from doubled blanks have length 0 and, like single characters, do not stop the
      // reading.
      return false;
    }
    // Steps over the blank before the word; at the start of the text `end` becomes 0 and the loop
    // stops.
    end = start > 0 ? start - 1 : 0;
  }
  return found == 2;
}

bool StreetFollowsNumberedStreet(const AddressRecord& candidate, std::uint64_t a,
                                 std::uint64_t b, bool flagsOnly) {
  const auto& streets = candidate.streetEntries;
  if (a >= streets.Count() || b >= streets.Count()) return false;
  const auto& second = streets.At(b);
  if (second.parts.Count() == 0) return false;
  const EntryFields& part = second.parts[0].fields;
  const EntryFields& bf = second.fields;
  const EntryFields& af = streets.At(a).fields;
  if (part.token3 != bf.token3 || part.token1 != bf.token1 || af.token3 != bf.token3) {
    return false;
  }
  // Entry a is the one that follows: with b at 4, a must be at 5. Only the first part of b is
  // examined.
  return flagsOnly || af.token1 == bf.token1 + 1;
}

// The arguments run the other way round from the street test: here b follows a, as with a contact
// at 3 and a building at 4.
bool BuildingFollowsContact(const AddressRecord& candidate, std::uint64_t a, std::uint64_t b) {
  if (a >= candidate.contactEntries.Count() || b >= candidate.buildingEntries.Count()) {
    return false;
  }
  const EntryFields& contact = candidate.contactEntries.At(a).fields;
  const EntryFields& building = candidate.buildingEntries.At(b).fields;
  return building.token3 == contact.token3 && building.token1 == contact.token1 + 1;
}

}  // namespace QV

// Number-form tables, Roman-letter readings and the sound bonus.

#include "match/compare/NumberForms.h"

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

using Table = std::int32_t[12][12];

// The answer is used twice: ReadsRomanLetters accepts these countries besides its own five, and
// NumberFormTableValue gives them the Romance table whatever the mode. CHE is in the list; FRA,
// BEL and CAN are not, so they take another table.
constexpr bool IsRomanceCountry(std::int32_t c) {
  switch (c) {
    case Country::kARG: case Country::kBOL: case Country::kBRA: case Country::kCHE:
    case Country::kCHL: case Country::kCOL: case Country::kCRI: case Country::kCUB:
    case Country::kDOM: case Country::kECU: case Country::kESP: case Country::kGTM:
    case Country::kGUY: case Country::kHND: case Country::kHTI: case Country::kITA:
    case Country::kMEX: case Country::kNIC: case Country::kPAN: case Country::kPER:
    case Country::kPRT: case Country::kPRY: case Country::kSLV: case Country::kURY:
    case Country::kVEN:
      return true;
    default:
      return false;
  }
}

// Forms 1, 3, 5, 7 and 10 against 2, 4, 6, 8 and 9.
constexpr int RomanceGroup(int form) {
  return (form == 1 || form == 3 || form == 5 || form == 7 || form == 10) ? 0 : 1;
}

// A {1, 3, 5, 10}, B {2, 4, 6, 8}, C {7}, D {9}.
constexpr int GeneralGroup(int form) {
  switch (form) {
    case 7: return 2;
    case 9: return 3;
    case 2: case 4: case 6: case 8: return 1;
    default: return 0;
  }
}

struct Tables {
  Table romance;
  Table general;
};

constexpr Tables BuildTables() {
  // The zero fill stays in row and column 0, which the loops skip, so form 0 scores 0 against
  // every form.
  Tables t{};
  constexpr std::int32_t kBetween[4][4] = {{1000000, 950000, 980000, 950000},
                                           {950000, 1000000, 930000, 980000},
                                           {980000, 930000, 1000000, 990000},
                                           {950000, 980000, 990000, 1000000}};
  for (int a = 1; a <= 11; ++a) {
    for (int b = 1; b <= 11; ++b) {
      // Form 11 belongs to no group. It must be caught before the group functions, whose fallback
      // results would silently place it in one; it gets 900,000 even against itself.
      if (a == 11 || b == 11) {
        t.romance[a][b] = t.general[a][b] = 900000;
        continue;
      }
      // Forms 2 and 7 lie in different groups in both tables: they score 990,000 here and 930,000
      // in the general table below.
      t.romance[a][b] = RomanceGroup(a) == RomanceGroup(b) ? 1000000 : 990000;
      t.general[a][b] = kBetween[GeneralGroup(a)][GeneralGroup(b)];
    }
  }
  return t;
}

constexpr Tables kTables = BuildTables();

// Forms 2 and 4 score above 0 only against forms 1 to 4, and form 11 scores 0 throughout. Forms 2
// and 6, for example, give 0 here but 1,000,000 in the general table. The table is symmetric, so a
// changed entry needs its mirror entry changed too, or the score depends on the argument order.
constexpr Table kCanadian = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1000000, 950000, 1000000, 950000, 1000000, 950000, 980000, 950000, 950000, 1000000, 0},
    {0, 950000, 1000000, 950000, 1000000, 0, 0, 0, 0, 0, 0, 0},
    {0, 1000000, 950000, 1000000, 950000, 1000000, 950000, 980000, 950000, 950000, 1000000, 0},
    {0, 950000, 1000000, 950000, 1000000, 0, 0, 0, 0, 0, 0, 0},
    {0, 1000000, 0, 1000000, 0, 1000000, 950000, 980000, 950000, 950000, 1000000, 0},
    {0, 950000, 0, 950000, 0, 950000, 1000000, 930000, 1000000, 980000, 950000, 0},
    {0, 980000, 0, 980000, 0, 980000, 930000, 1000000, 950000, 990000, 980000, 0},
    {0, 950000, 0, 950000, 0, 950000, 1000000, 950000, 1000000, 980000, 950000, 0},
    {0, 950000, 0, 950000, 0, 950000, 980000, 990000, 980000, 1000000, 950000, 0},
    {0, 1000000, 0, 1000000, 0, 1000000, 950000, 980000, 950000, 950000, 1000000, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

SoundRules SoundRulesOf(std::uint32_t primaryLanguage) {
  switch (primaryLanguage) {
    case 1: return SoundRules::kGerman;
    case 2: return SoundRules::kEnglish;
    case 8: return SoundRules::kSpanish;
    default: return SoundRules::kNone;
  }
}

std::int32_t SoundBonus(std::int32_t agreement, std::int32_t score) {
  // The bonus is a share of the distance to 1,000,000, in whole numbers rounded down: a score of
  // 930,005 leaves 69,995 and earns 6,999, 17,498 or 34,997.
  const std::int32_t d = 1000000 - score;
  switch (agreement) {
    case kSoundAlternatesEqual: return d / 10;
    case kSoundPrimaryEqualsAlternate: return d / 4;
    case kSoundPrimariesEqual: return d / 2;
    default: return 0;
  }
}

// The Romance-language countries and AUT, BEL, CAN, DEU, FRA.
bool ReadsRomanLetters(std::int32_t c) {
  switch (c) {
    case Country::kAUT: case Country::kBEL: case Country::kCAN: case Country::kDEU:
    case Country::kFRA:
      return true;
    default:
      return IsRomanceCountry(c);
  }
}

NumberDescription RomanLetterNumber(std::int32_t country, const std::uint32_t* units,
                                    std::uint32_t length, bool secondForm) {
  NumberDescription none;
  if (length != 1 || units == nullptr || !ReadsRomanLetters(country)) return none;
  std::int32_t value = -1;
  switch (units[0]) {
    case 'I': value = 1; break;
    case 'V': value = 5; break;
    case 'X': value = 10; break;
    case 'L':
      // These four countries have passed the test above, so they still read I, V and X; a lone L
      // there leaves the value at -1 and yields no number.
      if (country != Country::kBEL && country != Country::kCAN && country != Country::kCHE &&
          country != Country::kFRA) {
        value = 50;
      }
      break;
    default: break;
  }
  if (value < 0) return none;
  return NumberDescription{value, secondForm ? 9 : 7, 4};
}

std::int32_t NumberFormTableValue(std::int32_t country, std::int32_t mode, std::int32_t formA,
                                  std::int32_t formB) {
  // The check keeps the lookups inside the 12 x 12 tables. Its 0 looks the same as a genuine zero
  // entry.
  if (formA < 0 || formA > 11 || formB < 0 || formB > 11) return 0;
  if (IsRomanceCountry(country)) return kTables.romance[formA][formB];
  if (country == Country::kCAN && mode == 0) return kCanadian[formA][formB];
  return kTables.general[formA][formB];
}

std::int32_t CompareNumberForms(const NumberDescription& a, const NumberDescription& b,
                                std::int32_t country, std::int32_t mode) {
  // This test must come first: two tokens without a number both hold -1 and would otherwise pass
  // as equal and be scored by form.
  if (a.number < 0 || b.number < 0) return -1;
  if (a.number != b.number) return 0;
  return NumberFormTableValue(country, mode, a.form, b.form);
}

}  // namespace QV

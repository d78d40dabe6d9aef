// The rule-set ending detector and the reference lists (see
// EndingDetector.h).

#include "match/standardise/EndingDetector.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A row of an ending table: the ending (Latin-1 letters or Cyrillic
// capitals), its length, and per rule set (columns 1, 2, 3) whether and how
// the row applies.
constexpr std::int32_t kNoEnding = -1;  // words with this ending get nothing

// An exception for one exact word length, consulted by DetectRuleSetEnding when the word is
// shorter than the cell's minLength. Its length and family replace those of the row, so a short
// word can lose a shorter ending than the one it matched. Unused slots are zero and are skipped.
struct ShortWordRule {
  std::int32_t at;  // a word of exactly this length gets...
  std::int32_t length;
  std::int32_t family;
};

// One rule set's view of a row. A cell written {} is all zero, so LongestRow passes over the row
// and a shorter ending can win. A kNoEnding cell does take part: when its row is the longest match
// it beats the shorter endings and the word gets 0.
struct EndingCell {
  std::int32_t family;     // 0: the rule set has no such row; kNoEnding
  std::int32_t minLength;  // least word length
  ShortWordRule shorts[3];
};

// '?' in an ending stands for any one letter.
struct EndingRow {
  // The match counts the characters of this string itself, so it must stay null-terminated.
  const char16_t* ending;
  // The number of units reported for a word that reaches minLength. It is not used for matching,
  // which is why the kNoEnding rows can hold 0 here.
  std::int32_t length;
  EndingCell cells[3];
};

constexpr EndingRow kGeneralLatin[] = {
    {u"A", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"YA", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"E", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"H", 1, {{}, {}, {1, 4, {}}}},
    {u"AH", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"KH", 0, {{}, {}, {kNoEnding, 0, {}}}},
    {u"AKH", 3, {{}, {2, 6, {}}, {2, 6, {}}}},
    {u"YAKH", 4, {{}, {2, 7, {}}, {2, 7, {}}}},
    {u"ÂH", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"I", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"MI", 0, {{kNoEnding, 0, {}}, {kNoEnding, 0, {}}, {kNoEnding, 0, {}}}},
    {u"AMI", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"YAMI", 4, {{}, {2, 7, {}}, {2, 7, {{6, 3, 1}}}}},
    {u"ÂMI", 3, {{1, 6, {}}, {}, {1, 6, {}}}},
    {u"EJ", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"IJ", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"OJ", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"AM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YAM", 3, {{}, {2, 6, {}}, {2, 6, {{5, 2, 1}}}}},
    {u"EM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"OM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"ÂM", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"ËM", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"YËM", 3, {{}, {}, {2, 6, {{5, 2, 1}}}}},
    {u"O", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"U", 1, {{1, 4, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YU", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"OV", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"Y", 1, {{1, 4, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"EY", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"IY", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"OY", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"Â", 1, {{1, 4, {}}, {}, {1, 4, {}}}},
    {u"Û", 1, {{1, 4, {}}, {}, {1, 4, {}}}},
    {nullptr, 0, {}},
};

// Here MY is the blocking row, and AMY and YAMY are the longer endings that override it. The short
// rules cut a word just under the least length by one letter less: a six-letter word in YAKH gets
// 3 instead of 4, and a five-letter word in YAM or YOM gets 2 instead of 3, in the family of that
// column.
constexpr EndingRow kUkrainianLatin[] = {
    {u"A", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"YA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"E", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"AKH", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"YAKH", 4, {{1, 7, {{6, 3, 1}}}, {2, 7, {{6, 3, 2}}}, {1, 7, {{6, 3, 1}}}}},
    {u"EJ", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"OJ", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"YJ", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"AM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YAM", 3, {{1, 6, {{5, 2, 1}}}, {2, 6, {{5, 2, 2}}}, {1, 6, {{5, 2, 1}}}}},
    {u"EM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"OM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YOM", 3, {{1, 6, {{5, 2, 1}}}, {2, 6, {{5, 2, 2}}}, {1, 6, {{5, 2, 1}}}}},
    {u"O", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"U", 1, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YU", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"OV", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"Y", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"EY", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"MY", 0, {{kNoEnding, 0, {}}, {kNoEnding, 0, {}}, {kNoEnding, 0, {}}}},
    {u"AMY", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"YAMY", 4, {{1, 7, {{6, 3, 1}}}, {2, 7, {{6, 3, 2}}}, {1, 7, {{6, 3, 1}}}}},
    {u"OY", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {u"YY", 2, {{}, {2, 5, {}}, {2, 5, {}}}},
    {nullptr, 0, {}},
};

// YE, YEM and YEY exist in the third column alone. Under the first two rule sets their cells are
// empty, so a word in YEM is decided by the EM row and a word in YEY by the EY row. In the third
// column the short rules give a four-letter word in YE the single letter E, with family 1 instead
// of 2.
constexpr EndingRow kBelarusianLatin[] = {
    {u"A", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"YA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"E", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"YE", 2, {{}, {}, {2, 5, {{4, 1, 1}}}}},
    {u"AKH", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"YAKH", 4, {{1, 7, {{6, 3, 1}}}, {2, 7, {{6, 3, 2}}}, {1, 7, {{6, 3, 1}}}}},
    {u"I", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"MI", 0, {{kNoEnding, 0, {}}, {kNoEnding, 0, {}}, {kNoEnding, 0, {}}}},
    {u"AMI", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"YAMI", 4, {{1, 7, {{6, 3, 1}}}, {2, 7, {{6, 3, 2}}}, {1, 7, {{6, 3, 1}}}}},
    {u"AM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YAM", 3, {{1, 6, {{5, 2, 1}}}, {2, 6, {{5, 2, 2}}}, {1, 6, {{5, 2, 1}}}}},
    {u"EM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YEM", 3, {{}, {}, {2, 6, {{5, 2, 1}}}}},
    {u"OM", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YOM", 3, {{1, 6, {{5, 2, 1}}}, {2, 6, {{5, 2, 2}}}, {1, 6, {{5, 2, 1}}}}},
    {u"O", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"U", 1, {{1, 5, {}}, {2, 5, {}}, {1, 4, {}}}},
    {u"YU", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"OV", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"Y", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"EY", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"YEY", 3, {{}, {}, {2, 6, {{5, 2, 1}}}}},
    {u"IY", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"OY", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {nullptr, 0, {}},
};

// Many rows carry several short rules, because the longest match alone decides and nothing falls
// back to a shorter row. NITSA in the first column shows the steps: "IVANITSA" (8) gets 5,
// "LINITSA" (7) gets 4, "ANITSA" (6) gets 2. The '?' of ?NYA must be a letter, so an apostrophe
// before NYA does not match that row. ALNYA is longer and wins over it.
constexpr EndingRow kBulgarianLatin[] = {
    {u"A", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"BA", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"ITBA", 4, {{1, 7, {{4, 1, 1}, {5, 2, 1}, {6, 2, 1}}}, {2, 7, {{4, 1, 2}, {5, 2, 2}, {6, 2, 2}}}, {1, 7, {{4, 1, 1}, {5, 2, 1}, {6, 2, 1}}}}},
    {u"KA", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"ICHKA", 5, {{1, 8, {{5, 2, 1}, {6, 2, 1}, {7, 2, 1}}}, {2, 8, {{5, 2, 2}, {6, 2, 2}, {7, 2, 2}}}, {1, 8, {{5, 2, 1}, {6, 2, 1}, {7, 2, 1}}}}},
    {u"NA", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"INA", 3, {{1, 6, {{4, 1, 1}, {5, 2, 1}}}, {2, 6, {{4, 1, 2}, {5, 2, 2}}}, {1, 6, {{4, 1, 1}, {5, 2, 1}}}}},
    {u"SA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"ITSA", 4, {{1, 7, {{5, 2, 1}, {6, 2, 1}}}, {2, 7, {{5, 2, 2}, {6, 2, 2}}}, {1, 7, {{5, 2, 1}, {6, 2, 1}}}}},
    {u"NITSA", 5, {{1, 8, {{5, 2, 1}, {6, 2, 1}, {7, 4, 1}}}, {2, 8, {{5, 2, 2}, {6, 2, 2}, {7, 4, 2}}}, {1, 8, {{5, 2, 1}, {6, 2, 1}, {7, 4, 1}}}}},
    {u"TA", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"OTA", 3, {{1, 6, {{4, 1, 1}, {5, 2, 1}}}, {2, 6, {{4, 1, 2}, {5, 2, 2}}}, {1, 6, {{4, 1, 1}, {5, 2, 1}}}}},
    {u"YA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"?NYA", 4, {{1, 7, {{5, 2, 1}, {6, 2, 1}}}, {}, {1, 7, {{5, 2, 1}, {6, 2, 1}}}}},
    {u"INYA", 4, {{}, {2, 7, {{5, 2, 2}, {6, 2, 2}}}, {}}},
    {u"ALNYA", 5, {{1, 8, {{5, 2, 1}, {6, 2, 1}, {7, 4, 1}}}, {2, 8, {{5, 2, 2}, {6, 2, 2}, {7, 2, 2}}}, {1, 8, {{5, 2, 1}, {6, 2, 1}, {7, 4, 1}}}}},
    {u"E", 1, {{1, 4, {}}, {}, {1, 4, {}}}},
    {u"CHE", 3, {{1, 6, {{4, 1, 1}, {5, 1, 1}}}, {}, {1, 6, {{4, 1, 1}, {5, 1, 1}}}}},
    {u"THE", 3, {{1, 6, {{4, 1, 1}, {5, 1, 1}}}, {}, {1, 6, {{4, 1, 1}, {5, 1, 1}}}}},
    {u"IE", 2, {{1, 5, {}}, {}, {1, 5, {}}}},
    {u"NIE", 3, {{1, 6, {{5, 2, 1}}}, {}, {1, 6, {{5, 2, 1}}}}},
    {u"LE", 2, {{1, 5, {{4, 1, 1}}}, {}, {1, 5, {{4, 1, 1}}}}},
    {u"NE", 2, {{1, 5, {{4, 1, 1}}}, {}, {1, 5, {{4, 1, 1}}}}},
    {u"CSE", 3, {{1, 6, {{4, 1, 1}, {5, 1, 1}}}, {}, {1, 6, {{4, 1, 1}, {5, 1, 1}}}}},
    {u"TSE", 3, {{1, 6, {{4, 1, 1}, {5, 1, 1}}}, {}, {1, 6, {{4, 1, 1}, {5, 1, 1}}}}},
    {u"EVE", 3, {{1, 6, {{4, 1, 1}, {5, 1, 1}}}, {}, {1, 6, {{4, 1, 1}, {5, 1, 1}}}}},
    {u"OVE", 3, {{1, 6, {{4, 1, 1}, {5, 1, 1}}}, {}, {1, 6, {{4, 1, 1}, {5, 1, 1}}}}},
    {u"YE", 2, {{}, {2, 5, {}}, {2, 5, {{4, 1, 1}}}}},
    {u"CHYE", 4, {{}, {2, 7, {{5, 2, 2}, {6, 2, 2}}}, {2, 7, {{4, 1, 1}, {5, 2, 2}, {6, 2, 2}}}}},
    {u"IYE", 3, {{}, {2, 6, {}}, {2, 6, {{4, 1, 1}}}}},
    {u"NIYE", 4, {{}, {2, 7, {}}, {2, 7, {{4, 1, 1}}}}},
    {u"LYE", 3, {{}, {2, 6, {}}, {2, 6, {{4, 1, 1}}}}},
    {u"NYE", 3, {{}, {2, 6, {}}, {2, 6, {{4, 1, 1}}}}},
    {u"CSYE", 4, {{}, {2, 7, {{5, 2, 2}, {6, 2, 2}}}, {2, 7, {{4, 1, 1}, {5, 2, 2}, {6, 2, 2}}}}},
    {u"TSYE", 4, {{}, {2, 7, {{5, 2, 2}, {6, 2, 2}}}, {2, 7, {{4, 1, 1}, {5, 2, 2}, {6, 2, 2}}}}},
    {u"YEVYE", 5, {{}, {2, 8, {{5, 2, 2}, {6, 2, 2}, {7, 2, 2}}}, {2, 8, {{5, 2, 2}, {6, 2, 2}, {7, 2, 2}}}}},
    {u"OVYE", 4, {{}, {2, 7, {{5, 2, 2}, {6, 2, 2}}}, {2, 7, {{4, 1, 1}, {5, 2, 2}, {6, 2, 2}}}}},
    {u"ACH", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"EZH", 3, {{1, 6, {}}, {}, {1, 6, {}}}},
    {u"YEZH", 4, {{}, {2, 7, {}}, {2, 7, {{6, 3, 1}}}}},
    {u"I", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"OVTSI", 5, {{1, 8, {{5, 1, 1}, {6, 1, 1}, {7, 1, 1}}}, {2, 8, {{5, 1, 2}, {6, 1, 2}, {7, 1, 2}}}, {1, 8, {{5, 1, 1}, {6, 1, 1}, {7, 1, 1}}}}},
    {u"IK", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"NIK", 3, {{1, 6, {{5, 2, 1}}}, {2, 6, {{5, 2, 2}}}, {1, 6, {{5, 2, 1}}}}},
    {u"TEL", 3, {{1, 6, {}}, {}, {1, 6, {}}}},
    {u"TYEL", 4, {{}, {2, 7, {}}, {2, 7, {}}}},
    {u"IN", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"O", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"'O", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"STVO", 4, {{1, 7, {{4, 1, 1}, {5, 1, 1}, {6, 1, 1}}}, {2, 7, {{4, 1, 2}, {5, 1, 2}, {6, 1, 2}}}, {1, 7, {{4, 1, 1}, {5, 1, 1}, {6, 1, 1}}}}},
    {u"YO", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"AR", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"ETS", 3, {{1, 6, {}}, {}, {1, 6, {}}}},
    {u"YETS", 4, {{}, {2, 7, {}}, {2, 7, {{6, 3, 1}}}}},
    {u"OST", 3, {{1, 6, {}}, {2, 6, {}}, {1, 6, {}}}},
    {u"U", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"YU", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {nullptr, 0, {}},
};

// There is no row for a bare A, and NA, TA and VA have no short rule, so a four-letter word with
// one of those endings gets 0. The E and O counterparts, such as NE and TO, do have one and give a
// four-letter word its last letter.
constexpr EndingRow kMacedonianLatin[] = {
    {u"NA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"TA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"VA", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"E", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"NE", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"TE", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"VE", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"ON", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"O", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"NO", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"TO", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"VO", 2, {{1, 5, {{4, 1, 1}}}, {2, 5, {{4, 1, 2}}}, {1, 5, {{4, 1, 1}}}}},
    {u"OT", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {u"U", 1, {{1, 4, {}}, {2, 4, {}}, {1, 4, {}}}},
    {u"OV", 2, {{1, 5, {}}, {2, 5, {}}, {1, 5, {}}}},
    {nullptr, 0, {}},
};

// The second column is empty throughout, since rule set 2 reads Latin rows alone. kEndingsCyrillic
// reads the first column and kEndingsEither the third, so a change for both has to be made in both
// cells. ЁМ is present in the third column alone. МИ blocks И, as MI does in the general Latin
// table.
constexpr EndingRow kCyrillic[] = {
    {u"А", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ОВ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"Е", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"И", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"МИ", 0, {{kNoEnding, 0, {}}, {}, {kNoEnding, 0, {}}}},
    {u"АМИ", 3, {{4, 6, {}}, {}, {4, 6, {}}}},
    {u"ЯМИ", 3, {{4, 6, {}}, {}, {4, 6, {}}}},
    {u"ЕЙ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ИЙ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ОЙ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ЁМ", 2, {{}, {}, {4, 5, {}}}},
    {u"АМ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ЕМ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ОМ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ЯМ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"О", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"У", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"АХ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ЯХ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"Ы", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"Ю", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"Я", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {nullptr, 0, {}},
};

// Lengths count Cyrillic letters, so they differ from the Latin table where one letter is written
// with several: ИЧКА is 4 letters with least word length 7, while ICHKA is 5 with least word
// length 8. A six-letter word in НИЦА gets 3 (ИЦА), and one of four or five letters gets 1.
constexpr EndingRow kBulgarianCyrillic[] = {
    {u"А", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"БА", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ИТБА", 4, {{4, 7, {{4, 1, 4}, {5, 2, 4}, {6, 2, 4}}}, {}, {4, 7, {{4, 1, 4}, {5, 2, 4}, {6, 2, 4}}}}},
    {u"КА", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ИЧКА", 4, {{4, 7, {{4, 1, 4}, {5, 2, 4}, {6, 2, 4}}}, {}, {4, 7, {{4, 1, 4}, {5, 2, 4}, {6, 2, 4}}}}},
    {u"НА", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ИНА", 3, {{4, 6, {{4, 1, 4}, {5, 2, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 2, 4}}}}},
    {u"СА", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ТА", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ОТА", 3, {{4, 6, {{4, 1, 4}, {5, 2, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 2, 4}}}}},
    {u"ИЦА", 3, {{4, 6, {{4, 1, 4}, {5, 1, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 1, 4}}}}},
    {u"НИЦА", 4, {{4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 3, 4}}}, {}, {4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 3, 4}}}}},
    {u"Е", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ЕВЕ", 3, {{4, 6, {{4, 1, 4}, {5, 1, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 1, 4}}}}},
    {u"ОВЕ", 3, {{4, 6, {{4, 1, 4}, {5, 1, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 1, 4}}}}},
    {u"ИЕ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"НИЕ", 3, {{4, 6, {{5, 2, 4}}}, {}, {4, 6, {{5, 2, 4}}}}},
    {u"ЛЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"НЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ЦЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ЧЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ИЩЕ", 3, {{4, 6, {{4, 1, 4}, {5, 1, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 1, 4}}}}},
    {u"ЕЖ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"И", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ОВЦИ", 4, {{4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 1, 4}}}, {}, {4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 1, 4}}}}},
    {u"ИК", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"НИК", 3, {{4, 6, {{5, 2, 4}}}, {}, {4, 6, {{5, 2, 4}}}}},
    {u"ТЕЛ", 3, {{4, 6, {}}, {}, {4, 6, {}}}},
    {u"ИН", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"О", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"СТВО", 4, {{4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 1, 4}}}, {}, {4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 1, 4}}}}},
    {u"ЙО", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ЬО", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"АР", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ОСТ", 3, {{4, 6, {}}, {}, {4, 6, {}}}},
    {u"У", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ЕЦ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"АЧ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"Ю", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"Я", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ИНЯ", 3, {{4, 6, {{4, 1, 4}, {5, 1, 4}}}, {}, {4, 6, {{4, 1, 4}, {5, 1, 4}}}}},
    {u"АЛНЯ", 4, {{4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 1, 4}}}, {}, {4, 7, {{4, 1, 4}, {5, 1, 4}, {6, 1, 4}}}}},
    {nullptr, 0, {}},
};

// The same endings, least lengths and short rules as kMacedonianLatin, one Cyrillic letter per
// Latin one, with family 4. A change to one table usually needs its twin in the other.
constexpr EndingRow kMacedonianCyrillic[] = {
    {u"ВА", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"НА", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ТА", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"ОВ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"Е", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ВЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"НЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ТЕ", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ОН", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"О", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {u"ВО", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"НО", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ТО", 2, {{4, 5, {{4, 1, 4}}}, {}, {4, 5, {{4, 1, 4}}}}},
    {u"ОТ", 2, {{4, 5, {}}, {}, {4, 5, {}}}},
    {u"У", 1, {{4, 4, {}}, {}, {4, 4, {}}}},
    {nullptr, 0, {}},
};

// Under rule set 3 the Belarusian group also takes a final Х.
constexpr EndingRow kBelarusianCyrillic[] = {
    {u"Х", 1, {{}, {}, {1, 5, {}}}},
    {nullptr, 0, {}},
};

// The flat lists are separate from the row tables: they carry no family and no least word length,
// and DetectRuleSetEnding does not read them. They reach callers through RuleSetList. The longer
// endings stand first and a null entry ends each list.
constexpr EndingListEntry kGeneralList1[] = {{"AMI", 3}, {"AH", 2}, {"AM", 2}, {"EM", 2}, {"EJ", 2}, {"OB", 2}, {"OJ", 2}, {"OM", 2}, {"IJ", 2}, {"A", 1}, {"E", 1}, {"I", 1}, {"O", 1}, {"U", 1}, {"Y", 1}, {nullptr, 0}};
// The order matters to a first-match search: YAMI stands before AMI and AMI before I, so a word in
// YAMI yields 4 and not 3 or 1.
constexpr EndingListEntry kGeneralList2[] = {{"YAMI", 4}, {"YAKH", 4}, {"AMI", 3}, {"AKH", 3}, {"YAM", 3}, {"YEM", 3}, {"YEY", 3}, {"AB", 2}, {"OV", 2}, {"OY", 2}, {"OM", 2}, {"IY", 2}, {"YA", 2}, {"YU", 2}, {"YE", 2}, {"A", 1}, {"I", 1}, {"O", 1}, {"U", 1}, {"Y", 1}, {nullptr, 0}};
// Holds the entries of both lists above, merged by falling length, so an ending added to either of
// them belongs here too.
constexpr EndingListEntry kGeneralList3[] = {{"YAMI", 4}, {"YAKH", 4}, {"AMI", 3}, {"AKH", 3}, {"YAM", 3}, {"YEM", 3}, {"YEY", 3}, {"AB", 2}, {"AH", 2}, {"AM", 2}, {"EM", 2}, {"EJ", 2}, {"OB", 2}, {"OV", 2}, {"OY", 2}, {"OJ", 2}, {"OM", 2}, {"IJ", 2}, {"IY", 2}, {"YA", 2}, {"YU", 2}, {"YE", 2}, {"A", 1}, {"E", 1}, {"I", 1}, {"O", 1}, {"U", 1}, {"Y", 1}, {nullptr, 0}};
// The three Ukrainian lists take the place of the general ones when the country is kUKR. The third
// again covers the entries of the first two.
constexpr EndingListEntry kUkraineList1[] = {{"YAKH", 4}, {"YAMY", 4}, {"AKH", 3}, {"AMY", 3}, {"YAM", 3}, {"YOM", 3}, {"AM", 2}, {"EM", 2}, {"EJ", 2}, {"OV", 2}, {"OJ", 2}, {"OM", 2}, {"YJ", 2}, {"YA", 2}, {"YU", 2}, {"A", 1}, {"E", 1}, {"Y", 1}, {"O", 1}, {"U", 1}, {"Y", 1}, {nullptr, 0}};
constexpr EndingListEntry kUkraineList2[] = {{"YAMI", 4}, {"YAKH", 4}, {"AMY", 3}, {"AKH", 3}, {"YAM", 3}, {"YEM", 3}, {"YOM", 3}, {"YEY", 3}, {"AM", 2}, {"OV", 2}, {"OY", 2}, {"OM", 2}, {"IY", 2}, {"YA", 2}, {"YU", 2}, {"YE", 2}, {"A", 1}, {"Y", 1}, {"O", 1}, {"U", 1}, {nullptr, 0}};
constexpr EndingListEntry kUkraineList3[] = {{"YAKH", 4}, {"YAMY", 4}, {"YAMI", 4}, {"YAKH", 4}, {"AKH", 3}, {"AMY", 3}, {"YAM", 3}, {"YEM", 3}, {"YOM", 3}, {"YEY", 3}, {"AM", 2}, {"EM", 2}, {"EJ", 2}, {"IY", 2}, {"OV", 2}, {"OJ", 2}, {"OM", 2}, {"OY", 2}, {"YJ", 2}, {"YA", 2}, {"YU", 2}, {"YE", 2}, {"A", 1}, {"E", 1}, {"Y", 1}, {"O", 1}, {"U", 1}, {"Y", 1}, {nullptr, 0}};
// GetCountryList hands out this list and the six below it. DetectCountryEnding answers these seven
// countries from kCountryEndings instead, so an ending changed here does not change what it
// returns.
constexpr EndingListEntry kCZEList[] = {{"OVA", 3}, {"ICE", 3}, {"SKA", 3}, {"CKA", 3}, {"OV", 2}, {nullptr, 0}};
constexpr EndingListEntry kHRVList[] = {{"CHKA", 4}, {"ICA", 3}, {"SKA", 3}, {"ICI", 3}, {"INA", 3}, {"ANA", 3}, {"JAK", 3}, {"ICA", 3}, {"CKA", 3}, {"OVA", 3}, {nullptr, 0}};
constexpr EndingListEntry kPOLList[] = {{"EGO", 3}, {"SKA", 3}, {"OWA", 3}, {"ANA", 3}, {"AWA", 3}, {"CKA", 3}, {nullptr, 0}};
// LOR has to stay before OR, or a first-match search would report 2 for a word in LOR.
constexpr EndingListEntry kROUList[] = {{"LUI", 3}, {"SCU", 3}, {"LOR", 3}, {"OR", 2}, {"EI", 2}, {"AN", 2}, {nullptr, 0}};
constexpr EndingListEntry kSVKList[] = {{"SKA", 3}, {"OVA", 3}, {"STA", 3}, {"VCE", 3}, {"CKA", 3}, {nullptr, 0}};
constexpr EndingListEntry kSVNList[] = {{"SHKA", 4}, {"OVA", 3}, {"EVA", 3}, {"SKA", 3}, {"ICA", 3}, {"NJE", 3}, {nullptr, 0}};
constexpr EndingListEntry kSRBList[] = {{"CHKA", 4}, {"ICA", 3}, {"ICI", 3}, {"SKA", 3}, {"ANA", 3}, {"OVA", 3}, {"INA", 3}, {"CKA", 3}, {nullptr, 0}};

// The endings of Bulgarian names, Cyrillic capitals, matched in list order.
struct CyrillicListEntry {
  // The member names units and length are those MatchEndingList reads, which lets one template
  // walk this list and the EndingListEntry lists alike.
  const char16_t* units;
  std::uint32_t length;
};
// The first match wins, so НОВ must precede ОВ, and СКА must precede КА: "ИВАНОВ" gives 3 and
// "ПЕТРОВ" gives 2. The letters have values above 0xFF, so a word held in 8-bit units cannot match
// any entry.
constexpr CyrillicListEntry kBulgarianList[] = {
    {u"СКИ", 3}, {u"ИЦА", 3}, {u"СКА", 3}, {u"НОВ", 3}, {u"ОВ", 2},
    {u"КА", 2},  {u"НА", 2},  {u"ЕВ", 2},  {nullptr, 0}};

// A row of the country table: the ending ('?' any letter but those of
// `excluded`), whether it exists only in 16-bit and 32-bit text, and per
// country (CZE, HRV, POL, ROU, SVK, SVN, SRB) the length, the least word
// length and up to two exact word lengths with their own result.
struct CountryEndingCell {
  // Also the number of units returned for a word of at least minLength units.
  std::int32_t length;  // 0: the country has no such row
  std::int32_t minLength;
  // The two exact lengths apply below minLength. A zero marks an unused slot and cannot match,
  // because words shorter than four units are turned away earlier.
  std::int32_t shortAt1;
  std::int32_t shortLength1;
  std::int32_t shortAt2;
  std::int32_t shortLength2;
};

struct CountryEndingRow {
  const char16_t* ending;
  // Each character here is refused in the place of a '?'. With "KTV" the row V?A takes a word in
  // VNA but not one in VKA. It must be an empty string, not null, where nothing is excluded, since
  // EndsWith reads it up to its terminator.
  const char* excluded;
  // Set for endings with letters such as Ć, Č or Š, whose code values do not fit into one byte.
  bool wideOnly;
  // Indexed by CountryColumn, so the order of the cells and the numbers returned there must change
  // together.
  CountryEndingCell cells[7];
};

// The longest matching row decides even where it yields nothing, so the short lengths repeat what
// a shorter row would give. A Czech five-letter word in CKA gets 2 for KA. The Polish cell of CKA
// has no such entry, so the same word gets 0. In Croatian, CHKA gives 4 from seven letters on, and
// 2 for words of five or six.
constexpr CountryEndingRow kCountryEndings[] = {
    {u"ICA", "", false, {{}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0}}},
    {u"IĆA", "", true, {{}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}}},
    {u"NJA", "", false, {{}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}}},
    {u"KA", "", false, {{2, 5, 0, 0, 0, 0}, {2, 5, 0, 0, 0, 0}, {}, {}, {}, {}, {2, 5, 0, 0, 0, 0}}},
    {u"CKA", "", false, {{3, 6, 5, 2, 0, 0}, {3, 6, 5, 2, 0, 0}, {3, 6, 0, 0, 0, 0}, {}, {3, 6, 0, 0, 0, 0}, {}, {3, 6, 5, 2, 0, 0}}},
    {u"ČKA", "", true, {{}, {3, 6, 5, 2, 0, 0}, {}, {}, {}, {}, {3, 6, 5, 2, 0, 0}}},
    {u"CHKA", "", false, {{}, {4, 7, 5, 2, 6, 2}, {}, {}, {}, {}, {4, 7, 5, 2, 6, 2}}},
    {u"SKA", "", false, {{3, 6, 5, 2, 0, 0}, {3, 6, 5, 2, 0, 0}, {3, 6, 0, 0, 0, 0}, {}, {3, 6, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0}, {3, 6, 5, 2, 0, 0}}},
    {u"ŠKA", "", true, {{}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}}},
    {u"SHKA", "", false, {{}, {}, {}, {}, {}, {4, 7, 0, 0, 0, 0}, {}}},
    {u"ANA", "", false, {{}, {3, 6, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {3, 6, 0, 0, 0, 0}}},
    {u"INA", "", false, {{}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}}},
    {u"STA", "", false, {{}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"EVA", "", false, {{}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}}},
    {u"OVA", "", false, {{3, 6, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0}, {}, {}, {3, 6, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0}, {3, 6, 0, 0, 0, 0}}},
    {u"AWA", "", false, {{}, {}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}}},
    {u"OWA", "", false, {{}, {}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}}},
    {u"V?A", "KTV", false, {{}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"KÁ", "", false, {{2, 5, 0, 0, 0, 0}, {}, {}, {}, {}, {}, {}}},
    {u"CKÁ", "", false, {{3, 6, 5, 2, 0, 0}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"SKÁ", "", false, {{3, 6, 5, 2, 0, 0}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"STÁ", "", false, {{}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"OVÁ", "", false, {{3, 6, 0, 0, 0, 0}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"V?Á", "KTV", false, {{}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"ICE", "", false, {{3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {}, {}}},
    {u"NJE", "", false, {{}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}}},
    {u"V?E", "", false, {{}, {}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}}},
    {u"ICI", "", false, {{}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}}},
    {u"IĆI", "", true, {{}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {3, 6, 0, 0, 0, 0}}},
    {u"EI", "", false, {{}, {}, {}, {2, 5, 0, 0, 0, 0}, {}, {}, {}}},
    {u"LUI", "", false, {{}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}, {}}},
    {u"JAK", "", false, {{}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {}}},
    {u"AN", "", false, {{}, {}, {}, {2, 5, 0, 0, 0, 0}, {}, {}, {}}},
    {u"EGO", "", false, {{}, {}, {3, 6, 0, 0, 0, 0}, {}, {}, {}, {}}},
    {u"EHO", "", false, {{3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {}, {}}},
    {u"ÉHO", "", false, {{3, 6, 0, 0, 0, 0}, {}, {}, {}, {}, {}, {}}},
    {u"OR", "", false, {{}, {}, {}, {2, 5, 0, 0, 0, 0}, {}, {}, {}}},
    {u"LOR", "", false, {{}, {}, {}, {3, 6, 5, 2, 0, 0}, {}, {}, {}}},
    {u"SCU", "", false, {{}, {}, {}, {3, 6, 0, 0, 0, 0}, {}, {}, {}}},
    {u"OV", "", false, {{2, 5, 0, 0, 0, 0}, {}, {}, {}, {}, {}, {}}},
    {nullptr, "", false, {}},
};

// The column of a country in kCountryEndings, or -1.
int CountryColumn(std::uint32_t country) {
  using namespace Country;
  // Bulgaria has no column; DetectCountryEnding handles it before it asks for one.
  switch (country) {
    case kCZE: return 0;
    case kHRV: return 1;
    case kPOL: return 2;
    case kROU: return 3;
    case kSVK: return 4;
    case kSVN: return 5;
    case kSRB: return 6;
    default: return -1;
  }
}


// The cast through unsigned char matters where char is signed: a value from 0x80 up would
// otherwise be sign-extended and not equal the same unit of the word.
std::uint32_t ListUnit(char c) { return static_cast<unsigned char>(c); }
std::uint32_t ListUnit(char16_t c) { return c; }

// The first list entry shorter than the word that the word ends with.
template <typename Unit, typename Entry>
std::int32_t MatchEndingList(const Unit* word, std::int64_t length, const Entry* list) {
  // The lists end with an entry whose units are null, so a list without one would be read past its
  // end.
  for (const Entry* e = list; e->units != nullptr; ++e) {
    // An ending as long as the word is skipped, so at least one unit is left in front of it. The
    // test also keeps the index below from going negative.
    if (static_cast<std::int64_t>(e->length) >= length) continue;
    bool match = true;
    for (std::uint32_t i = 0; i < e->length && match; ++i) {
      match = static_cast<std::uint32_t>(word[length - e->length + i]) ==
              ListUnit(e->units[i]);
    }
    if (match) return static_cast<std::int32_t>(e->length);
  }
  return 0;
}

// Indexed by rule set minus one.
constexpr const EndingListEntry* kGeneralLists[3] = {kGeneralList1, kGeneralList2, kGeneralList3};
constexpr const EndingListEntry* kUkraineLists[3] = {kUkraineList1, kUkraineList2, kUkraineList3};

// Rule sets outside 1 to 3 have no list, and the test keeps the index inside the arrays. Every
// country other than kUKR shares the general lists.
const EndingListEntry* RuleSetList(std::uint32_t country, std::int32_t ruleSet) {
  if (ruleSet < 1 || ruleSet > 3) return nullptr;
  return country == Country::kUKR ? kUkraineLists[ruleSet - 1] : kGeneralLists[ruleSet - 1];
}

// Counts up to the terminator. The row's own length cannot serve, as it is 0 in kNoEnding rows,
// and a CountryEndingRow has none for the row as a whole.
std::int32_t EndingLength(const char16_t* e) {
  std::int32_t n = 0;
  while (e[n] != 0) ++n;
  return n;
}

// Accepts A to Z, the Latin-1 capitals 0xC0 to 0xDE without the multiplication sign 0xD7, and any
// value above 0xFF without a closer look. Lower-case ASCII and Latin-1 letters fail, so words are
// expected in capitals. For 8-bit units the last condition is false for every value.
template <typename Unit>
bool IsLetter(Unit u) {
  const std::uint32_t v = static_cast<std::uint32_t>(u);
  return (v >= 'A' && v <= 'Z') || (v >= 0xC0 && v <= 0xDE && v != 0xD7) || v > 0xFF;
}

// Whether the word ends with `ending` ('?' any letter but those of
// `excluded`); `hasAny` tells whether a '?' took part.
template <typename Unit>
bool EndsWith(const Unit* word, std::int64_t n, const char16_t* ending, std::int32_t k,
              const char* excluded, bool& hasAny) {
  // Meaningful only when the function returns true, since a '?' may have been passed before a
  // later unit fails.
  hasAny = false;
  // Keeps the index n - k + i from going below zero. Unlike MatchEndingList, a word that equals
  // the ending still matches.
  if (k > n) return false;
  for (std::int32_t i = 0; i < k; ++i) {
    const Unit u = word[n - k + i];
    if (ending[i] == u'?') {
      hasAny = true;
      // The letter test comes before the exclusions, so a digit or an apostrophe fails whatever
      // the row excludes.
      if (!IsLetter(u)) return false;
      for (const char* x = excluded; *x != 0; ++x) {
        if (static_cast<std::uint32_t>(u) == static_cast<unsigned char>(*x)) return false;
      }
    } else if (static_cast<std::uint32_t>(u) != static_cast<std::uint32_t>(ending[i])) {
      return false;
    }
  }
  return true;
}

// The row that decides for the word among `rows` (column `column`): the
// longest ending the word ends with, of two of one length the one without
// '?'. `best`, `cell`, `bestLength` and `bestHasAny` carry the choice over
// several tables.
template <typename Unit>
void LongestRow(const EndingRow* rows, int column, const Unit* word, std::int64_t n,
                const EndingRow*& best, const EndingCell*& cell, std::int32_t& bestLength,
                bool& bestHasAny) {
  for (const EndingRow* r = rows; r->ending != nullptr; ++r) {
    // Tests for 0 and not for "not positive": kNoEnding is -1 and has to stay in the contest to
    // block shorter endings.
    if (r->cells[column].family == 0) continue;
    const std::int32_t k = EndingLength(r->ending);
    bool hasAny = false;
    // A row shorter than the current best cannot win, so the comparison of letters is spared.
    // Equal lengths go on, for the tie rule below.
    if (k < bestLength || !EndsWith(word, n, r->ending, k, "", hasAny)) continue;
    // Between two rows of one length without '?', the earlier one stays. As the caller passes in
    // the best so far, this also holds between tables, and the table searched first keeps a tie.
    if (k > bestLength || (bestHasAny && !hasAny)) {
      best = r;
      // Points into the constant tables, so the pointer stays valid after the search.
      cell = &r->cells[column];
      bestLength = k;
      bestHasAny = hasAny;
    }
  }
}

}  // namespace

// Puts country and rule set back to 0, the values Configure compares with, so the next Configure
// for any other pair does its full work.
void EndingDetector::Reset() {
  m_ui32Country = 0;
  m_i32MainLanguage = 0;
  m_i32LanguageSet = 0;
  m_i32RuleSet = 0;
  m_ui32TextClassFlags = 0;
  m_patRuleSetEndings = nullptr;
  m_patCountryEndings = nullptr;
}

void EndingDetector::Configure(std::uint32_t country, EndingLanguagePair languagePair,
                               std::int32_t ruleSet, const std::uint32_t& textClassFlags) {
  // Only country and rule set are compared. A repeated call with the same two returns here and
  // leaves the stored language pair and flags as they were; after Reset, a new country or rule set
  // stores all of them.
  if (country == m_ui32Country && ruleSet == m_i32RuleSet) return;
  m_ui32Country = country;
  m_i32MainLanguage = languagePair.mainLanguage;
  m_i32LanguageSet = languagePair.languageSet;
  m_i32RuleSet = ruleSet;
  m_ui32TextClassFlags = textClassFlags;
  // The rule-set list depends on the main language, the country list below does not. For another
  // main language the pointer is cleared, so no list of an earlier setting remains.
  if (m_i32MainLanguage == 64) {
    m_patRuleSetEndings = RuleSetList(country, ruleSet);
    if (country == Country::kUKR) {
      m_patCountryEndings = nullptr;
      return;
    }
  } else {
    m_patRuleSetEndings = nullptr;
  }
  m_patCountryEndings = GetCountryList();
}

// The seven countries with a column in kCountryEndings and Bulgaria with its own list, that is,
// those for which DetectCountryEnding can find something. A country added there has to be added
// here.
bool EndingDetector::HasCountryEndings() const {
  using namespace Country;
  switch (m_ui32Country) {
    case kBGR: case kCZE: case kHRV: case kPOL: case kROU: case kSVK: case kSVN: case kSRB:
      return true;
    default:
      return false;
  }
}

// Works the list out again from the stored settings with the same condition as Configure, rather
// than returning the stored pointer.
const EndingListEntry* EndingDetector::GetRuleSetList() const {
  return m_i32MainLanguage == 64 ? RuleSetList(m_ui32Country, m_i32RuleSet) : nullptr;
}

const EndingListEntry* EndingDetector::GetCountryList() const {
  using namespace Country;
  switch (m_ui32Country) {
    case kCZE: return kCZEList;
    case kHRV: return kHRVList;
    case kPOL: return kPOLList;
    case kROU: return kROUList;
    case kSVK: return kSVKList;
    case kSVN: return kSVNList;
    case kSRB: return kSRBList;
    // Bulgaria ends up here too: its list has the entry type CyrillicListEntry and cannot be
    // returned as an EndingListEntry, so a null result does not mean that the country has no
    // endings.
    default: return nullptr;
  }
}

// Picks the tables by country, finds the one row that decides with LongestRow, then turns its cell
// into a result by the word's length. Returns the number of units of the ending, and sets family
// when that number is not 0.
template <typename Unit>
std::int32_t EndingDetector::DetectRuleSetEnding(const Unit* word, std::int64_t length,
                                                 std::int32_t& family) const {
  // Set before the first return, so the caller gets a defined family on every path.
  family = kEndingFamilyNone;
  if (word == nullptr || length < 4) return 0;
  const bool wide = sizeof(Unit) > 1;
  // The general tables are the starting point. Ukraine and Belarus replace the Latin one and keep
  // the general Cyrillic one.
  const EndingRow* latin = kGeneralLatin;
  const EndingRow* cyrillic = kCyrillic;
  switch (m_ui32Country) {
    case Country::kBGR:
      latin = kBulgarianLatin;
      cyrillic = kBulgarianCyrillic;
      break;
    case Country::kMKD:
      latin = kMacedonianLatin;
      cyrillic = kMacedonianCyrillic;
      break;
    case Country::kUKR:
      latin = kUkrainianLatin;
      break;
    case Country::kBLR:
      latin = kBelarusianLatin;
      break;
    default:
      break;
  }
  const EndingRow* best = nullptr;
  const EndingCell* cell = nullptr;
  std::int32_t bestLength = 0;
  bool bestHasAny = false;
  switch (m_i32RuleSet) {
    case kEndingsLatin1:
    case kEndingsLatin2:
      // Rule sets 1 and 2 map to the first and second column.
      LongestRow(latin, m_i32RuleSet - 1, word, length, best, cell, bestLength, bestHasAny);
      break;
    case kEndingsEither:
      LongestRow(latin, 2, word, length, best, cell, bestLength, bestHasAny);
      // Cyrillic letters lie above 0xFF, so an 8-bit word cannot hold them and the search is
      // spared.
      if (wide) {
        LongestRow(cyrillic, 2, word, length, best, cell, bestLength, bestHasAny);
        if (m_ui32Country == Country::kBLR) {
          // Runs on top of the general Cyrillic rows. A word in АХ keeps the two-letter match from
          // there, and one with another letter before Х gets 1 with family 1, from five letters
          // on.
          LongestRow(kBelarusianCyrillic, 2, word, length, best, cell, bestLength, bestHasAny);
        }
      }
      break;
    case kEndingsCyrillic:
      if (!wide) return 0;
      // There is no Cyrillic column of its own; this rule set reads the first one.
      LongestRow(cyrillic, 0, word, length, best, cell, bestLength, bestHasAny);
      break;
    default:
      return 0;
  }
  // A blocking row leaves family at kEndingFamilyNone, so the caller cannot tell it from a word
  // without a match.
  if (best == nullptr || cell->family == kNoEnding) return 0;
  if (length >= cell->minLength) {
    family = cell->family;
    return best->length;
  }
  // For a Bulgarian word under rule set 1 such as "MESTVO" (6), STVO wants 7 letters, the rule for
  // length 6 applies, and the result is 1 with family 1.
  for (const ShortWordRule& rule : cell->shorts) {
    if (rule.at != 0 && length == rule.at && rule.length != 0) {
      family = rule.family;
      return rule.length;
    }
  }
  // No shorter row is tried here. A word too short for its longest ending gets nothing unless a
  // short rule names its length.
  return 0;
}

// Works like DetectRuleSetEnding with countries for columns, but reports no family and depends
// neither on the rule set nor on the main language.
template <typename Unit>
std::int32_t EndingDetector::DetectCountryEnding(const Unit* word, std::int64_t length) const {
  if (word == nullptr || length < 4) return 0;
  // Bulgaria is matched against a plain list, so the first entry that fits wins and no least
  // length applies beyond the four units above.
  if (m_ui32Country == Country::kBGR) return MatchEndingList(word, length, kBulgarianList);
  const int column = CountryColumn(m_ui32Country);
  if (column < 0) {
    return m_patCountryEndings != nullptr ? MatchEndingList(word, length, m_patCountryEndings) : 0;
  }
  const bool wide = sizeof(Unit) > 1;
  const CountryEndingRow* best = nullptr;
  std::int32_t bestLength = 0;
  bool bestHasAny = false;
  for (const CountryEndingRow* r = kCountryEndings; r->ending != nullptr; ++r) {
    // A cell of length 0 means that the country lacks the row, so the row cannot hide a shorter
    // ending that the country does have.
    if (r->cells[column].length == 0 || (r->wideOnly && !wide)) continue;
    const std::int32_t k = EndingLength(r->ending);
    bool hasAny = false;
    const bool match = EndsWith(word, length, r->ending, k, r->excluded, hasAny);
    // Longest first; of two rows of one length, the one without '?'.
    if (match && (k > bestLength || (k == bestLength && bestHasAny && !hasAny))) {
      best = r;
      bestLength = k;
      bestHasAny = hasAny;
    }
  }
  if (best == nullptr) return 0;
  const CountryEndingCell& c = best->cells[column];
  // Croatian examples for the CHKA row: "KLUCHKA" (7) returns 4 here, while "TOCHKA" (6) falls
  // through to the second exact length and returns 2.
  if (length >= c.minLength) return c.length;
  if (length == c.shortAt1) return c.shortLength1;
  if (length == c.shortAt2) return c.shortLength2;
  return 0;
}

template <typename Unit>
std::int32_t EndingDetector::DetectCountryEndingInWord(const ZBRL::GrowableBuffer<Unit>& text,
                                                       std::uint64_t offset,
                                                       std::int64_t length) const {
  // The order of the tests matters. A negative length is refused before the cast would make it
  // huge, and offset is checked before the subtraction, which could otherwise wrap. Comparing with
  // the remainder also avoids the overflow that offset + length could have.
  if (length < 0 || offset > text.Count() ||
      static_cast<std::uint64_t>(length) > text.Count() - offset) {
    return 0;
  }
  return DetectCountryEnding(text.Items() + offset, length);
}

template <typename Unit>
std::int32_t EndingDetector::DetectRuleSetEndingInWord(const ZBRL::GrowableBuffer<Unit>& text,
                                                       std::uint64_t offset, std::int64_t length,
                                                       std::int32_t& family) const {
  // Needed here as well, because the range check can return before DetectRuleSetEnding sets it.
  family = kEndingFamilyNone;
  if (length < 0 || offset > text.Count() ||
      static_cast<std::uint64_t>(length) > text.Count() - offset) {
    return 0;
  }
  return DetectRuleSetEnding(text.Items() + offset, length, family);
}

// The member templates are defined in this source file, so other files can link only to the unit
// types instantiated here. A new member template needs a line in this macro.
#define QV_ENDING_DETECTOR_INSTANCES(Unit)                                                      \
  template std::int32_t EndingDetector::DetectRuleSetEnding<Unit>(const Unit*, std::int64_t,    \
                                                                  std::int32_t&) const;         \
  template std::int32_t EndingDetector::DetectRuleSetEndingInWord<Unit>(                        \
      const ZBRL::GrowableBuffer<Unit>&, std::uint64_t, std::int64_t, std::int32_t&) const;  \
  template std::int32_t EndingDetector::DetectCountryEnding<Unit>(const Unit*, std::int64_t)    \
      const;                                                                                    \
  template std::int32_t EndingDetector::DetectCountryEndingInWord<Unit>(                        \
      const ZBRL::GrowableBuffer<Unit>&, std::uint64_t, std::int64_t) const;

// With this one-byte type the Cyrillic tables and the wideOnly rows are left out; the two wider
// types below use them.
QV_ENDING_DETECTOR_INSTANCES(std::uint8_t)
QV_ENDING_DETECTOR_INSTANCES(std::uint16_t)
QV_ENDING_DETECTOR_INSTANCES(std::uint32_t)

}  // namespace QV

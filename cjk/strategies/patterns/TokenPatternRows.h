// The built-in token patterns of the Japanese and Hong Kong element
// strategies, as constant rows.
//
// A row is one pattern: its key (token classes, first element first), its
// score and its two flags. A set is the rows of one pattern table, in the
// order in which they are added; sets with the same rows may point to the
// same rows, each still fills a table of its own. The arrays below list the
// sets of each group in table order (table i serves line i of the input):
//
//   list B  Hong Kong: one group {H.1}
//           Japan:     {S.1} and {S.2, S.3}
//   list A  Japan:     groups 1 to 8 of 4, 5, 3, 2, 6, 7, 8 and 9 sets
//
// Rows are stored as written, repeated keys included; nothing validates
// them.
//
// Thread-safety: constant data.

#ifndef QV_CJK_STRATEGIES_PATTERNS_TOKENPATTERNROWS_H
#define QV_CJK_STRATEGIES_PATTERNS_TOKENPATTERNROWS_H

#include <cstdint>

#include "cjk/framework/TokenClass.h"

namespace QV::pattern_rows {

// The longest key of the built-in sets has 17 classes.
constexpr std::uint32_t kMaxPatternLength = 17;

struct TokenPatternRow {
  std::uint8_t length;
  std::uint8_t classes[kMaxPatternLength];
  std::int32_t score;
  std::uint8_t flagA = 0;
  std::uint8_t flagB = 0;
};

struct TokenPatternSet {
  const char* name;
  const TokenPatternRow* rows;
  std::uint32_t count;
};

extern const TokenPatternSet kHongKongSets[1];
extern const TokenPatternSet kSupplementarySets[3];
extern const TokenPatternSet kJapaneseGroup1Sets[4];
extern const TokenPatternSet kJapaneseGroup2Sets[5];
extern const TokenPatternSet kJapaneseGroup3Sets[3];
extern const TokenPatternSet kJapaneseGroup4Sets[2];
extern const TokenPatternSet kJapaneseGroup5Sets[6];
extern const TokenPatternSet kJapaneseGroup6Sets[7];
extern const TokenPatternSet kJapaneseGroup7Sets[8];
extern const TokenPatternSet kJapaneseGroup8Sets[9];

// Short names of the classes the rows use.
constexpr std::uint8_t CNTR = TOKEN_CLASS_CNTR;
constexpr std::uint8_t PC = TOKEN_CLASS_PC;
constexpr std::uint8_t PV = TOKEN_CLASS_PV;
constexpr std::uint8_t LO = TOKEN_CLASS_LO;
constexpr std::uint8_t DLO = TOKEN_CLASS_DLO;
constexpr std::uint8_t DDLO = TOKEN_CLASS_DDLO;
constexpr std::uint8_t STREET = TOKEN_CLASS_STREET;
constexpr std::uint8_t HNO = TOKEN_CLASS_HNO;
constexpr std::uint8_t BLDG = TOKEN_CLASS_BLDG;
constexpr std::uint8_t SBLDG = TOKEN_CLASS_SBLDG;
constexpr std::uint8_t DEL_SERVICE = TOKEN_CLASS_DEL_SERVICE;
constexpr std::uint8_t POBOX_DESC = TOKEN_CLASS_POBOX_DESC;
constexpr std::uint8_t CMP = TOKEN_CLASS_CMP;
constexpr std::uint8_t CONTACT = TOKEN_CLASS_CONTACT;
constexpr std::uint8_t REST = TOKEN_CLASS_REST;

}  // namespace QV::pattern_rows

#endif  // QV_CJK_STRATEGIES_PATTERNS_TOKENPATTERNROWS_H

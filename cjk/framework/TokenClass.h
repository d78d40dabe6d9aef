// TokenClass: the CJK token classes.
//
// A token of a CJK address carries one of these classes; the pattern tables
// of the strategy state machine hold sequences of them. The values matter
// beyond the names: the key of a pattern is computed from them.
//
// Thread-safety: constants only.

#ifndef QV_CJK_FRAMEWORK_TOKENCLASS_H
#define QV_CJK_FRAMEWORK_TOKENCLASS_H

#include <cstdint>

namespace QV {

enum TokenClass : std::int32_t {
  TOKEN_CLASS_NONE = 0,
  TOKEN_CLASS_TRASH = 1,
  TOKEN_CLASS_ZIP = 2,
  TOKEN_CLASS_CNTR = 3,
  TOKEN_CLASS_PC = 4,
  TOKEN_CLASS_PV = 5,
  TOKEN_CLASS_CITY = 6,
  TOKEN_CLASS_LO = 7,
  TOKEN_CLASS_DLO = 8,
  TOKEN_CLASS_DDLO = 9,
  TOKEN_CLASS_STREET = 10,
  TOKEN_CLASS_DEPST = 11,
  TOKEN_CLASS_DEPST2 = 12,
  TOKEN_CLASS_DEPST3 = 13,
  TOKEN_CLASS_HNO = 14,
  TOKEN_CLASS_NR1 = 15,
  TOKEN_CLASS_NR2 = 16,
  TOKEN_CLASS_NR3 = 17,
  TOKEN_CLASS_NR4 = 18,
  TOKEN_CLASS_BLDG = 19,
  TOKEN_CLASS_BLDG2 = 20,
  TOKEN_CLASS_BLDG3 = 21,
  TOKEN_CLASS_BLDG4 = 22,
  TOKEN_CLASS_BLDG5 = 23,
  TOKEN_CLASS_SBLDG = 24,
  TOKEN_CLASS_SBLDG2 = 25,
  TOKEN_CLASS_SBLDG_DESC = 26,
  TOKEN_CLASS_DEL_SERVICE = 27,
  TOKEN_CLASS_POBOX_DESC = 28,
  TOKEN_CLASS_CMP = 29,
  TOKEN_CLASS_CONTACT = 30,
  TOKEN_CLASS_REST = 31,
  TOKEN_CLASS_LINE = 32,
  TOKEN_CLASS_POBOX_NO = 33,
  TOKEN_CLASS_DDLO_DESC = 34,
  TOKEN_CLASS_PV2 = 35,
  TOKEN_CLASS_PV3 = 36,
  TOKEN_CLASS_SBNR1 = 37,
  TOKEN_CLASS_SBNR2 = 38,
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_TOKENCLASS_H

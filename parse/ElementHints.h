// ElementHints: the 32-bit element hint word of the general parser.
//
// One bit per kind of address element that a piece of input may be. The same
// word is the hint word of a token range, the hint and owner masks of a parse
// value, and the kind mask that names a value kind and its grammar.
//
//     if (hints & (D_NR | C_PC)) ...   // a house number or a postal code
//
// Constants only; safe to read from every thread.
#ifndef QV_PARSE_ELEMENTHINTS_H
#define QV_PARSE_ELEMENTHINTS_H

#include <cstdint>

namespace QV {

using ElementHintMask = std::uint32_t;

// The bits that choose how the text of a run of tokens is assembled; the
// parser frame adds the rest of the word.
enum ElementHint : std::uint32_t {
  C_LO2 = 0x40,     // dependent locality
  C_PC = 0x800,     // postal code
  D_ST = 0x8000,    // street
  D_NR = 0x10000,   // house number
  R_ORG = 0x20000,  // organisation
};

}  // namespace QV

#endif  // QV_PARSE_ELEMENTHINTS_H

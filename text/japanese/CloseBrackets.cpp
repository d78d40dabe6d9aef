// The close-bracket list and the town-name variants (see CloseBrackets.h).

#include "text/japanese/CloseBrackets.h"

namespace QV {

namespace {

UniString Word(char16_t unit) { return UniString::ConstructFromUnitsCounted(&unit, 1); }

UniString Word(const char16_t* text) {
  std::uint32_t n = 0;
  while (text[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(text, n);
}

}  // namespace

// The empty last element takes the extra place in the array size, so a reader can stop at it or
// count to s_stCloseBracketsLen. Keep it last when adding a bracket.
const UniString s_akusCloseBrackets[s_stCloseBracketsLen + 1] = {
    Word(u')'),    Word(u'>'),    Word(u']'),    Word(u'}'),    Word(0x3009),
    Word(0x300B),  Word(0x300D),  Word(0x300F),  Word(0x3011),  Word(0x3015),
    Word(0x3017),  Word(0x3019),  Word(0x301B),  Word(0xFF09),  Word(0xFF1E),
    Word(0xFF3D),  Word(0xFF5D),  Word(0xFF60),  Word(0xFF63),  UniString()};

// Both variants have three units and differ only in the middle one, U+4F86 against U+83B1.
const UniString s_akusHoraichoVariants[s_stHoraichoVariantsLen + 1] = {
    Word(u"\u84EC\u4F86\u753A"), Word(u"\u84EC\u83B1\u753A"), UniString()};

}  // namespace QV

// Hebrew romanisation, conversion pass 6 (see HebrewRomanization.h).

#include "text/passes/HebrewRomanization.h"

#include <cstdint>

#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

enum : char16_t {
  kHiriq = 0x05B4,
  kTsere = 0x05B5,
  kSegol = 0x05B6,
  kQamats = 0x05B8,
  kHolam = 0x05B9,
  kAlef = 0x05D0,
  kGimel = 0x05D2,
  kHe = 0x05D4,
  kZayin = 0x05D6,
  kYod = 0x05D9,
  kTsadi = 0x05E6,
  kGeresh = 0x05F3,
};

// Letters written the same everywhere, in lower case, from U+05D0 to U+05F2;
// nullptr for the letters with rules of their own and for the unassigned
// units, which are copied.
const char16_t* PlainLetter(char16_t u) {
  static constexpr const char16_t* kForms[] = {
      nullptr,     // 05D0 alef (rule)
      u"v",        // 05D1 bet
      u"g",        // 05D2 gimel
      u"d",        // 05D3 dalet
      nullptr,     // 05D4 he (rule)
      u"w",        // 05D5 vav
      u"z",        // 05D6 zayin
      u"\u1E96",   // 05D7 het: h with line below
      u"t",        // 05D8 tet
      nullptr,     // 05D9 yod (rule)
      u"kh",       // 05DA final kaf
      u"kh",       // 05DB kaf
      u"l",        // 05DC lamed
      u"m",        // 05DD final mem
      u"m",        // 05DE mem
      u"n",        // 05DF final nun
      u"n",        // 05E0 nun
      u"s",        // 05E1 samekh
      u"'",        // 05E2 ayin
      u"f",        // 05E3 final pe
      u"f",        // 05E4 pe
      u"\u1E95",   // 05E5 final tsadi: z with line below
      u"\u1E95",   // 05E6 tsadi
      u"q",        // 05E7 qof
      u"r",        // 05E8 resh
      u"sh",       // 05E9 shin
      u"t",        // 05EA tav
  };
  if (u >= 0x05D0 && u <= 0x05EA) return kForms[u - 0x05D0];
  switch (u) {
    case 0x05F0: return u"ww";
    case 0x05F1: return u"wy";
    case 0x05F2: return u"yy";
    default: return nullptr;
  }
}

}  // namespace

int RomanizeHebrew(UniString& text, std::int32_t /*argument*/) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  RomanizationOutput out(text, std::uint64_t{2} * n);
  const char16_t* in = text.GetUnits();
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = in[i];
    const char16_t next = i + 1 < n ? in[i + 1] : char16_t{0};
    switch (u) {
      case kAlef:
        // An apostrophe inside a Hebrew word; dropped at its start.
        if (out.Size() > 0 && i > 0 && in[i - 1] >= 0x0591 && in[i - 1] <= 0x05F4) out.Put(u'\'');
        continue;
      case kHe:
        if (next == kQamats) {
          out.Put(u'a');
        } else if (next == kTsere || next == kSegol) {
          out.Put(u'e');
        } else if (next == kHolam) {
          out.Put(u'o');
        } else {
          out.Put(u'h');
          continue;
        }
        ++i;
        continue;
      case kYod:
        if (next == kHiriq) {
          out.Put(u'i');
        } else if (next == kTsere || next == kSegol) {
          out.Put(u'e');
        } else {
          out.Put(u'y');
          continue;
        }
        ++i;
        continue;
      case kGeresh:
        if (next == kGimel) {
          out.Put(u'j');
        } else if (next == kZayin) {
          out.PutAscii("zh");
        } else if (next == kTsadi) {
          out.PutAscii("ch");
        } else {
          continue;
        }
        ++i;
        continue;
      default:
        break;
    }
    const char16_t* form = PlainLetter(u);
    if (form == nullptr) {
      out.Put(u);
    } else {
      out.PutUnits(form);
    }
  }
  return out.InstallUpperCase();
}

}  // namespace QV

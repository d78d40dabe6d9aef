// The list of Japan's names. The Latin entries are 8-bit texts (Ó is
// U+00D3, Ã U+00C3); the kana and Kanji entries UTF-8.

#include "cjk/checks/JapanNames.h"

#include <cstring>

#include "text/charset/CharsetCodes.h"

namespace QV::JapanNames {
namespace {

UniString Latin1(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }
UniString Utf8(const char* text) { return UniString::ConstructFromText(text, kCharsetUtf8); }

}  // namespace

const UniString s_akusJapanNames[28] = {
    Latin1("JPN"),        Latin1("JP-"),        Latin1("JP"),         Latin1("JAPAN"),
    Latin1("JAPONIA"),    Latin1("JAPANI"),     Latin1("JAPON"),      Latin1("IAPONIA"),
    Latin1("NIHON"),      Latin1("NIPPON"),     Latin1("NIPON"),      Latin1("EL JAP\xD3N"),
    Latin1("JAP\xD3N"),   Latin1("JAP\xC3O"),   Latin1("JAP"),        Latin1("AL-YAABAAN"),
    Latin1("GIAPPONE"),   Latin1("GIAPONE"),    Latin1("HIHON"),
    Utf8("\xEF\xBE\x86\xEF\xBD\xAF\xEF\xBE\x8E\xEF\xBE\x9F\xEF\xBE\x9D"),  // ﾆｯﾎﾟﾝ
    Utf8("にっぽん"),     Utf8("ニッポン"),     Utf8("ジャパン"),     Utf8("にほん"),
    Utf8("ニホン"),       Utf8("\xEF\xBE\x86\xEF\xBE\x8E\xEF\xBE\x9D"),  // ﾆﾎﾝ
    Utf8("日本"),         UniString(),
};

bool IsNameOfJapan(const UniString& text) {
  for (const UniString& name : s_akusJapanNames) {
    if (name.GetUnitLength() == 0) break;
    if (name.GetUnitLength() == text.GetUnitLength() &&
        std::memcmp(name.GetUnits(), text.GetUnits(),
                    sizeof(char16_t) * text.GetUnitLength()) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace QV::JapanNames

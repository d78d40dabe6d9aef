// The word list of ChineseProvinceAbbreviations and its registration.

#include "cjk/chn/keywords/ChineseProvinceAbbreviations.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace ChineseProvinceAbbreviations {

// The words, then the empty string that ends the list.
const UniString s_akusProvinceAbbrevHintsSort[] = {
    Keyword(u"云"),
    Keyword(u"京"),
    Keyword(u"冀"),
    Keyword(u"北京"),
    Keyword(u"台"),
    Keyword(u"吉"),
    Keyword(u"宁"),
    Keyword(u"川"),
    Keyword(u"新"),
    Keyword(u"晋"),
    Keyword(u"桂"),
    Keyword(u"沪"),
    Keyword(u"津"),
    Keyword(u"浙"),
    Keyword(u"渝"),
    Keyword(u"港"),
    Keyword(u"湘"),
    Keyword(u"澳"),
    Keyword(u"琼"),
    Keyword(u"甘"),
    Keyword(u"皖"),
    Keyword(u"粤"),
    Keyword(u"苏"),
    Keyword(u"蒙"),
    Keyword(u"藏"),
    Keyword(u"豫"),
    Keyword(u"贵"),
    Keyword(u"赣"),
    Keyword(u"辽"),
    Keyword(u"鄂"),
    Keyword(u"闽"),
    Keyword(u"陕"),
    Keyword(u"青"),
    Keyword(u"鲁"),
    Keyword(u"黑"),
    UniString()};
// The list has 35 words plus the closing empty string, 36 elements, which must equal 35 + 1.
// Adding a word means raising the header's constant as well, or the build stops here. The order is
// not checked: a new word must go in at its code-point position, as 北京 (北 is U+5317) stands
// between 冀 (U+5180) and 台 (U+53F0).
static_assert(std::size(s_akusProvinceAbbrevHintsSort) == s_kstProvinceAbbrevHintsSortCount + 1);

}  // namespace ChineseProvinceAbbreviations

// Enters the list as one unit, not word by word.
void KeywordRegistry::RegisterChineseProvinceAbbreviations() {
  RegisterList(*this, ChineseProvinceAbbreviations::s_akusProvinceAbbrevHintsSort, "", "s_akusProvinceAbbrevHintsSort");
}

}  // namespace QV

// The keyword constants of AnnotationKeywords and their registration.

#include "cjk/framework/keywords/AnnotationKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace AnnotationKeywords {

// Defines five annotation words as shared constants and passes each to the registry with a
// description and its own identifier as text.
const UniString g_kusYIHEDUI = Keyword(u"已核对");
// The word of g_kusYIHEDUI between ASCII parentheses, so the two texts differ only in the outer
// characters.
const UniString g_kusPYIHEDUIP = Keyword(u"(已核对)");
const UniString g_kusSHOU = Keyword(u"收");
// The same character is also held by g_kusZONG in ChineseBuildingKeywords and g_kusNAKA in
// JapaneseKeywords.
const UniString g_kusZHONG = Keyword(u"中");
const UniString g_kusMACAUL = Keyword(u"MACAU");

}  // namespace AnnotationKeywords

void KeywordRegistry::RegisterAnnotationKeywords() {
  using namespace AnnotationKeywords;
  RegisterConstant(*this, g_kusYIHEDUI, "\"YIHEDUI\" HaveChecked", "g_kusYIHEDUI");
  RegisterConstant(*this, g_kusPYIHEDUIP, "\"PYIHEDUIP\" (HaveChecked)", "g_kusPYIHEDUIP");
  RegisterConstant(*this, g_kusSHOU, "\"SHOU\" AcceptBy", "g_kusSHOU");
  RegisterConstant(*this, g_kusZHONG, "\"ZHONG\" Hanzi, middle, in", "g_kusZHONG");
  RegisterConstant(*this, g_kusMACAUL, "\"MACAUL\" Latin, Macau", "g_kusMACAUL");
}

}  // namespace QV

// The keyword constants of MacauTitleKeywords and their registration.

#include "cjk/mac/keywords/MacauTitleKeywords.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauTitleKeywords {

// The three titles are each built once from two UTF-16 escapes, and the registration method hands
// each constant to the registry with a description and a name string spelled exactly like its
// variable, so renaming a constant means changing both places.
const UniString g_kusNUSHI = Keyword(u"\u5973\u58EB");
const UniString g_kusFUREN = Keyword(u"\u592B\u4EBA");
const UniString g_kusXIANSHENG = Keyword(u"\u5148\u751F");

}  // namespace MacauTitleKeywords

void KeywordRegistry::RegisterMacauTitleKeywords() {
  using namespace MacauTitleKeywords;
  RegisterConstant(*this, g_kusNUSHI, "\"NUSHI\" Hanzi, MS.", "g_kusNUSHI");
  RegisterConstant(*this, g_kusFUREN, "\"FUREN\" Hanzi, Madam or Mrs.", "g_kusFUREN");
  RegisterConstant(*this, g_kusXIANSHENG, "\"XIANSHENG\" Hanzi, Mr.", "g_kusXIANSHENG");
}

}  // namespace QV

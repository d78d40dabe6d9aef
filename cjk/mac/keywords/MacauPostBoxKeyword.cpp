// The keyword constants of MacauPostBoxKeyword and their registration.

#include "cjk/mac/keywords/MacauPostBoxKeyword.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace MacauPostBoxKeyword {

const UniString g_kusYOUZHENXINXIANG = Keyword(u"\u90F5\u653F\u4FE1\u7BB1");

}  // namespace MacauPostBoxKeyword

void KeywordRegistry::RegisterMacauPostBoxKeyword() {
  using namespace MacauPostBoxKeyword;
  RegisterConstant(*this, g_kusYOUZHENXINXIANG, "\"YOUZHENXINXIANG\" Hanzi, POSTBOX",
                   "g_kusYOUZHENXINXIANG");
}

}  // namespace QV

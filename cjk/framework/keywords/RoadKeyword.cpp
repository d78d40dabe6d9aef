// The keyword constants of RoadKeyword and their registration.

#include "cjk/framework/keywords/RoadKeyword.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace RoadKeyword {

const UniString g_kusLU = Keyword(u"路");

}  // namespace RoadKeyword

void KeywordRegistry::RegisterRoadKeyword() {
  using namespace RoadKeyword;
  RegisterConstant(*this, g_kusLU, "\"LU\" Hanzi, Road", "g_kusLU");
}

}  // namespace QV

// The keyword constants of TaiwanStreetRangeKeywords.

#include "cjk/twn/keywords/TaiwanStreetRangeKeywords.h"

#include "cjk/framework/keywords/KeywordText.h"

namespace QV::TaiwanStreetRangeKeywords {

const UniString g_kusQUAN = Keyword(u"全");
const UniString g_kusDAN = Keyword(u"單");
const UniString g_kusSHUANG = Keyword(u"雙");
const UniString g_kusLIAN = Keyword(u"連");

}  // namespace QV::TaiwanStreetRangeKeywords

// The keyword constants of HongKongDongLocality and their registration.

#include "cjk/hkg/keywords/HongKongDongLocality.h"

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongDongLocality {

const UniString g_kusDonYong = Keyword(u"東涌");

}  // namespace HongKongDongLocality

void KeywordRegistry::RegisterHongKongDongLocality() {
  using namespace HongKongDongLocality;
  RegisterConstant(*this, g_kusDonYong, "\"DonYong\" Locality1 which begins with DONG (east)", "g_kusDonYong");
}

}  // namespace QV

// The word list of HongKongWarehouseWords and its registration.

#include "cjk/hkg/keywords/HongKongWarehouseWords.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace HongKongWarehouseWords {

// The words, then the empty string that ends the list.
const UniString s_akusWarehouse[] = {
    Keyword(u"AREA"),
    Keyword(u"HALF AREA"),
    Keyword(u"走廊及落貨區"),
    Keyword(u"食品儲存倉"),
    UniString()};
static_assert(std::size(s_akusWarehouse) == s_kstWarehouseCount + 1);

}  // namespace HongKongWarehouseWords

void KeywordRegistry::RegisterHongKongWarehouseWords() {
  RegisterList(*this, HongKongWarehouseWords::s_akusWarehouse, "", "s_akusWarehouse");
}

}  // namespace QV

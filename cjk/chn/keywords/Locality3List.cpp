// The word list of Locality3List and its registration.

#include "cjk/chn/keywords/Locality3List.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace Locality3List {

// The words, then the empty string that ends the list.
const UniString s_akusLocality3List[] = {
    Keyword(u"坪地街道"),
    Keyword(u"琼山区云龙镇云龙镇"),
    UniString()};
static_assert(std::size(s_akusLocality3List) == s_kstLocality3ListCount + 1);

}  // namespace Locality3List

void KeywordRegistry::RegisterLocality3List() {
  RegisterList(*this, Locality3List::s_akusLocality3List, "", "s_akusLocality3List");
}

}  // namespace QV

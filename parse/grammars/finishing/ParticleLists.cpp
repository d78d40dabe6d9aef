/*
 * Looks a word up in a fixed table of short word lists, picked by number, comparing it with the
 * entries in turn.
 */
#include "parse/grammars/finishing/ParticleLists.h"

#include <initializer_list>

namespace QV {

bool IsParticleOfList(std::u16string_view word, std::int32_t list) {
  using Words = std::initializer_list<std::u16string_view>;
  static constexpr Words kEmpty = {};
  // The position is the list number, so the empty entries have to stay: without them A and PARA
  // would no longer be list 7.
  static constexpr Words kLists[kParticleListCount] = {
      {u"THE", u"OF", u"FROM"},
      {u"DER", u"DIE", u"DAS", u"AN", u"DEM", u"VON", u"VOM"},
      {u"DE", u"LE", u"LA"},
      {u"IL", u"DAI", u"DA"},
      {u"LA", u"A"},
      kEmpty,
      kEmpty,
      {u"A", u"PARA"},
      kEmpty,
      kEmpty,
      kEmpty,
      {u"DE", u"NAAR"},
  };
  if (list < 0 || list >= kParticleListCount || word.empty()) return false;
  for (std::u16string_view w : kLists[list]) {
    if (w == word) return true;
  }
  return false;
}

}  // namespace QV

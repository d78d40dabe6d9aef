// ElementGrammarFactory: makes the element grammar of a country and element
// id (17 SCAN_CNTR_CMD to 30 SCAN_REST_CMD) in an ObjectHolder, on the
// holder's allocator. The classes are named after the element and the
// country (StreetGrammarJPN); each country's method lives with its
// grammars.
//
//     ElementGrammarFactory factory(allocator);
//     ObjectHolder<ElementGrammar> holder(allocator);
//     factory.CreateElementGrammar(holder, 110, 23);   // StreetGrammarJPN
//
// Thread-safety: used while the engine builds its address objects.

#ifndef QV_CJK_FRAMEWORK_ELEMENTGRAMMARFACTORY_H
#define QV_CJK_FRAMEWORK_ELEMENTGRAMMARFACTORY_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/ObjectHolder.h"

namespace QV {

using ElementGrammarHolder = ObjectHolder<ElementGrammar>;

class ElementGrammarFactory {
 public:
  explicit ElementGrammarFactory(ZBRL::Allocator* allocator) : m_allocator(allocator) {}

  // The grammar of `country` (42 CHN, 93 HKG, 110 JPN, 117 KOR, 130 MAC,
  // 218 TWN) and `elementId` (17 to 30) made in `holder`: true. False, the
  // holder unchanged, for another country or id. An allocation or build
  // that throws leaves the holder empty and the exception passes on.
  bool CreateElementGrammar(ElementGrammarHolder& holder, std::int32_t country,
                            std::int32_t elementId);

  bool CreateElementGrammarCHN(ElementGrammarHolder& holder, std::int32_t elementId);
  bool CreateElementGrammarHKG(ElementGrammarHolder& holder, std::int32_t elementId);
  bool CreateElementGrammarJPN(ElementGrammarHolder& holder, std::int32_t elementId);
  bool CreateElementGrammarKOR(ElementGrammarHolder& holder, std::int32_t elementId);
  bool CreateElementGrammarMAC(ElementGrammarHolder& holder, std::int32_t elementId);
  bool CreateElementGrammarTWN(ElementGrammarHolder& holder, std::int32_t elementId);

  // The classes of one country in element-id order, 17 to 30: makes the
  // class of `elementId` in `holder`.
  template <class... Grammars>
  bool Make(ElementGrammarHolder& holder, std::int32_t elementId) {
    if (elementId < 17 || elementId > 30) return false;
    static_assert(sizeof...(Grammars) == 14, "one class per element id 17 to 30");
    std::int32_t id = 17;
    bool made = false;
    ((id++ == elementId ? (holder.Make<Grammars>(m_allocator), made = true) : false), ...);
    return made;
  }

 private:
  ZBRL::Allocator* m_allocator;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_ELEMENTGRAMMARFACTORY_H

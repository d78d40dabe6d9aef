// The list s_akusDirectionHints of JapaneseDirectionTitleHints.h and its registration.

#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

#include <iterator>

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

namespace JapaneseDirectionTitleHints {

// Supplies four direction words, closed by an empty word, and enters them in the keyword registry.
// They are not in character code order: 西 (U+897F) stands before 東 (U+6771), so a search must not
// assume a sorted list.
const UniString s_akusDirectionHints[s_kstDirectionHintsCount + 1] = {
    Keyword(u"上ル"),
    Keyword(u"下ル"),
    Keyword(u"西入ル"),
    Keyword(u"東入ル"),
    UniString()};
static_assert(std::size(s_akusDirectionHints) == s_kstDirectionHintsCount + 1);

}  // namespace JapaneseDirectionTitleHints

void KeywordRegistry::RegisterDirectionHints() {
  RegisterList(*this, JapaneseDirectionTitleHints::s_akusDirectionHints,
               "", "s_akusDirectionHints");
}

}  // namespace QV

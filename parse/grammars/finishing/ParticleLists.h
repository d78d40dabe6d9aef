// ParticleLists: the twelve lists of name particles (articles and
// prepositions that belong to a contact or street name) the country checks
// read, numbered 0 to 11; several are empty.
//
//     IsParticleOfList(u"VON", 1);   // true
//
// Constant data; any thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_PARTICLELISTS_H
#define QV_PARSE_GRAMMARS_FINISHING_PARTICLELISTS_H

#include <cstdint>
#include <string_view>

namespace QV {

constexpr std::int32_t kParticleListCount = 12;

// True when `word` equals a word of list `list` code unit by code unit
// (the words are upper case; the comparison is case-sensitive). False for
// a list number outside 0 to 11 and for the empty lists.
bool IsParticleOfList(std::u16string_view word, std::int32_t list);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_PARTICLELISTS_H

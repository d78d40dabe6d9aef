// TopLevelDomains: the list of top-level domains (upper case) by which the
// residue grammar tells a web or e-mail name: "COM", "DE", "MUSEUM".
//
//     IsTopLevelDomain(u"COM");   // true
//     IsTopLevelDomain(u"com");   // false: callers pass match texts
//
// Thread-safety: constant data.
#ifndef QV_PARSE_GRAMMARS_RESIDUE_TOPLEVELDOMAINS_H
#define QV_PARSE_GRAMMARS_RESIDUE_TOPLEVELDOMAINS_H

#include <cstddef>
#include <span>
#include <string_view>

namespace QV {

inline constexpr std::size_t kTopLevelDomainCount = 267;

// Every entry, in code-point order.
std::span<const std::u16string_view> TopLevelDomainList();
// A binary search for the text, compared by code units and length.
bool IsTopLevelDomain(std::u16string_view text);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_RESIDUE_TOPLEVELDOMAINS_H

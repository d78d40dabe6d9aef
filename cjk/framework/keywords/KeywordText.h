// Helpers of the keyword units: a constant's text from its UTF-16 literal
// (on the default allocator), and one registration with a description and
// a name given as 8-bit literals (bytes read as U+0000 to U+00FF).
//
// Thread-safety: Keyword runs at load time; Add writes only the registry.

#ifndef QV_CJK_FRAMEWORK_KEYWORDS_KEYWORDTEXT_H
#define QV_CJK_FRAMEWORK_KEYWORDS_KEYWORDTEXT_H

#include <cstdint>
#include <string>

#include "cjk/framework/KeywordRegistry.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

inline UniString Keyword(const char16_t* text) {
  const std::u16string units(text);
  return UniString::ConstructFromUnitsCounted(units.data(),
                                              static_cast<std::uint32_t>(units.size()));
}

inline void RegisterConstant(KeywordRegistry& registry, const UniString& constant,
                             const char* description, const char* name) {
  const UniString d = UniString::ConstructFromText(description, kCharsetLatin1);
  const UniString n = UniString::ConstructFromText(name, kCharsetLatin1);
  registry.AddConstant(constant, d, n);
}

inline void RegisterList(KeywordRegistry& registry, const UniString* list,
                         const char* description, const char* name) {
  const UniString d = UniString::ConstructFromText(description, kCharsetLatin1);
  const UniString n = UniString::ConstructFromText(name, kCharsetLatin1);
  registry.AddWordList(list, d, n);
}

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYWORDS_KEYWORDTEXT_H

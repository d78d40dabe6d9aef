// Builds token lists for the CJK machine tests: tokens of the given classes
// on the given input lines (MatchInfo group), or one token with a text,
// a MatchInfo and a mark.

#ifndef QV_TESTS_SUPPORT_CJK_TOKENLISTBUILDER_H
#define QV_TESTS_SUPPORT_CJK_TOKENLISTBUILDER_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "cjk/machine/ParseItemList.h"
#include "text/charset/CharsetCodes.h"

namespace QV::Testing {

// Appends one token per {class, line} pair.
inline void AddTokens(ParseItemList& list,
                      std::initializer_list<std::pair<std::int32_t, std::int32_t>> tokens) {
  for (const auto& [tokenClass, line] : tokens) {
    MatchInfo info;
    info.group = line;
    list.Append(CjkTokenHandle::Make(list.GetAllocator(), tokenClass, info));
  }
}

// Appends one token of the class with a text (UTF-8) and a MatchInfo; marked
// when `marked`. Returns the token as it stands in the list.
inline CjkToken& AddToken(ParseItemList& list, std::int32_t tokenClass, const char* utf8,
                          const MatchInfo& info = MatchInfo(), bool marked = false) {
  CjkTokenHandle handle = CjkTokenHandle::Make(list.GetAllocator(), tokenClass, info);
  handle.token->SetText(UniString::ConstructFromText(utf8, kCharsetUtf8));
  handle.token->GetMatchInfo() = info;
  handle.token->SetMarked(marked);
  CjkToken* token = handle.token;
  list.Append(handle);
  return *token;
}

// A MatchInfo of the given begin, length, matched length, weight and pieces.
inline MatchInfo Span(std::int32_t begin, std::int32_t length, std::int32_t matched = -1,
                      std::int32_t weight = 0, std::int32_t pieces = 1) {
  MatchInfo info;
  info.tokenStart = begin;
  info.start = begin;
  info.length = length;
  info.matchedLength = matched < 0 ? length : matched;
  info.MatchingWeight = weight;
  info.itemCount = pieces;
  return info;
}

// The UTF-8 form of a text, for comparisons in tests.
inline std::string Utf8Text(const UniString& text) {
  std::string out;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_CJK_TOKENLISTBUILDER_H

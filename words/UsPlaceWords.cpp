#include "words/UsPlaceWords.h"

#include "text/CharClass.h"

namespace QV {
namespace {

// The short forms the US search reads as the whole word.
constexpr const char* kUsShortPlaceWords[][2] = {
    {"ST", "SAINT"}, {"STE", "SAINTE"}, {"FT", "FORT"}, {"MT", "MOUNT"}, {"PT", "POINT"}};

}  // namespace

bool SpellOutUsPlaceWord(const UniString& text, UniString& whole) {
  UniString upper(text.GetAllocator(), text);
  upper.TrimIfSpaced();
  if ((upper.GetClassFlags() & CC_LOWER) != 0) {
    if ((upper.GetClassFlags() & CC_NON_LATIN1) != 0) {
      upper.ToUpperRange(0, -1);
    } else {
      upper.ToUpper();
    }
  }
  const std::int32_t blank = upper.FindChar(u' ', 0);
  if (blank <= 0) return false;
  UniString first = UniString::ConstructLeft(upper, blank);
  if (first.EndsWithAscii(".")) first.Truncate(static_cast<std::int32_t>(first.GetUnitLength()) - 1);
  for (const auto& pair : kUsShortPlaceWords) {
    if (!first.EqualsAscii(pair[0])) continue;
    whole.AssignUnits(nullptr, 0);
    whole.AppendAscii(pair[1]);
    whole.Append(UniString::ConstructSubstring(upper, blank, -1));
    return true;
  }
  return false;
}

}  // namespace QV

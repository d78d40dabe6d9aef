#include "words/PlaceWordForms.h"

#include <cstddef>

#include "text/CharClass.h"

namespace QV {
namespace {

using ShortForm = const char* const[2];

// The short forms the US search reads as the whole word.
constexpr ShortForm kUsShortPlaceWords[] = {
    {"ST", "SAINT"}, {"STE", "SAINTE"}, {"FT", "FORT"}, {"MT", "MOUNT"}, {"PT", "POINT"}};

// The saints' short forms of French names: Quebec's places, France's
// communes.
constexpr ShortForm kSaints[] = {{"STE", "SAINTE"}, {"ST", "SAINT"}};

// `text` upper-cased, its first word (ended by a blank, or by a hyphen where
// `hyphenEnds`) without its period spelt out by `forms`, joined to the rest
// by `joiner`, into `whole`.
template <std::size_t N>
bool SpellOutFirstWord(const UniString& text, const ShortForm (&forms)[N], bool hyphenEnds,
                       const char* joiner, UniString& whole) {
  UniString upper(text.GetAllocator(), text);
  upper.TrimIfSpaced();
  if ((upper.GetClassFlags() & CC_LOWER) != 0) {
    if ((upper.GetClassFlags() & CC_NON_LATIN1) != 0) {
      upper.ToUpperRange(0, -1);
    } else {
      upper.ToUpper();
    }
  }
  std::int32_t gap = upper.FindChar(u' ', 0);
  if (hyphenEnds) {
    const std::int32_t hyphen = upper.FindChar(u'-', 0);
    if (hyphen >= 0 && (gap < 0 || hyphen < gap)) gap = hyphen;
  }
  if (gap <= 0 || gap + 1 >= static_cast<std::int32_t>(upper.GetUnitLength())) return false;
  UniString first = UniString::ConstructLeft(upper, gap);
  if (first.EndsWithAscii(".")) first.Truncate(static_cast<std::int32_t>(first.GetUnitLength()) - 1);
  for (const auto& form : forms) {
    if (!first.EqualsAscii(form[0])) continue;
    whole.AssignUnits(nullptr, 0);
    whole.AppendAscii(form[1]);
    whole.AppendAscii(joiner);
    whole.Append(UniString::ConstructSubstring(upper, gap + 1, -1));
    return true;
  }
  return false;
}

}  // namespace

bool SpellOutUsPlaceWord(const UniString& text, UniString& whole) {
  return SpellOutFirstWord(text, kUsShortPlaceWords, false, " ", whole);
}

bool SpellOutCanadianSaint(const UniString& text, UniString& whole) {
  return SpellOutFirstWord(text, kSaints, true, "-", whole);
}

bool SpellOutFrenchSaint(const UniString& text, UniString& whole) {
  return SpellOutFirstWord(text, kSaints, true, " ", whole);
}

}  // namespace QV

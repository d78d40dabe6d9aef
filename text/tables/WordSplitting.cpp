// Word-splitting helpers (see WordSplitting.h).

#include "text/tables/WordSplitting.h"

#include "text/constants/GlobalConstants.h"

namespace QV {

namespace {

// Cuts a text at its blanks and splits block addresses at a chome word. The chome list is walked
// by pointer up to its first empty string, so it must end with one. Both splitters first set their
// outputs, then test the whole text against the list, and only then look for a word inside it.
const UniString* ChomeWords() { return GlobalConstants::Strings().ausCHOME_WORDS(); }

bool EqualsChomeWord(const UniString& text) {
  for (const UniString* w = ChomeWords(); !w->IsEmpty(); ++w) {
    if (text.HasSameUnits(*w)) return true;
  }
  return false;
}

// The first chome word in list order that occurs in the text, with the
// character index of its first occurrence; nullptr when none does.
const UniString* FindChomeWord(const UniString& text, std::int32_t& at) {
  // List order decides, not position in the text: an earlier entry wins even if a later one occurs
  // further left.
  for (const UniString* w = ChomeWords(); !w->IsEmpty(); ++w) {
    at = text.Find(*w, 0);
    if (at >= 0) return w;
  }
  return nullptr;
}

}  // namespace

void KeepAfterFirstSpace(UniString& text) {
  const std::int32_t at = text.FindChar(u' ', 0);
  if (at < 0) return;
  text.KeepRight(static_cast<std::int32_t>(text.GetCharLength()) - at - 1);
}

void CutAtLastSpace(UniString& text) {
  std::int32_t last = -1;
  // Starting at index 1 ignores a leading space. For "RUE DE LA PAIX" `last` becomes 3, 6, then 9,
  // which leaves "RUE DE LA".
  for (std::int32_t at = text.FindChar(u' ', 1); at >= 0; at = text.FindChar(u' ', at + 1)) {
    last = at;
  }
  if (last < 0) {
    text.KeepRight(0);
    return;
  }
  text.Truncate(last);
}

UniString TextAfterFirstSpace(const UniString& text) {
  UniString out(text.GetAllocator());
  CopyAfterFirstSpace(text, out);
  return out;
}

void CopyAfterFirstSpace(const UniString& text, UniString& out) {
  const std::int32_t at = text.FindChar(u' ', 0);
  if (at < 0) {
    out.AssignOrClear(text);
    return;
  }
  out.AssignSubstring(text, at + 1, -1);
}

UniString TextBeforeFirstSpace(const UniString& text) {
  const std::int32_t at = text.FindChar(u' ', 0);
  if (at < 0) return UniString(text.GetAllocator(), text);
  return UniString::ConstructSubstring(text, 0, at);
}

int SplitAtChomeWord(const UniString& text, UniString& rest, UniString& number) {
  number.KeepRight(0);
  if (text.IsEmpty()) {
    rest.KeepRight(0);
    return 0;
  }
  rest.AssignOrClear(text);
  if (EqualsChomeWord(text)) return 1;
  std::int32_t at = -1;
  if (const UniString* w = FindChomeWord(text, at)) {
    number.AssignSubstring(text, 0, at);
    number.TrimFull();
    rest.AssignSubstring(text, at + static_cast<std::int32_t>(w->GetCharLength()), -1);
  } else {
    const std::int32_t hyphen = text.FindChar(u'-', 0);
    // "1-2-3" splits into "1" and "2-3"; "1-2" returns 0 with `rest` still the full copy.
    if (hyphen < 0 || text.FindChar(u'-', hyphen + 1) < 0) return 0;
    number.AssignSubstring(text, 0, hyphen);
    rest.AssignSubstring(text, hyphen + 1, -1);
  }
  // An empty `number` passes too. "123-4-5" gives three characters, so both outputs are emptied.
  if (number.GetCharLength() <= 2) return 1;
  number.KeepRight(0);
  rest.KeepRight(0);
  return 0;
}

int SplitChomeNumber(const UniString& text, UniString& before, UniString& number) {
  number.KeepRight(0);
  if (text.IsEmpty()) {
    before.KeepRight(0);
    return 0;
  }
  before.AssignOrClear(text);
  if (EqualsChomeWord(text)) return 1;
  std::int32_t at = -1;
  if (FindChomeWord(text, at) == nullptr) return 0;
  std::int32_t start = 0;
  // With the chome word at 8 in "GINZA 12...", the scan stops at the space at 5: `number` is "12"
  // and `before` keeps "GINZA " with its space.
  for (std::int32_t i = at - 1; i >= 0; --i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp == 0x20 || cp == 0x3000) {
      start = i + 1;
      break;
    }
  }
  number.AssignSubstring(text, start, at - start);
  number.TrimFull();
  before.AssignSubstring(text, 0, start);
  return 1;
}

}  // namespace QV

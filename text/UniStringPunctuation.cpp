// The punctuation clean-up of element texts before they are joined into
// address lines, and the removal of punctuation.
//
// Every pattern is a short literal that fits a string's inline buffer, so
// building one allocates nothing; ReplaceAllFast and CollapseRuns skip a
// step at once when the text's class flags cannot hold the pattern's first
// character.

#include <cstdint>

#include "text/NumeralHelpers.h"
#include "text/UniString.h"

namespace QV {
namespace {

UniString Lit(const char16_t* units) {
  std::uint32_t n = 0;
  while (units[n] != 0) ++n;
  return UniString::ConstructFromUnitsCounted(units, n);
}

void Replace(UniString& text, const char16_t* pattern, const char16_t* replacement) {
  text.ReplaceAllFast(Lit(pattern), Lit(replacement));
}

// Replaces the pattern for as long as it is still found (the replacement
// never holds the pattern).
void Collapse(UniString& text, const char16_t* pattern, const char16_t* replacement) {
  const UniString p = Lit(pattern);
  const UniString r = Lit(replacement);
  while (text.Find(p, 0) >= 0) {
    if (!text.ReplaceAllFast(p, r)) break;
  }
}

void CollapseEach(UniString& text, const char16_t* units) {
  for (const char16_t* u = units; *u != 0; ++u) text.CollapseRuns(*u);
}

void ReplaceEachWith(UniString& text, const char16_t* units, const char16_t* replacement) {
  for (const char16_t* u = units; *u != 0; ++u) {
    const char16_t pattern[2] = {*u, 0};
    Replace(text, pattern, replacement);
  }
}

void RemoveLastIf(UniString& text, std::uint32_t cp) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  if (n > 0 && text.CodePointAt(n - 1) == cp) text.Truncate(n - 1);
}

// A solidus is spaced when the character after the first one is no digit.
bool SpacesSolidus(const UniString& text) {
  const std::int32_t at = text.FindChar(u'/', 0);
  if (at < 0 || at + 1 >= static_cast<std::int32_t>(text.GetCharLength())) return false;
  return !IsNumeralDigit(text.CodePointAt(at + 1));
}

}  // namespace

UniString& UniString::NormalizePunctuation(bool keepHashAndSemicolon, bool padBrackets) {
  if (IsEmpty()) return *this;
  UniString& t = *this;
  Collapse(t, u"\u3000", u" ");
  CollapseEach(t, u"\r\n");
  Collapse(t, u"\r\n\r\n", u"\r\n");
  t.CollapseRuns(u' ');
  CollapseEach(t, u"=+-/\\()[]{},.:'\"`\u00B4");
  if (!keepHashAndSemicolon) CollapseEach(t, u"#;");
  CollapseEach(t, u"\u00B0~\t<>");
  Replace(t, u"\r", u" \r ");
  Replace(t, u"\n", u" \n ");
  t.CollapseRuns(u' ');
  Replace(t, u"\r \n", u"\r\n");
  Replace(t, u" \r\n ", u"\r\n");
  RemoveLastIf(t, u'\n');
  RemoveLastIf(t, u'\r');
  Replace(t, u"=", u" = ");
  Replace(t, u"+", u" + ");
  Replace(t, u"- ", u"-");
  Replace(t, u" -", u"-");
  ReplaceEachWith(t, u"\u00AD\u2010\u2012\u2013\u2014\u2015\u2212\u2011\u2043\uFF0D", u"-");
  Replace(t, u" \\", u"\\");
  Replace(t, u"\\", u"\\ ");
  if (!padBrackets) {
    ReplaceEachWith(t, u"()[]{}'\"`\u00B4", u" ");
  } else {
    Replace(t, u"( ", u"(");
    Replace(t, u" )", u")");
    Replace(t, u"[ ", u"[");
    Replace(t, u" ]", u"]");
    Replace(t, u"{ ", u"{");
    Replace(t, u" }", u"}");
    Replace(t, u"(", u" (");
    Replace(t, u")", u") ");
    Replace(t, u"[", u" [");
    Replace(t, u"]", u"] ");
    Replace(t, u"{", u" {");
    Replace(t, u"}", u"} ");
    Replace(t, u"` ", u"`");
    Replace(t, u" \u00B4", u"\u00B4");
  }
  for (const char16_t* mark : {u",", u".", u":"}) {
    const char16_t spaced[3] = {u' ', mark[0], 0};
    const char16_t after[3] = {mark[0], u' ', 0};
    Replace(t, spaced, after);
    Replace(t, mark, after);
  }
  if (!keepHashAndSemicolon) {
    Replace(t, u" ;", u"; ");
    Replace(t, u";", u"; ");
    Replace(t, u"# ", u"#");
    Replace(t, u"#", u" #");
  }
  Replace(t, u" \u00B0", u"\u00B0");
  Replace(t, u"\u00B0", u"\u00B0 ");
  Replace(t, u"~", u" ~");
  Replace(t, u"\t", u" \t");
  Replace(t, u"<", u" < ");
  Replace(t, u">", u" > ");
  if (SpacesSolidus(t)) Replace(t, u"/", u" / ");
  t.CollapseRuns(u' ');
  t.TrimIfSpaced();
  return t;
}

UniString& UniString::RemovePunctuation(bool keepHashAndSemicolon) {
  auto removeEach = [this](const char16_t* units) {
    for (const char16_t* u = units; *u != 0; ++u) {
      if (IsEmpty()) return false;
      RemoveCodePoint(*u);
    }
    return !IsEmpty();
  };
  if (!removeEach(u",")) return *this;
  if (!keepHashAndSemicolon && !removeEach(u";#")) return *this;
  removeEach(u".:\u00B0+~\t<>=/\\()[]{}'\"");
  return *this;
}

}  // namespace QV

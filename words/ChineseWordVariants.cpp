// Chinese word variants over the Chinese renderings table.

#include "words/ChineseWordVariants.h"

#include <string>
#include <string_view>

#include "text/StringList.h"
#include "words/VariantPatternTables.h"

namespace QV {

namespace {

// Bounds the walk in FindEndingRow, so it must not exceed the number of rows in
// s_akusChnWordRenderings.
constexpr int kRenderingRows = 92;

// The view borrows the string's buffer. Callers therefore build their result in a separate string
// and assign it last, even when they write back to the text they are reading.
std::u16string_view View(const UniString& s) {
  return std::u16string_view(s.GetUnits() == nullptr ? u"" : s.GetUnits(), s.GetUnitLength());
}

UniString Make(std::u16string_view units) {
  return UniString::ConstructFromUnitsCounted(units.data(),
                                              static_cast<std::uint32_t>(units.size()));
}

bool EndsWith(std::u16string_view s, std::u16string_view end) {
  // The size test comes first because the unsigned subtraction would wrap for a shorter text.
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::u16string_view Trim(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

// The reading without its syllable marks.
std::u16string Joined(std::u16string_view reading) {
  // Turns XIN~CUN into XINCUN, the form in which a latin text can be compared with the table.
  std::u16string out;
  for (char16_t c : reading) {
    if (c != u'~') out += c;
  }
  return out;
}

// The first row whose Chinese word ends `word`, or -1.
int FindEndingRow(std::u16string_view word) {
  for (int row = 0; row < kRenderingRows; ++row) {
    if (EndsWith(word, s_akusChnWordRenderings[row][0])) return row;
  }
  return -1;
}

bool HasCharAboveLatin1(std::u16string_view s) {
  for (char16_t c : s) {
    // This is only a quick gate: any character beyond Latin-1 passes, Chinese or not, and the
    // table lookup decides the rest.
    if (c > 0xFF) return true;
  }
  return false;
}

}  // namespace

void CrossJoinAlternatives(UniString& list, const UniString& other) {
  const UniString bar = Make(u"|");
  StringList first(nullptr);
  StringList second(nullptr);
  first.SplitTrimmed(list, bar);
  second.SplitTrimmed(other, bar);
  std::u16string out;
  bool started = false;
  for (const StringList::Node* x = first.GetHead(); x != nullptr; x = x->next) {
    for (const StringList::Node* y = second.GetHead(); y != nullptr; y = y->next) {
      if (started) out += u'|';
      started = true;
      out += View(y->text);
      out += u' ';
      out += View(x->text);
    }
  }
  list.Assign(Make(out));
}

bool BuildChineseWordPattern(UniString& pattern, const UniString& word, const UniString& latin) {
  const std::u16string_view w = View(word);
  const std::u16string_view l = View(latin);
  if (!HasCharAboveLatin1(w)) return false;
  const int a = FindEndingRow(w);
  if (a < 0) return false;
  const std::u16string_view* rowA = s_akusChnWordRenderings[a];
  const std::u16string a1 = Joined(rowA[1]);
  // The latin text is nothing but the reading, so no part stands before it and no brackets are
  // needed. The reading goes out with its syllable marks.
  if (l == a1) {
    std::u16string out(rowA[1]);
    out += u'|';
    out += rowA[2];
    pattern.Assign(Make(out));
    return true;
  }
  if (!EndsWith(l, a1)) return false;

  int b = -1;
  std::u16string b1;
  if (w.size() > rowA[0].size()) {
    const std::u16string_view left = Trim(w.substr(0, w.size() - rowA[0].size()));
    const std::u16string_view latinLeft = Trim(l.substr(0, l.size() - a1.size()));
    // Looks for a second place word directly before the first. For 海淀新村路 the left part is 海淀新村,
    // with HAIDIANXINCUN as its latin. If the Chinese matches a row but the latin does not end
    // with its reading, the row is dropped and the one-word form below is used.
    b = FindEndingRow(left);
    if (b >= 0) {
      b1 = Joined(s_akusChnWordRenderings[b][1]);
      if (!EndsWith(latinLeft, b1)) b = -1;
    }
  }
  if (b >= 0) {
    const std::u16string_view* rowB = s_akusChnWordRenderings[b];
    // HAIDIANXINCUNLU has 15 letters; LU and XINCUN take 8, which leaves the 7 of HAIDIAN as the
    // rest.
    const std::size_t cut = a1.size() + b1.size();
    const std::u16string_view rest = Trim(l.substr(0, l.size() > cut ? l.size() - cut : 0));
    UniString english = Make(rowA[2]);
    // Joining with an empty list would empty the result, so a row without English meanings is
    // passed over. Each join puts its words in front: ROAD, NEW VILLAGE ROAD, HAIDIAN NEW VILLAGE
    // ROAD.
    if (!rowB[2].empty()) CrossJoinAlternatives(english, Make(rowB[2]));
    // Without a rest there is nothing to join: the English part stays as
    // it is, and no blank is left behind the readings.
    if (!rest.empty()) CrossJoinAlternatives(english, Make(rest));
    std::u16string out(View(english));
    out += u'|';
    out += rowA[1];
    out += u' ';
    out += rowB[1];
    if (!rest.empty()) {
      out += u' ';
      out += rest;
    }
    pattern.Assign(Make(out));
    return true;
  }
  // One place word: everything before its reading is kept as it is, and only the ending gets
  // alternatives. HAIDIANLU loses its last 2 letters and becomes HAIDIAN(LU|ROAD).
  std::u16string out(l.substr(0, l.size() - a1.size()));
  out += u'(';
  out += a1;
  out += u'|';
  out += rowA[2];
  out += u')';
  pattern.Assign(Make(out));
  return true;
}

bool BuildChineseTownPattern(UniString& text) {
  const std::u16string_view t = View(text);
  // At least two characters are required so that the shortened alternative is never empty.
  if (t.size() < 2 || (t.back() != u'镇' && t.back() != u'乡')) return false;
  std::u16string out(t);
  out += u'|';
  out += t.substr(0, t.size() - 1);
  text.Assign(Make(out));
  return true;
}

bool ApplyChineseCharacterVariants(UniString& text) {
  bool replaced = false;
  for (const auto& pair : s_akusChnCharacterVariants) {
    // Each pair works on the result of the pairs before it, so the order of the table counts. The
    // loop goes on after a hit because one text may hold several of the characters.
    if (text.ReplaceAllFast(Make(pair[0]), Make(pair[1]))) replaced = true;
  }
  return replaced;
}

}  // namespace QV

// The street keys "id_NAME" of the US reference data turned into child work
// items, and the name variants tried around them.
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/StandardForms.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Looks up a street name under a reference id as the key "id_NAME" and adds a child work item for
// each street key not met before. The variant routine rewrites the name in many ways and sends
// each spelling through the standard forms, which are remembered by name, to AddStreetKeyItem. The
// exact pass tries the first standard form, the wider pass only the forms after it. The set of
// used keys is shared by all attempts, so overlapping variants cost a lookup but add no second
// item. A true result means that a key exists, not that an item was added.
constexpr std::uint64_t kChildPushLimit = 31499;
// The limit covers the id and "_" too: a five-digit id leaves 22 characters for the name.
constexpr std::uint32_t kMaxKey = 28;
constexpr std::size_t kStandardFormsKept = 512;
constexpr int kFlagDeliveryLineScan = 9;
constexpr int kFlagPuertoRico = 11;
constexpr int kFlagStandardiseName = 40;
constexpr int kFlagNameAndSuffix = 55;

ByteString Text(ZBRL::Allocator* a, const char* t) { return ByteString(a, t); }
// Writes `value` in decimal (no terminator); returns the number of digits.
std::uint32_t WriteDecimal(char* out, std::uint32_t value) {
  // Ten digits hold the largest 32-bit value, 4294967295. The digits come out lowest first and are
  // reversed below; the do loop makes 0 come out as "0".
  char digits[10];
  std::uint32_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::uint32_t i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  return n;
}
ByteString Concat(const ByteString& a, const char* b) {
  ByteString out(a);
  out.AppendCString(b);
  return out;
}
ByteString Concat(const char* a, const ByteString& b) {
  ByteString out(b.GetAllocator(), a);
  out.Append(b);
  return out;
}
ByteString DropFirst(const ByteString& t) {
  ByteString out(t);
  out.DropFirstWord();
  return out;
}
ByteString DropLast(const ByteString& t) {
  ByteString out(t);
  out.DropLastWord();
  return out;
}
ByteString Replaced(const ByteString& t, const char* from, const char* to) {
  ByteString out(t);
  out.Replace(ByteString(nullptr, from), ByteString(nullptr, to));
  return out;
}
// Starts with a direction word: "N ", "S ", "E ", "W ", "NE " ... or
// "NORTH", "SOUTH", "EAST", "WEST".
bool StartsWithDirection(const ByteString& t) {
  const char c0 = static_cast<char>(t.GetCharAt(0));
  const char c1 = static_cast<char>(t.GetCharAt(1));
  const char c2 = static_cast<char>(t.GetCharAt(2));
  const bool cardinal = c0 == 'N' || c0 == 'S' || c0 == 'E' || c0 == 'W';
  if (cardinal && c1 == ' ') return true;
  if ((c0 == 'N' || c0 == 'S') && (c1 == 'E' || c1 == 'W') && c2 == ' ') return true;
  // The spelled-out words need no blank after them, so "NORTHERN BLVD" counts as well; the short
  // forms need one, so "NEWTON" does not.
  for (const char* word : {"NORTH", "SOUTH", "EAST", "WEST"}) {
    if (StartsWith(t, word)) return true;
  }
  return false;
}
// Runs of one character written once, except digits, "$" and the section
// sign, which keep their repeats.
ByteString Squeezed(const ByteString& t) {
  ByteString out(t.GetAllocator());
  for (std::uint32_t i = 0; i < t.GetLength(); ++i) {
    const std::uint8_t c = static_cast<std::uint8_t>(t.GetBuffer()[i]);
    const bool kept = (c >= '0' && c <= '9') || c == '$' || c == 0xA7;
    // Each character is compared with its neighbour in the source, so a run of any length shrinks
    // to one: "MISSISSIPPI 1100" becomes "MISISIPI 1100".
    if (i > 0 && !kept && c == static_cast<std::uint8_t>(t.GetBuffer()[i - 1])) continue;
    out.AppendChar(c);
  }
  return out;
}

}  // namespace

bool CassMatcher::AddStreetKeyItem(const ByteString& name, std::uint32_t id, std::uint64_t parent) {
  return AddStreetKeyItem(name.GetBuffer(), name.GetLength(), id, parent);
}

bool CassMatcher::AddStreetKeyItem(const char* name, std::uint32_t length, std::uint32_t id,
                                   std::uint64_t parent) {
  if (name == nullptr || length == 0 || id == 0) return false;
  // The key: the id, "_" and the name without its blanks, cut to kMaxKey
  // characters.
  char key[kMaxKey];
  // The id takes at most 10 characters and "_" one more, so both fit in the 28 without a check. Id
  // 1234 with "N MAIN ST" gives "1234_NMAINST".
  std::uint32_t n = WriteDecimal(key, id);
  key[n++] = '_';
  bool named = false;
  for (std::uint32_t i = 0; i < length && n < kMaxKey; ++i) {
    if (name[i] == ' ') continue;
    key[n++] = name[i];
    named = true;
  }
  // A name of blanks alone would leave the bare "1234_", which names no street, so it is not
  // looked up.
  if (!named) {
    m_ulStreetKey = 0;
    return false;
  }
  m_ulStreetKey = m_usTables.FindBytes(UsTableRoles::kStreetKeyIndex, key, n);
  if (m_ulStreetKey == 0) return false;
  // A key that was used before still counts as found, but gets no second work item.
  if (!m_usedStreetKeys.Insert(m_ulStreetKey)) return true;
  m_bStreetKeyFound = 1;
  CassWorkItem* child;
  // Up to 31500 items the list grows; from then on the last item is overwritten by each new child,
  // which bounds the list for names with very many matches.
  if (m_workItems.Count() <= kChildPushLimit || m_workItems.Count() == 0) {
    child = m_workItems.Push();
  } else {
    child = m_workItems[m_workItems.Count() - 1];
  }
  // A parent index out of range falls back to item 0, which exists because a child was pushed or
  // reused just above.
  const CassWorkItem& source = *m_workItems[parent < m_workItems.Count() ? parent : 0];
  CassWorkItem::TakeKeysAndAppendId(source, *child, id);
  child->KindFlags |= kWorkItemStreetKey;
  child->StreetKeyIndex = m_ulStreetKey;
  m_usTables.ReadStreetKeyRecord(child->StreetKey, m_ulStreetKey);
  UsWordList& block = child->StreetKeyIds;
  // The id list may lie outside the item's own array. It has to be copied into Words before the
  // append below, because First is then pointed at Words and ids left elsewhere would be lost.
  // Three ids held outside become four in Words. Clearing Words does not disturb `old`, which
  // points elsewhere.
  if (block.Count() != 0 && block.First != block.Words.Items() && block.First != block.InlineRoom) {
    const StoredId* old = block.First;
    const std::uint64_t count = block.Count();
    block.Words.Clear();
    for (std::uint64_t i = 0; i < count; ++i) block.Words.Append(&old[i]);
  } else if (block.Count() == 1 && block.First == block.InlineRoom) {
    block.Words.Clear();
    block.Words.Append(&block.InlineRoom[0]);
  }
  const StoredId stored = StoredIdOf(id);
  block.Words.Append(&stored);
  // Count and pointer are set again after the append, since growing the array may move its items.
  block.WordCount = block.Words.Count();
  block.First = block.Words.Items();
  return true;
}

const std::string& CassMatcher::StandardStreetForms(const ByteString& name, bool nameKeys) {
  // Forms with and without name keys differ for the same name, so each kind has its own store. The
  // returned reference holds only until a later call clears the store; do not keep it across
  // another call.
  FormsByName& store = m_standardForms[nameKeys ? 1 : 0];
  const std::string_view asked(name.GetBuffer(), name.GetLength());
  auto known = store.find(asked);
  if (known == store.end()) {
    const ByteString forms =
        StandardizeStreetName(name, 127, m_pAllocator, &m_pEmbeddedTables, nameKeys);
    std::string text =
        forms.GetLength() != 0 ? std::string(forms.GetBuffer(), forms.GetLength()) : std::string();
    // A request asks a few dozen names; the bound only keeps a pathological
    // input from growing the store without end.
    if (store.size() >= kStandardFormsKept) store.clear();
    // An empty result is stored as well, so a name without forms is not worked out again.
    known = store.emplace(asked, std::move(text)).first;
  }
  return known->second;
}

bool CassMatcher::TryAlternativeStandardNames(ByteString& name, std::uint32_t id,
                                              std::uint64_t parent) {
  // The name is checked again after the apostrophes go, because one made of apostrophes alone ends
  // up empty. The removal changes the caller's text.
  if (Empty(name)) return false;
  name.RemoveChar('\'');
  if (Empty(name)) return false;
  // Every form after the first, empty ones included (they find nothing).
  const std::string& forms = StandardStreetForms(name, true);
  const std::size_t n = forms.size();
  std::size_t start = forms.find('|');
  if (start == std::string::npos) return false;
  bool r = false;
  for (++start;;) {
    std::size_t end = start < n ? forms.find('|', start) : std::string::npos;
    if (end == std::string::npos) end = n;
    // The lookup stands before `|| r` so that it runs for every form; the other way round, the
    // first hit would stop the rest from being added.
    r = AddStreetKeyItem(forms.data() + start, static_cast<std::uint32_t>(end - start), id,
                         parent) ||
        r;
    if (end == n) break;
    start = end + 1;
  }
  return r;
}

bool CassMatcher::TryStandardNames(ByteString& name, std::uint32_t id, std::uint64_t parent) {
  if (Empty(name)) return false;
  name.RemoveChar('\'');
  if (Empty(name)) return false;
  const std::string& forms = StandardStreetForms(name, false);
  if (forms.empty()) return false;
  // Only the text before the first "|" is looked up, so "NORTH MAIN STREET" is tried as "N MAIN
  // ST" and not as written.
  const std::size_t end = forms.find('|');
  const std::size_t first = end == std::string::npos ? forms.size() : end;
  return AddStreetKeyItem(forms.data(), static_cast<std::uint32_t>(first), id, parent);
}

bool CassMatcher::TryPoBoxKey(std::uint32_t id, std::uint64_t parent) {
  if (!AddStreetKeyItem(Text(m_pAllocator, "POBOX"), id, parent)) return false;
  CassWorkItem& child = *m_workItems[m_workItems.Count() - 1];
  // The subtraction takes off the street-key bit that AddStreetKeyItem sets on a new child. It
  // works only while that bit is set; with the bit clear it would borrow from other flags.
  child.KindFlags = (child.KindFlags - kWorkItemStreetKey) | kWorkItemPoBoxKey;
  return true;
}

bool CassMatcher::TryGeneralDeliveryKey(std::uint32_t id, std::uint64_t parent) {
  if (!AddStreetKeyItem(Text(m_pAllocator, "GENERALDELIVERY"), id, parent)) return false;
  CassWorkItem& child = *m_workItems[m_workItems.Count() - 1];
  child.KindFlags = (child.KindFlags - kWorkItemStreetKey) | kWorkItemGeneralDeliveryKey;
  return true;
}

bool CassMatcher::TryRouteKey(CassProcessor& p, std::uint32_t id, std::uint64_t parent) {
  // The name of the standard parse is looked up as it stands, without going through the standard
  // forms.
  return AddStreetKeyItem(p.Standard.Parts.StreetName.Materialise(), id, parent);
}

bool CassMatcher::TryStreetNameVariants(CassProcessor& p, const ByteString& t, std::uint32_t id,
                                        std::uint64_t parent, std::uint8_t mode) {
  ByteString upper(t);
  upper.ToUpper();
  bool r = false;
  // Works on a copy, because the lookup strips apostrophes from the text it is given. `r` gathers
  // the hits of all attempts, while the return value tells of this one alone.
  auto attempt = [&](const ByteString& x) {
    ByteString text(x);
    text.ToUpper();
    const bool found = TryAlternativeStandardNames(text, id, parent);
    r = found || r;
    return found;
  };
  // The exact pass: the standard form alone, and nothing further once it is found.
  if (mode == 1) {
    ByteString standard(upper);
    if (TryStandardNames(standard, id, parent)) return true;
    // Two single letters in front may be one directional written apart: "N E MAIN ST" is tried as
    // "NE MAIN ST", then without its first letter as "E MAIN ST".
    if (t.GetLength() >= 6 && t.GetCharAt(1) == ' ' && t.GetCharAt(3) == ' ') {
      ByteString joined(t);
      joined.KeepSubstring(0, 1);
      ByteString rest(t);
      rest.KeepSubstring(2, -1);
      joined.Append(rest);
      bool last = attempt(joined);
      if (rest.GetLength() > 4) last = attempt(rest);
      return last;
    }
    return false;
  }
  const std::uint8_t* f = p.RunFlags;
  UsAddressParts& a = p.Parsed.Parts;
  UsAddressParts& b = p.Standard.Parts;
  const bool firstMode = p.CertifiedMode != 0;
  const bool fourthMode = p.WideOptimization != 0;
  attempt(upper);  // 1
  if (f[kFlagNameAndSuffix] != 0) {  // 2
    ByteString x(b.StreetName.Get());
    x.AppendChar(' ');
    x.Append(b.StreetSuffix.Get());
    attempt(x);
  }
  if (Contains(t, "-")) {  // 3
    ByteString x(upper);
    x.RemoveChar('-');
    attempt(x);
  }
  // With flag 40 clear this is the parsed street without its suffix: N, MAIN, ST and E give "N
  // MAIN E". The trim removes the blank left over when there is no post-directional.
  if (!Empty(a.StreetSuffix.Get()) || f[kFlagStandardiseName] != 0) {  // 4
    ByteString x(m_pAllocator);
    if (!Empty(a.PreDirectional.Get())) {
      x.Append(a.PreDirectional.Get());
      x.AppendChar(' ');
    }
    if (!Empty(a.StreetName.Get()) && f[kFlagStandardiseName] == 0) {
      x.Append(a.StreetName.Get());
      x.AppendChar(' ');
    }
    x.Append(a.PostDirectional.Get());
    x.Trim();
    attempt(x);
  }
  if (StartsWith(t, "AVE ")) attempt(Concat("AVENIDA ", DropFirst(t)));  // 5
  for (const char* misspelt : {"FURST ", "FIRSTS "}) {  // 6
    if (!StartsWith(upper, misspelt)) continue;
    ByteString x(upper);
    x.KeepSubstring(static_cast<std::int32_t>(std::strlen(misspelt)), -1);
    // This changes the request's standard parse, not just the text tried here, so whatever reads
    // it afterwards sees "1ST". Step 2 has already used the old name.
    b.StreetName.SetCString("1ST");
    b.JoinStreet();
    attempt(Concat("FIRST ", x));
  }
  // "ONE MAIN" is tried as "MAIN" and "MAIN ST", in case the word is a house number.
  if (StartsWith(upper, "ONE ")) {  // 7
    attempt(DropFirst(upper));
    attempt(DropFirst(Concat(upper, " ST")));
  }
  if (Contains(t, "0")) attempt(Replaced(t, "0", "O"));  // 8
  // Names with CALLE are spared, as squeezing would make it "CALE".
  if (!Contains(t, "CALLE")) attempt(Squeezed(upper));  // 9
  // Children added by AddStreetKeyItem carry a nonzero street key, so a last item without one
  // means that the attempts so far have appended nothing.
  const auto lastItemKeyless = [this] {
    return m_workItems.Count() == 0 || m_workItems[m_workItems.Count() - 1]->StreetKeyIndex == 0;
  };
  if (f[kFlagDeliveryLineScan] != 0 && lastItemKeyless()) {  // 10
    const std::uint32_t n = t.GetLength();
    const char last = static_cast<char>(t.GetCharAt(n - 1));
    const char before = static_cast<char>(t.GetCharAt(n - 2));
    // A direction letter stuck to a number is dropped: "42N" is tried as "42".
    if (n > 2 && before >= '0' && before <= '9' &&
        (last == 'N' || last == 'S' || last == 'E' || last == 'W')) {
      ByteString x(t);
      x.Truncate(static_cast<std::int32_t>(n - 1));
      attempt(x);
    }
    if (lastItemKeyless()) {
      const std::uint64_t before2 = m_workItems.Count();
      // The first pass takes the whole name, the second the name without its last word, and only
      // if the first added no item. "OLD HWY 9" is tried as "OLD ROAD 9", then as "OLD ROAD".
      for (int pass = 0; pass < 2; ++pass) {
        ByteString u(upper);
        if (pass == 1) {
          if (m_workItems.Count() != before2 || upper.CountWords() < 2) break;
          u = DropLast(upper);
        }
        // The first road word found in this order decides, so a name is rewritten for one of them
        // only.
        if (Contains(u, "HWY")) {
          attempt(Replaced(u, "HWY", "ROAD"));
        } else if (Contains(u, "HIGHWAY")) {
          attempt(Replaced(u, "HIGHWAY", "ROAD"));
        } else if (Contains(u, "RD")) {
          attempt(Replaced(u, "RD", "HWY"));
        } else if (Contains(u, "ROAD")) {
          attempt(Replaced(u, "ROAD", "HWY"));
        } else if (Contains(u, "RT")) {
          // A route has two substitutes; ROAD is tried only when HWY finds nothing.
          if (!attempt(Replaced(u, "RT", "HWY"))) attempt(Replaced(u, "RT", "ROAD"));
        } else if (Contains(u, "ROUTE")) {
          if (!attempt(Replaced(u, "ROUTE", "HWY"))) attempt(Replaced(u, "ROUTE", "ROAD"));
        }
      }
    }
  }
  attempt(Concat("N ", t));  // 11
  attempt(Concat("NE ", t));
  // "SOL ST" is tried as "CALLE SOL ST", "CALLE SOL" and "CALLE SOL N".
  if (f[kFlagPuertoRico] != 0) {  // 12
    attempt(Concat("CALLE ", t));
    attempt(Concat("CALLE ", DropLast(t)));
    attempt(Concat(Concat("CALLE ", DropLast(t)), " N"));
  }
  attempt(Concat(t, " ST"));  // 13
  attempt(Concat(t, " N"));
  attempt(Concat(t, " NE"));
  const std::uint16_t words = t.CountWords();
  // "MAIN ST EXT" is tried as "MAIN ST", then as "MAIN"; the word counts make sure that at least
  // one word stays.
  if (words > 1) attempt(DropLast(t));  // 14
  if (words > 2) attempt(DropLast(DropLast(t)));
  if (words > 1 && StartsWithDirection(t)) {  // 15
    const ByteString rest = DropFirst(t);
    attempt(rest);
    attempt(Concat(rest, " ST"));
    // With both modes off, a name that starts with a direction ends here, so steps 16 to 21 are
    // not reached for it, the Puerto Rico forms of step 21 included.
    if (!firstMode && !fourthMode) return r;
    attempt(Concat(rest, " N"));
    attempt(Concat(rest, " NE"));
    attempt(Concat("N ", rest));
    // A second direction word is dropped too: "N E MAIN" has come down to "E MAIN" and is now
    // tried as "MAIN".
    if (rest.CountWords() > 1 && StartsWithDirection(rest)) {
      const ByteString rest2 = DropFirst(rest);
      attempt(rest2);
      attempt(Concat(rest2, " ST"));
      if (!firstMode && !fourthMode) return r;
      attempt(Concat(rest2, " N"));
      attempt(Concat(rest2, " NE"));
    }
  }
  attempt(Concat(t, " ST N"));  // 16
  attempt(Concat(t, " ST NE"));
  attempt(Concat(Concat("N ", t), " ST"));
  // The widest combinations, with directionals on both sides of the name, are kept for wide
  // optimization without certified mode.
  if (!firstMode && fourthMode) {  // 17
    attempt(Concat(Concat("N ", t), " ST N"));
    attempt(Concat(Concat("NE ", t), " ST"));
    attempt(Concat(Concat("N ", t), " ST NE"));
    attempt(Concat(Concat("NE ", t), " ST NE"));
  }
  // The last word gives way to a directional: "MAIN ST" is tried as "MAIN N", "N MAIN" and "NE
  // MAIN".
  if (words > 1) {  // 18
    attempt(Concat(DropLast(t), " N"));
    attempt(Concat("N ", DropLast(t)));
    attempt(Concat("NE ", DropLast(t)));
  }
  // Without "STA" in the name this repeats the first attempt, which adds nothing because its keys
  // are already used.
  attempt(Replaced(upper, "STA", "SANTA"));  // 19
  const char c0 = static_cast<char>(t.GetCharAt(0));
  // Any single letter in front is dropped here, not only a direction: "J SMITH" is tried as
  // "SMITH".
  if (words > 1 && t.GetCharAt(1) == ' ' &&
      ((c0 >= 'A' && c0 <= 'Z') || (c0 >= 'a' && c0 <= 'z'))) {
    attempt(DropFirst(t));  // 20
  }
  if (f[kFlagPuertoRico] != 0) {  // 21
    if (words == 1) {
      attempt(Concat("CALLE ", t));
    } else if (words > 2) {
      ByteString x(t);
      // Words come off the end until two are left: "CALLE SOL NORTE ESTE" is tried as "CALLE SOL
      // NORTE", then as "CALLE SOL".
      while (x.CountWords() > 2) {
        x.DropLastWord();
        attempt(x);
      }
    }
  }
  return r;
}

}  // namespace QV

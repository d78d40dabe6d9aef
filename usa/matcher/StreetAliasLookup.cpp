// The street-alias lookup: the alias keys of a candidate, the alias groups
// and texts of the street-alias database, and alias texts taken apart.
#include <algorithm>

#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/StreetAliasText.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// Turns a candidate's ZIP and street into "|"-separated alias keys, a key into an alias group, the
// group into ids and an id into a text that AliasText takes apart. The street-alias search stops
// at the first key that has a group, so the order in which the keys are built is the order of
// preference. Group 0 and id 0 both stand for "nothing".
constexpr std::uint32_t kMaxKeyLength = 28;
constexpr std::uint8_t kSectionSign = 0xA7;

// `n` is an upper bound: it is clamped to what is left after `from`, so callers may pass the whole
// length to mean "the rest". A start at or past the end gives an empty text.
ByteString Piece(const ByteString& t, std::uint32_t from, std::uint32_t n) {
  ByteString out(t.GetAllocator());
  if (from < t.GetLength()) out.AssignSubstring(t, from, std::min(n, t.GetLength() - from));
  return out;
}

// Key B to E: ZIP, three characters of the name, the suffix and the tail.
ByteString SideKey(const ByteString& zip, const ByteString& three, const ByteString* suffix,
                   const char* tail) {
  ByteString key(zip);
  key.Append(three);
  if (suffix != nullptr) key.Append(*suffix);
  key.AppendCString(tail);
  key.ToUpper();
  return key;
}

}  // namespace

void CassMatcher::BuildAliasKeys(CassCandidate& c, bool shortKeys, ByteString& out) {
  out.Clear();
  // The placeholder is written into the candidate itself, not just the key; the range examination
  // of the alias search later reads "00000" as "any ZIP".
  if (Empty(c.Zip.Get())) c.Zip.SetCString("00000");
  const ByteString& zip = c.Zip.Get();
  ByteString a(zip);
  a.Append(c.Parts.WholeStreet.Get());
  a.ToUpper();
  // Blanks and apostrophes go before the cut, so the 28 characters are all significant ones.
  a.RemoveChar(' ');
  a.RemoveChar('\'');
  if (a.GetLength() > kMaxKeyLength) a.Truncate(static_cast<std::int32_t>(kMaxKeyLength));
  ByteString x(c.Parts.StreetName.Materialise());
  x.ToUpper();
  x.RemoveChar('\'');
  const ByteString head = Piece(x, 0, 3);
  // A name of three characters or fewer serves whole as both head and tail; MAIN gives "MAI" and
  // "AIN".
  const ByteString tail = x.GetLength() <= 3 ? ByteString(x) : Piece(x, x.GetLength() - 3, 3);
  const ByteString& suffix = c.Parts.StreetSuffix.Get();
  out.Append(a);
  // The keys with the suffix come before the looser ones without it. MAIN ST in 02101 gives
  // "02101MAINST|02101MAIST_LD|02101AINST_RD|02101MAI_L|02101AIN_R".
  if (!shortKeys) {
    for (const ByteString& k : {SideKey(zip, head, &suffix, "_LD"), SideKey(zip, tail, &suffix, "_RD")}) {
      out.AppendChar('|');
      out.Append(k);
    }
  }
  for (const ByteString& k : {SideKey(zip, head, nullptr, "_L"), SideKey(zip, tail, nullptr, "_R")}) {
    out.AppendChar('|');
    out.Append(k);
  }
}

std::uint32_t FindAliasGroup(const UsTableAccess& aliases, const ByteString& key) {
  if (key.GetLength() > kMaxKeyLength) return 0;
  return aliases.FindText(UsTableRoles::kCityIndex, key);
}

void ReadAliasIds(const UsTableAccess& aliases, std::uint32_t group, UsWordList& ids,
                  std::uint64_t limit) {
  UsAliasGroupRecord g;
  aliases.ReadAliasGroupRecord(g, group);
  // Emptied first, so a group without ids, or a limit of 0, leaves no ids from an earlier read.
  ids.WordCount = 0;
  ids.First = nullptr;
  const std::uint64_t n = std::min<std::uint64_t>(g.idCount, limit);
  if (n == 0) return;
  UsTableView::ReadWordRange(aliases.m_pCache, aliases.Table(UsTableRoles::kDataTable),
                             g.idListOffset, n * 4, ids);
}

ByteString ReadAliasText(const UsTableAccess& aliases, std::uint32_t id) {
  if (id == 0) return ByteString(aliases.m_pAllocator);
  return aliases.ReadText(UsTableRoles::kStreetTexts, id);
}

void SplitRangeItem(const ByteString& item, ByteString& number, ByteString& zip) {
  // The search starts at index 1, so a leading "!" is no separator. "100-198!02101" gives
  // "100-198" and "02101".
  const std::uint32_t bang = item.Find(ByteString(item.GetAllocator(), "!"), 1);
  if (bang == ByteString::kNotFound) {
    number.Assign(item);
    return;
  }
  number.AssignSubstring(item, 0, bang);
  zip.AssignSubstring(item, bang + 1, item.GetLength() - bang - 1);
}

void AssignFourParts(UsAddressParts& parts, const ByteString& text) {
  ByteString t(text);
  for (LazyByteString* field :
       {&parts.PreDirectional, &parts.StreetName, &parts.StreetSuffix, &parts.PostDirectional}) {
    ClearLazy(*field);
  }
  SplitInFour(t, parts.PreDirectional, parts.StreetName, parts.StreetSuffix,
              parts.PostDirectional);
  parts.JoinStreet();
}

void AliasText::Parse(const ByteString& text) {
  ZBRL::Allocator* a = text.GetAllocator();
  ByteString left(a), right(a);
  const std::uint8_t sign[] = {kSectionSign, 0};
  // The sign is passed as the single byte 0xA7, because a "§" in a UTF-8 source literal would be
  // two bytes.
  text.SplitAt(ByteString(a, reinterpret_cast<const char*>(sign)), left, right, -1);
  type = static_cast<char>(left.GetCharAt(0));
  secondType = static_cast<char>(right.GetCharAt(0));
  first = Piece(left, 1, left.GetLength());
  const ByteString rest = Piece(right, 1, right.GetLength());
  rest.SplitAt(ByteString(a, "#"), second, ranges, -1);
  AssignFourParts(secondParts, second);
  secondWhole.Assign(secondParts.WholeStreet.Get());
  secondWhole.Trim();
}

ByteString AliasText::NormalisedFirst() const {
  ByteString n(first);
  // Empty parts leave adjoining bars, hence the double blanks: "N|MAIN||E" becomes "N MAIN  E",
  // then "N MAIN E".
  n.Replace(ByteString(first.GetAllocator(), "|"), ByteString(first.GetAllocator(), " "));
  n.Replace(ByteString(first.GetAllocator(), "  "), ByteString(first.GetAllocator(), " "));
  n.Trim();
  return n;
}

}  // namespace QV

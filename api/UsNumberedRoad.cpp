// The road's number of a US numbered road joined to its type for the US
// line parser, and written with its blank again in the result.

#include "api/UsNumberedRoad.h"

#include <string_view>
#include <utility>
#include <vector>

#include "text/constants/ConstRefUniStrings.h"
#include "text/constants/GlobalConstants.h"
#include "words/OneLineAddresses.h"

namespace QV {

// The constructor looks for a road number in a lone street element or in the first lines of the
// formatted address. When it finds one, it saves the record and writes the joined text in its
// place. Join also keeps the hyphen and number in m_joined, which stays empty when nothing was
// joined, so WriteBack then leaves the result alone. Otherwise WriteBack hands the lists of
// streets, street parts and lines to Rewrite, which turns the hyphen back into a blank.
UsNumberedRoadNumberJoined::UsNumberedRoadNumberJoined(AddressRecord& record,
                                                       ZBRL::Allocator* allocator)
    : RecordRestore(record), m_joined(allocator) {
  if (record.GetSubBuildingCount() != 0) return;
  const std::uint64_t n = record.GetFormattedAddressLineCount();
  std::uint32_t blank = 0;
  // The street line given as the Street element.
  if (n == 0 && record.GetStreetCount() == 1) {
    UniString text = record.GetStreetElementList(0, 0).JoinText();
    text.TrimFull();
    if (!FindUsNumberedRoadNumber(text, blank)) return;
    Save(allocator);
    record.GetStreetElementList(0, 0).Assign(
        ElementItemList(allocator, Join(allocator, text, blank), 0, 0,
                        GlobalConstants::Strings()[ConstStringPos::usEMPTY]));
    return;
  }
  if (n < 1 || n > 4 || record.GetStreetCount() != 0) return;
  std::vector<UniString> texts = FormattedLineTexts(record);
  // Of up to four lines, the first two at most are searched: 4 lines give 2, a single line gives
  // 1. The search stops at the first line with a road number.
  const std::uint64_t first = n < 2 ? n : 2;
  std::uint64_t line = 0;
  while (line < first && !FindUsNumberedRoadNumber(texts[line], blank)) ++line;
  if (line == first) return;
  Save(allocator);
  texts[line] = Join(allocator, texts[line], blank);
  RewriteFormattedLines(record, allocator, texts, std::vector<bool>(texts.size(), true));
}

UniString UsNumberedRoadNumberJoined::Join(ZBRL::Allocator* allocator, const UniString& text,
                                           std::uint32_t blank) {
  // For "4000 Ranch Road 620" the blank is at index 15, so the number is "620", m_joined becomes
  // "-620" and the returned text is "4000 Ranch Road-620".
  const UniString number = TrimmedPiece(allocator, text, blank + 1, text.GetUnitLength());
  m_joined.AppendAscii("-");
  m_joined.Append(number);
  // Just the kept copy is upper-cased. Rewrite compares units exactly, so a number typed as 12a is
  // looked for as 12A.
  m_joined.ToUpper();
  UniString joined = TrimmedPiece(allocator, text, 0, blank);
  joined.AppendAscii("-");
  joined.Append(number);
  return joined;
}

void UsNumberedRoadNumberJoined::WriteBack(AddressRecord& result) const {
  if (m_joined.IsEmpty()) return;
  constexpr int kStreetLists = 20;
  constexpr int kPartLists = 5;
  for (std::uint64_t e = 0; e < result.GetStreetCount(); ++e) {
    for (int k = 0; k < kStreetLists; ++k) Rewrite(result.GetStreetElementList(e, k));
    for (std::uint64_t part = 0; part < result.GetStreetPartCount(e); ++part)
      for (int k = 0; k < kPartLists; ++k) Rewrite(result.GetStreetPartElementList(e, part, k));
  }
  for (std::uint64_t i = 0; i < result.GetDeliveryAddressLineCount(); ++i)
    Rewrite(result.GetDeliveryAddressLineElementList(i, 0));
  for (std::uint64_t i = 0; i < result.GetFormattedAddressLineCount(); ++i)
    Rewrite(result.GetFormattedAddressLineElementList(i, 0));
}

void UsNumberedRoadNumberJoined::Rewrite(ElementItemList& list) const {
  const std::uint32_t n = m_joined.GetUnitLength();
  const std::u16string_view joined(m_joined.GetUnits(), n);
  // The number without its hyphen. substr(1) would throw on an empty text, which the check at the
  // top of WriteBack rules out.
  const std::u16string_view number = joined.substr(1);
  const UniString& blank = GlobalConstants::Strings()[ConstStringPos::usSPACE];
  const auto isHyphen = [](const UniString& t) {
    return t.GetUnitLength() == 1 && t.GetUnits()[0] == u'-';
  };
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    UniString& value = item.value;
    const char16_t* u = value.GetUnits();
    const std::uint32_t length = value.GetUnitLength();
    if (std::u16string_view(u, length) == number) {
      if (isHyphen(item.before)) item.before.Assign(blank);
      // The hyphen may be stored as the separator after the previous item instead of before this
      // one, so both places are checked.
      if (i > 0 && isHyphen(list.Item(i - 1).after)) list.Item(i - 1).after.Assign(blank);
      continue;
    }
    // Starts at 1 because the unit before the hyphen is read. In "4000 RANCH ROAD-620" the match
    // is at 15, where 15 + 4 reaches the length of 19; "ROAD-6201" does not match, since a digit
    // follows.
    for (std::uint32_t at = 1; at + n <= length; ++at) {
      if (u[at] != u'-' || u[at - 1] == u' ' || (at + n < length && u[at + n] != u' ')) continue;
      if (std::u16string_view(u + at, n) != joined) continue;
      UniString text = UniString::ConstructSubstring(value, 0, static_cast<std::int32_t>(at));
      text.Append(blank);
      text.Append(UniString::ConstructSubstring(value, static_cast<std::int32_t>(at + 1),
                                                static_cast<std::int32_t>(length - at - 1)));
      value.Assign(text);
      break;
    }
  }
}

}  // namespace QV

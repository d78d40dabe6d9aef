// The input line that is a street entry whole: its house number and its
// text in either order, possibly followed by the candidate's only
// sub-building. A rule that finds one may read the line as the street's
// name, which the parser cut into street, number and further words.

#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"

namespace QV {
namespace {

// The comparison form of a line or element text: upper case, commas as
// blanks, blank runs collapsed, trimmed.
UniString LineForm(const UniString& text) {
  UniString out(text);
  if ((out.GetClassFlags() & CC_LOWER) != 0) out.ToUpperRange(0, -1);
  if (out.FindChar(u',', 0) >= 0) out.ReplaceCodePoint(u',', u' ');
  if (out.FindChar(u' ', 0) >= 0) out.CollapseRuns(u' ');
  out.TrimIfSpaced();
  return out;
}

UniString Joined(const UniString& a, const UniString& b) {
  UniString out(a);
  out.AppendWithSeparator(b, u' ');
  return out;
}

// Sub-building entry i as written: designator word, name, descriptor and
// number (list 0 when it holds the whole).
UniString SubBuildingLine(const CandidateRecord& c, std::uint64_t i) {
  UniString out = c.GetSubBuildingElementList(i, 0).JoinText();
  if (!out.IsEmpty()) return out;
  for (int list : {2, 1, 3, 4}) out.AppendWithSeparator(c.GetSubBuildingElementList(i, list).JoinText(), u' ');
  return out;
}

}  // namespace

bool CountryProcessor::FindWholeInputStreetLine(CandidateRecord& candidate, std::uint64_t street,
                                                UniString& line) {
  if (street >= candidate.GetStreetCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetFullStreetText(street, text);
  UniString number(m_pAllocator);
  candidate.GetStreetText(street, number, true);
  text = LineForm(text);
  number = LineForm(number);
  if (text.IsEmpty()) return false;
  const UniString forms[2] = {Joined(number, text), Joined(text, number)};
  const bool oneSubBuilding = candidate.GetSubBuildingCount() == 1;
  const UniString unit =
      oneSubBuilding ? LineForm(SubBuildingLine(candidate, 0)) : UniString(m_pAllocator);

  const auto matches = [&](const UniString& written) {
    const UniString form = LineForm(written);
    if (form.IsEmpty()) return 0;
    for (const UniString& f : forms) {
      if (form.HasSameUnits(f)) return 1;
      if (!unit.IsEmpty() && form.HasSameUnits(Joined(f, unit))) return 2;
    }
    return 0;
  };
  const auto take = [&](const UniString& written, int how) {
    line = written;
    line.TrimIfSpaced();
    if (how == 2) EraseSubBuildingEntry(candidate, 0);
    return true;
  };
  for (std::uint64_t i = 0; i < candidate.GetDeliveryAddressLineCount(); ++i) {
    const UniString written = candidate.GetDeliveryAddressLineElementList(i, 0).JoinText();
    if (const int how = matches(written)) return take(written, how);
  }
  for (std::uint64_t i = 0; i < candidate.GetFormattedAddressLineCount(); ++i) {
    const UniString written = candidate.GetFormattedAddressLineElementList(i, 0).JoinText();
    if (const int how = matches(written)) return take(written, how);
  }
  return false;
}

}  // namespace QV

// CassMatcher::MatchAbbreviatedAlternateName: the standard parse's street
// name with its HOLLOW, RIDGE and VILLAGE written short, against a record's
// whole street ("OAK HOLLOW" is "OAK HOLW").
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

constexpr const char* kShortForms[][2] = {{"HOLLOW", "HOLW"}, {"RIDGE", "RDG"}, {"VILLAGE", "VLG"}};

}  // namespace

bool CassMatcher::MatchAbbreviatedAlternateName(const CassProcessor& p, UsAddressParts& parts) {
  ByteString name(p.Standard.Parts.StreetName.Get());
  name.ToUpper();
  ByteString result(m_pAllocator);
  bool changed = false;
  const std::uint32_t n = name.GetLength();
  for (std::uint32_t start = 0; start < n;) {
    std::uint32_t end = start;
    while (end < n && name.GetCharAt(end) != ' ') ++end;
    if (end > start) {
      ByteString word(m_pAllocator, name.GetBuffer() + start, end - start);
      for (const auto& form : kShortForms) {
        if (word.Equals(ByteString(m_pAllocator, form[0]))) {
          word.AssignCString(form[1]);
          changed = true;
          break;
        }
      }
      if (result.GetLength() != 0) result.AppendChar(' ');
      result.Append(word);
    }
    start = end + 1;
  }
  if (!changed) return false;
  parts.JoinStreet();
  return parts.WholeStreet.Get().Equals(result);
}

}  // namespace QV

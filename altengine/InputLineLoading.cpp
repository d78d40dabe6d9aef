// Loading the input record's address lines into the four line lists of the
// working record.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

UniString FreeformPreparation::LoadLineText(const ElementItemList& items) const {
  UniString text(m_pAllocator, items.JoinText());
  text.TrimIfSpaced();
  return text;
}

namespace {

// Cuts the line at its commas from the left into the list; the first empty
// piece ends the cutting. Each piece shortens the line, so the loop ends.
void CutIntoList(UniString& line, FreeformTextList& list, std::int32_t kind) {
  UniString piece = UniString::TakeHeadAt(',', line);
  while (!piece.IsEmpty()) {
    list.Append(piece, kind);
    if (line.IsEmpty()) break;
    piece = UniString::TakeHeadAt(',', line);
  }
}

}  // namespace

void FreeformPreparation::LoadInputLines() {
  struct LineKind {
    std::uint64_t count;
    const ElementItemList& (*list)(const AddressRecord&, std::uint64_t);
    FreeformTextList* target;
    std::int32_t kind;
    // 0: not normalised; 1: always line number 1; 2: the line's position.
    int numbering;
  };
  const AddressRecord& input = *m_pInputAddress;
  FreeformElementSet& lines = m_pCandidates->m_Input;
  const LineKind kinds[] = {
      {input.GetFormattedAddressLineCount(),
       [](const AddressRecord& r, std::uint64_t i) -> const ElementItemList& {
         return r.GetFormattedAddressLineElementList(i, 0);
       },
       &lines.m_FormattedAddressLines, kLineFormattedAddress, 2},
      {input.GetRecipientLineCount(),
       [](const AddressRecord& r, std::uint64_t i) -> const ElementItemList& {
         return r.GetRecipientLineElementList(i, 0);
       },
       &lines.m_RecipientLines, kLineRecipient, 1},
      {input.GetDeliveryAddressLineCount(),
       [](const AddressRecord& r, std::uint64_t i) -> const ElementItemList& {
         return r.GetDeliveryAddressLineElementList(i, 0);
       },
       &lines.m_DeliveryAddressLines, kLineDeliveryAddress, 2},
      {input.GetCountrySpecificLocalityLineCount(),
       [](const AddressRecord& r, std::uint64_t i) -> const ElementItemList& {
         return r.GetCountrySpecificLocalityLineElementList(i, 0);
       },
       &lines.m_CountrySpecificLocalityLines, kLineCountrySpecificLocality, 0},
  };
  for (const LineKind& kind : kinds) {
    for (std::uint64_t n = 1; n <= kind.count; ++n) {
      UniString line = LoadLineText(kind.list(input, n - 1));
      if (line.IsEmpty()) continue;
      m_pCandidates->AppendToInputText(line);
      ReplaceAscii(line, ";", ",");
      if (kind.numbering != 0) {
        NormalizeLine(line, kind.numbering == 1 ? 1 : static_cast<std::int32_t>(n));
      }
      if (line.FindChar(',', 1) > 0) {
        line.CollapseRuns(',');
        InsertLandmarkCommas(line);
        CutIntoList(line, *kind.target, kind.kind);
      } else if (!line.IsEmpty()) {
        kind.target->Append(line, kind.kind);
      }
    }
  }
}

}  // namespace QV

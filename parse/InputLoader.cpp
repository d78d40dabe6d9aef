#include "parse/InputLoader.h"

#include <algorithm>

#include "parse/GeneralParser.h"
#include "text/CharClass.h"

namespace QV {

InputLoader::InputLoader(ParseWorkspace& workspace)
    : m_ws(workspace),
      m_leftover(workspace.GetAllocator()),
      m_piecesLease(workspace.GetAllocator()),
      m_workTexts(workspace.GetAllocator()) {}

void InputLoader::Load(const AddressRecord& record, std::int32_t country) {
  LoadLines(record);
  LoadCountries(record);
  LoadLocalities(record, country);
  LoadPostalCodes(record);
  LoadProvinces(record, country);
  LoadStreets(record, country);
  LoadBuildings(record);
  LoadSubBuildings(record);
  LoadDeliveryServices(record);
  LoadOrganizations(record);
  LoadContacts(record);
  LoadResidues(record);
  Finish();
}

void LoadInputGeneric(ParseWorkspace& workspace, const AddressRecord& record,
                      std::int32_t& country) {
  InputLoader(workspace).Load(record, country);
}

void InputLoader::Fill(int w, const ElementItemList& list) { m_work[w] = list.JoinText(); }

bool InputLoader::IsVoid(int w) const {
  return m_work[w].IsEmpty() || !m_work[w].HasLetterOrDigit();
}

bool InputLoader::UseOrLeave(int w) {
  if (!IsVoid(w)) return true;
  m_leftover.Append(m_work[w]);
  return false;
}

std::uint64_t InputLoader::LoadLinePieces(const UniString& text, const LineKind& kind,
                                          const OriginRecord& origin) {
  return LoadPieces(text, kind.acceptMode, kind.inputCode, 0, origin, [&]() -> TokenRange& {
    if (kind.group != nullptr) {
      ParseValueList<TokenRange>& lines = kind.group->Lines;
      return lines[lines.Emplace(lines.GetBaseRange())];
    }
    ParseValueList<LocalityLineValue>& values = m_ws.Input.LocalityLineList;
    return values[values.AppendNew()].range;
  });
}

namespace {

// The text and level flags of line entry i of each kind.
UniString LineText(const AddressRecord& r, std::uint32_t kind, std::uint64_t i) {
  switch (kind) {
    case LINE_RECIPIENT:
      return r.GetRecipientLineElementList(i, 0).JoinText();
    case LINE_DELIVERY:
      return r.GetDeliveryAddressLineElementList(i, 0).JoinText();
    case LINE_FORMATTED:
      return r.GetFormattedAddressLineElementList(i, 0).JoinText();
    default:
      return r.GetCountrySpecificLocalityLineElementList(i, 0).JoinText();
  }
}

std::uint64_t LineLevelFlags(const AddressRecord& r, std::uint32_t kind, std::uint64_t i) {
  switch (kind) {
    case LINE_RECIPIENT:
      return 0;
    case LINE_DELIVERY:
      return r.GetDeliveryAddressLineLevelFlags(i);
    case LINE_FORMATTED:
      return r.GetFormattedAddressLineLevelFlags(i);
    default:
      return r.GetCountrySpecificLocalityLineLevelFlags(i);
  }
}

}  // namespace

void InputLoader::LoadLines(const AddressRecord& record) {
  struct Kind {
    LineKind kind;
    std::uint32_t lineKind;
    std::uint64_t count;
  };
  const Kind kinds[] = {
      {{&m_ws.RecipientLines, ORIGIN_RECIPIENT_LINE, ORIGIN_RECIPIENT_LINE, 0}, LINE_RECIPIENT,
       std::min(record.GetRecipientLineCount(), m_ws.LineCaps[ParseWorkspace::CAP_RECIPIENT])},
      {{&m_ws.DeliveryLines, ORIGIN_DELIVERY_LINE, ORIGIN_DELIVERY_LINE, LINE_DELIVERY},
       LINE_DELIVERY,
       std::min(record.GetDeliveryAddressLineCount(), m_ws.LineCaps[ParseWorkspace::CAP_DELIVERY])},
      // Formatted lines carry the delivery lines' origin code in their
      // origin record, their own bit in their tokens.
      {{&m_ws.FormattedLines, ORIGIN_DELIVERY_LINE, ORIGIN_FORMATTED_LINE, LINE_FORMATTED},
       LINE_FORMATTED,
       std::min(record.GetFormattedAddressLineCount(),
                m_ws.LineCaps[ParseWorkspace::CAP_FORMATTED])},
      {{nullptr, ORIGIN_LOCALITY_LINE, ORIGIN_LOCALITY_LINE, 1}, LINE_LOCALITY,
       std::min(record.GetCountrySpecificLocalityLineCount(),
                m_ws.Input.ValueCaps[LIST_LOCALITY_LINE])},
  };
  for (const Kind& k : kinds) {
    if (k.kind.group != nullptr) k.kind.group->Lines.Emplace(k.kind.group->Lines.GetBaseRange());
    // Formatted lines before the country's line that give no slot shift it.
    const std::int32_t countryLine = m_ws.CountryLinePosition;
    std::uint64_t missing = 0;
    for (std::uint64_t i = 0; i < k.count; ++i) {
      OriginRecord origin;
      origin.kind = static_cast<std::int32_t>(k.kind.originCode);
      origin.itemNumber = i;
      origin.fourthWord = LineLevelFlags(record, k.lineKind, i);
      const std::uint64_t loaded = LoadLinePieces(LineText(record, k.lineKind, i), k.kind, origin);
      if (k.lineKind == LINE_FORMATTED && loaded == 0 && countryLine >= 0 &&
          i < static_cast<std::uint64_t>(static_cast<std::int64_t>(countryLine) - 1)) {
        ++missing;
      }
    }
    if (k.lineKind == LINE_FORMATTED) {
      m_ws.CountryLinePosition -= static_cast<std::int32_t>(missing);
      if (m_ws.FormattedLines.Lines.Count() > kMostFormattedLineEntries) m_ws.InputLayoutFlag = 1;
    }
  }
}

void InputLoader::Finish() {
  if (m_leftover.IsEmpty()) return;
  ResidueValue& residue = m_ws.Input.ResidueList[m_ws.Input.ResidueList.AppendNew()];
  residue.Text2() = m_leftover;
}

bool AcceptsLinePiece(std::uint32_t kind, const UniString& piece) {
  return GeneralParser::IsLineAcceptable(kind, piece);
}

namespace {

bool Usable(const UniString& t) { return !t.IsEmpty() && t.HasLetterOrDigit(); }

bool SameUnits(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

}  // namespace

bool MarkVoidLocalityTexts(std::int32_t, const UniString* t, std::uint8_t* flags) {
  for (int i = 0; i < 9; ++i) flags[i] = 0;
  bool result = false;
  if (t[0].IsEmpty()) {
    flags[0] = 1;
  } else {
    for (int i = 1; i <= 7; ++i) {
      if (!t[i].IsEmpty()) result = true;
    }
    if (result) {
      for (int i = 1; i <= 7; ++i) flags[i] = 1;
    }
    if (!t[0].HasLetterOrDigit()) flags[0] = 1;
  }
  for (int i = 1; i <= 7; ++i) {
    if (!Usable(t[i])) flags[i] = 1;
  }
  if (!Usable(t[8])) flags[8] = 1;
  return result;
}

bool MarkVoidProvinceTexts(std::int32_t, const UniString* t, std::uint8_t* flags) {
  for (int i = 0; i < 6; ++i) flags[i] = 0;
  bool result = false;
  const bool doubledPart = !t[2].IsEmpty() && !t[4].IsEmpty() && SameUnits(t[2], t[4]);
  if (!t[0].IsEmpty()) {
    if (!t[1].IsEmpty() || !t[2].IsEmpty() || !t[3].IsEmpty()) {
      flags[1] = flags[2] = flags[3] = 1;
      result = true;
    }
    if (!t[4].IsEmpty() && SameUnits(t[4], t[0])) flags[4] = 1, result = true;
    if (doubledPart) flags[4] = 1, result = true;
    if (!t[0].HasLetterOrDigit()) flags[0] = 1;
  } else {
    if (doubledPart) flags[4] = 1, result = true;
    flags[0] = 1;
  }
  for (int i = 1; i <= 5; ++i) {
    if (!Usable(t[i])) flags[i] = 1;
  }
  return result;
}

}  // namespace QV

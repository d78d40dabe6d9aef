// CassProcessor::LoadInput: the request's address, from its AddressRecord of
// UTF-16 texts, into the 8-bit input fields of a freshly constructed
// processor. Nothing is parsed, upper-cased, cleaned or validated here; each
// character becomes one byte (a blank above U+00FF, a surrogate pair one
// blank), so a field has as many bytes as its source has characters.
#include "model/AddressRecord.h"
#include "model/ElementItemList.h"
#include "text/CharClass.h"
#include "text/UniString.h"
#include "usa/CassProcessor.h"
#include "usa/UsGlobalConstants.h"

namespace QV {

namespace {

// Address lines go to slots 1 to 9 of Input.Lines.
constexpr std::uint64_t kLastLineSlot = 9;

bool HoldsItems(const ElementItemList& list) { return list.Count() != 0; }

// F = text(L).
void Assign(ByteString& field, const ElementItemList& list) {
  field.AssignUniString(list.JoinText());
}
// F += text(L).
void Append(ByteString& field, const ElementItemList& list) {
  field.AppendUniString(list.JoinText());
}
// F += ␣text(L): one blank first, also into an empty field.
void AppendWithBlank(ByteString& field, const ElementItemList& list) {
  field.AppendChar(' ');
  field.AppendUniString(list.JoinText());
}
void AssignLazy(LazyByteString& field, const ElementItemList& list) {
  field.SetFromUniString(list.JoinText());
}
void AppendLazyWithBlank(LazyByteString& field, const ElementItemList& list) {
  const UniString text = list.JoinText();
  ByteString& own = field.Materialise();
  own.AppendChar(' ');
  own.AppendUniString(text);
}

// For each list number in `lists` whose list holds items: field += ␣text.
template <class Get>
void AppendEachWithBlank(ByteString& field, std::initializer_list<int> lists, Get&& get) {
  for (int e : lists) {
    if (HoldsItems(get(e))) AppendWithBlank(field, get(e));
  }
}

}  // namespace

void CassProcessor::LoadInput(const AddressRecord& r) {
  CassInputFields& in = Input;

  // 1. Recipient lines with a letter or a digit, each into its own slot.
  const std::uint64_t recipients = std::min<std::uint64_t>(r.GetRecipientLineCount(), 9);
  for (std::uint64_t i = 0; i < recipients; ++i) {
    const UniString text = r.GetRecipientLineElementList(i, 0).JoinText();
    if (text.GetUnitLength() != 0 &&
        (text.GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) != 0) {
      in.Lines.Lines[i + 1].AssignUniString(text);
    }
  }
  const std::uint64_t firstFree = recipients + 1;

  // 2. Delivery address lines: up to two non-empty ones as the two delivery
  //    lines, three or more into the slots after the recipient lines.
  const std::uint64_t deliveryCount = r.GetDeliveryAddressLineCount();
  std::uint64_t nonEmpty = 0;
  for (std::uint64_t i = 0; i < deliveryCount; ++i) {
    nonEmpty += !r.GetDeliveryAddressLineElementList(i, 0).IsEmpty();
  }
  if (deliveryCount > 0 && (deliveryCount <= 2 || nonEmpty <= 2)) {
    bool first = true;
    for (std::uint64_t i = 0; i < deliveryCount; ++i) {
      const ElementItemList& line = r.GetDeliveryAddressLineElementList(i, 0);
      if (line.IsEmpty()) continue;
      if (first) {
        Assign(in.DeliveryLine, line);
        first = false;
      } else {
        Append(in.DeliveryLine2, line);
      }
    }
  } else if (deliveryCount > 0) {
    for (std::uint64_t i = 0; i < deliveryCount && firstFree + i <= kLastLineSlot; ++i) {
      Assign(in.Lines.Lines[firstFree + i], r.GetDeliveryAddressLineElementList(i, 0));
    }
  }

  // 3. The first country-specific locality line.
  if (r.GetCountrySpecificLocalityLineCount() != 0) {
    Append(in.LastLine, r.GetCountrySpecificLocalityLineElementList(0, 0));
  }

  // 4. Formatted lines into the slots after the recipient lines.
  const std::uint64_t formattedCount = r.GetFormattedAddressLineCount();
  for (std::uint64_t i = 0; i < formattedCount && firstFree + i <= kLastLineSlot; ++i) {
    Assign(in.Lines.Lines[firstFree + i], r.GetFormattedAddressLineElementList(i, 0));
  }

  // 5. The first organisation that yields text; the others after it.
  for (std::uint64_t i = 0; i < r.GetOrganizationCount(); ++i) {
    auto list = [&r, i](int e) -> const ElementItemList& {
      return r.GetOrganizationElementList(i, e);
    };
    if (in.Organization.GetLength() == 0) {
      Assign(in.Organization, list(0));
      if (in.Organization.GetLength() == 0) {
        for (int e : {2, 1}) {
          if (!HoldsItems(list(e))) continue;
          Append(in.Organization, list(e));
          in.Organization.AppendChar(' ');
        }
        if (HoldsItems(list(3))) Append(in.Organization, list(3));
        in.Organization.TrimRight();
      }
    } else {
      AppendWithBlank(in.Organization2, list(0));
      in.Organization2.Trim();
    }
  }

  // 6. Streets: entry 0's parts and house number, entry 1's texts after a
  //    blank.
  UsAddressParts& parts = in.Parts;
  if (r.GetStreetCount() > 0) {
    auto list = [&r](int e) -> const ElementItemList& { return r.GetStreetElementList(0, e); };
    if (HoldsItems(list(0))) AssignLazy(parts.WholeStreet, list(0));
    if (HoldsItems(list(1))) AssignLazy(parts.ExtraTexts[5], list(1));
    if (HoldsItems(list(2))) AssignLazy(parts.StreetName, list(2));
    if (HoldsItems(list(5))) AssignLazy(parts.PreDirectional, list(5));
    if (HoldsItems(list(3))) AssignLazy(parts.StreetSuffix, list(3));
    if (HoldsItems(list(4))) parts.StreetSuffix.AppendUniString(list(4).JoinText());
    if (HoldsItems(list(6))) AssignLazy(parts.PostDirectional, list(6));
    if (HoldsItems(list(7))) Assign(in.HouseNumber, list(7));
    if (r.GetStreetPartCount(0) > 0) {
      auto part = [&r](int e) -> const ElementItemList& {
        return r.GetStreetPartElementList(0, 0, e);
      };
      if (HoldsItems(part(0)) || HoldsItems(part(2)) || HoldsItems(part(4))) {
        ByteString* number = nullptr;
        ByteString* descriptor = nullptr;
        if (in.HouseNumber.GetLength() == 0 && in.HouseNumberDescriptor.GetLength() == 0) {
          number = &in.HouseNumber;
          descriptor = &in.HouseNumberDescriptor;
        } else if (in.SecondaryNumber.GetLength() == 0 &&
                   in.SecondaryDescriptor.GetLength() == 0) {
          number = &in.SecondaryNumber;
          descriptor = &in.SecondaryDescriptor;
        }
        if (number != nullptr) {
          Assign(*descriptor, part(2));
          Assign(*number, part(0));
          Append(*number, part(4));
        }
      }
    }
  }
  if (r.GetStreetCount() >= 2) {
    auto list = [&r](int e) -> const ElementItemList& { return r.GetStreetElementList(1, e); };
    const struct {
      int list;
      LazyByteString* field;
    } second[] = {{0, &parts.WholeStreet}, {1, &parts.ExtraTexts[5]}, {2, &parts.StreetName}};
    for (const auto& s : second) {
      if (!HoldsItems(list(s.list))) continue;
      AppendLazyWithBlank(*s.field, list(s.list));
      s.field->Trim();
    }
  }

  // 7. Delivery services: entry 0 into type and number, entries 1 and 2
  //    into the extra text.
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(r.GetDeliveryServiceCount(), 3); ++i) {
    auto list = [&r, i](int e) -> const ElementItemList& {
      return r.GetDeliveryServiceElementList(i, e);
    };
    if (i == 0) {
      if (list(0).Count() == 1) Assign(in.DeliveryServiceNumber, list(0));
      if (list(0).Count() >= 2) Assign(in.DeliveryServiceType, list(0));
      if (HoldsItems(list(1))) Assign(in.DeliveryServiceType, list(1));
      AppendEachWithBlank(in.DeliveryServiceNumber, {5, 7, 8}, list);
    } else {
      if (HoldsItems(list(0))) Assign(in.DeliveryExtra, list(0));
      AppendEachWithBlank(in.DeliveryExtra, {1, 5, 7, 8}, list);
    }
  }

  // 8. Postal codes 0 and 1, each after a blank.
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(r.GetPostalCodeCount(), 2); ++i) {
    const ElementItemList& code = r.GetPostalCodeElementList(i, 0);
    if (HoldsItems(code)) AppendWithBlank(in.Zip, code);
  }

  // 9. Localities: entry 0 the city, entry 1 the urbanisation.
  ByteString* localities[2] = {&in.City, &in.Urbanization};
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(r.GetLocalityCount(), 2); ++i) {
    auto list = [&r, i](int e) -> const ElementItemList& {
      return r.GetLocalityElementList(i, e);
    };
    if (HoldsItems(list(0))) Assign(*localities[i], list(0));
    AppendEachWithBlank(*localities[i], {4, 1, 5, 3, 7, 6, 8, 11}, list);
  }

  // 10. Province: the abbreviation, else the country-standard form, else the
  //     extended form.
  if (r.GetProvinceCount() != 0) {
    auto list = [&r](int e) -> const ElementItemList& { return r.GetProvinceElementList(0, e); };
    if (HoldsItems(list(2))) Assign(in.State, list(2));
    if (in.State.GetLength() == 0) {
      if (HoldsItems(list(3))) Assign(in.State, list(3));
      if (HoldsItems(list(0))) Assign(in.State, list(0));
    }
  }

  // 11. Building entry 0.
  if (r.GetBuildingCount() != 0) {
    auto list = [&r](int e) -> const ElementItemList& { return r.GetBuildingElementList(0, e); };
    Assign(in.Building, list(0));
    AppendEachWithBlank(in.Building, {4, 2, 1, 3, 5, 6, 8, 9}, list);
  }

  // 12. Sub-buildings 0 to 2: designator (T) and number (N) of each unit.
  ByteString* units[3][2] = {{&in.UnitType1, &in.UnitNumber1},
                             {&in.UnitType2, &in.UnitNumber2},
                             {&in.UnitType3, &in.UnitNumber3}};
  for (std::uint64_t i = 0; i < std::min<std::uint64_t>(r.GetSubBuildingCount(), 3); ++i) {
    auto list = [&r, i](int e) -> const ElementItemList& {
      return r.GetSubBuildingElementList(i, e);
    };
    ByteString& type = *units[i][0];
    ByteString& number = *units[i][1];
    if (HoldsItems(list(0))) {
      Assign(number, list(0));
      number.Trim();
      if (number.CountWords() <= 1) {
        // One word of letters (at least two) is a designator.
        if (number.IsLettersOrBlanks() && number.GetLength() >= 2) {
          type.Assign(number);
          number.Clear();
        }
      } else {
        ByteString firstWord(number);
        firstWord.KeepFirstWord();
        const bool numberLike = firstWord.IsDigitsOrDashes() || firstWord.HasLettersAndDigits();
        if (i == 0 && numberLike) {
          type.Assign(number);
          number.Clear();
        } else {
          number.SplitAt(GlobalConstants::UsStrings()[3], type, number, -1);
        }
      }
    }
    if (HoldsItems(list(2))) Assign(type, list(2));
    AppendEachWithBlank(type, {1, 3}, list);
    if (HoldsItems(list(4))) AppendWithBlank(number, list(4));
    AppendEachWithBlank(type, {6, 7}, list);
  }

  // 13. Country entry 0: its forms run together, then list 6 after a blank.
  if (r.GetCountryCount() != 0) {
    auto list = [&r](int e) -> const ElementItemList& { return r.GetCountryElementList(0, e); };
    for (int e : {0, 1, 2, 3, 4}) {
      if (HoldsItems(list(e))) Append(in.Country, list(e));
    }
    if (HoldsItems(list(6))) AppendWithBlank(in.Country, list(6));
  }
}

}  // namespace QV

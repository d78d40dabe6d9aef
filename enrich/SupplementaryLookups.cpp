// The lookups of the Serbian, Japanese, Austrian, Italian, French, Polish,
// Belgian, Brazilian, Russian and Czech modules.

#include "enrich/EnrichmentModule.h"
#include "enrich/ValueText.h"

namespace QV {

using namespace ValueText;

namespace {

}  // namespace

std::int32_t EnrichmentModule::LookupERS(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildHashKey(key);
  UniString value;
  if (!FindValue(0, key, value)) return 0;
  const UniString digits = HouseNumberDigits();
  const Text16 chosen = SelectByHouseNumberRS(ViewOf(value), ViewOf(digits));
  if (!Chosen(chosen)) return 0;
  StoreSlot(0, Before(chosen, u';'));
  SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupEJP(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  UniString area = Locality(1);
  area.Append(Locality(2));
  area.Append(Locality(4));
  const UniString postal = PostalCode();
  // The street texts of the keys are those of entries marked as read in the
  // native script.
  const UniString street1 = m_context.GetStreetKeyTextAtLevel(1, true);
  UniString street12(street1);
  const UniString street2 = m_context.GetStreetKeyTextAtLevel(2, true);
  if (!IsBlank(ViewOf(street2))) street12.Append(street2);
  LookupKey withLevel2, withoutLevel2, areaKey;
  BuildStreetKey(withLevel2, postal, area, street12, street12);
  BuildStreetKey(withoutLevel2, postal, area, street1, street1);
  BuildLocalityKey(areaKey, postal, area);
  std::uint32_t id = 0;
  for (const LookupKey* key : {&withLevel2, &withoutLevel2, &areaKey}) {
    id = Find(0, *key);
    if (id != 0) break;
  }
  if (id == 0) return 0;
  const UniString value = ReadValue(0, id);
  if (!Chosen(ViewOf(value))) return 0;
  const std::vector<View> fields = Split(ViewOf(value), u'|');
  static constexpr std::uint64_t kSlotOfField[] = {1, 0, 3, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    StoreSlot(kSlotOfField[i], i < fields.size() ? fields[i] : View());
  }
  SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupEAT(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, false);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildHashKey(key);
  UniString value;
  if (!FindValue(0, key, value)) return 0;
  const UniString hn = HouseNumber();
  const UniString sub1 = m_context.GetSubBuildingKeyTextAtLevel(1);
  const UniString sub2 = m_context.GetSubBuildingKeyTextAtLevel(2);
  const Text16 chosen =
      SelectATValue(ViewOf(value), ViewOf(hn), ViewOf(sub1), ViewOf(sub2));
  if (!Chosen(chosen)) return 0;
  StoreSlot(0, Before(chosen, u';'));
  StoreSlot(1, Between(chosen, u';'));
  SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupEIT(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildLocalityKey(key, PostalCode(), Locality(1));
  UniString value;
  if (!FindValue(0, key, value)) return 0;
  if (!Chosen(ViewOf(value))) return 0;
  StoreSlot(0, Before(ViewOf(value), u';'));
  SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupEFR(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, false);
  if (o != Opening::kRun) return OpeningValue(o);
  const UniString postal = PostalCode();
  LookupKey localityKey;
  BuildLocalityKey(localityKey, postal, Locality(1));
  if (const std::uint32_t id = Find(0, localityKey)) {
    const UniString value = ReadValue(0, id);
    if (IsFoundValue(value)) {
      StoreSlot(0, value);
      SetTag('1');
    } else {
      SetTag('0');
    }
  }
  // The street part always starts with "#", so the street key is never
  // without one.
  UniString street(m_allocator);
  street.AppendAscii("#");
  street.Append(Street(1));
  LookupKey streetKey;
  BuildStreetKey(streetKey, postal, m_context.GetLocalityCompleteKeyText(), street, street);
  const std::uint32_t id = Find(2, streetKey);
  if (id == 0) return 0;
  const UniString value = ReadValue(2, id);
  const UniString hn = HouseNumber();
  const Text16 chosen = SelectFRValue(ViewOf(value), ViewOf(hn));
  if (!IsBlank(chosen)) {
    StoreSlot(1, chosen);
    SetTag('1');
  }
  return 0;
}

std::int32_t EnrichmentModule::LookupEPL(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  const UniString postal = PostalCode();
  const UniString localities = Localities12();
  LookupKey localityKey;
  BuildLocalityKey(localityKey, postal, localities);
  if (const std::uint32_t id = Find(0, localityKey)) {
    const UniString value = ReadValue(0, id);
    if (IsFoundValue(value)) {
      StoreSlot(0, Before(ViewOf(value), u';'));
      StoreSlot(2, Between(ViewOf(value), u';'));
      SetTag('1');
    } else {
      SetTag('0');
    }
  }
  const UniString street = Street(1);
  LookupKey streetKey;
  BuildStreetKey(streetKey, postal, localities, street, street);
  const std::uint32_t id = Find(2, streetKey);
  if (id == 0) return 0;
  const UniString value = ReadValue(2, id);
  if (IsFoundValue(value)) {
    StoreSlot(1, Before(ViewOf(value), u';'));
    SetTag('1');
  }
  return 0;
}

namespace {

enum class Chooser { kBE, kRU, kCZ };

}  // namespace

// The Belgian, Russian and Czech lookups: one street key in index 0, one
// alternative chosen, the tag written only once a value was read.
static std::int32_t LookupChosen(EnrichmentModule& m, ResultFormatContext& context,
                                 Chooser chooser, AddressRecord& result,
                                 const AddressRecord& input, const AddressRecord& keySource) {
  const EnrichmentModule::Opening o = m.Open(result, input, keySource, false);
  if (o != EnrichmentModule::Opening::kRun) return OpeningValue(o);
  const UniString street = m.Street(1);
  LookupKey key;
  if (chooser == Chooser::kCZ) {
    const UniString locality2 = m.Locality(2);
    m.BuildStreetKey(key, m.PostalCode(), Concat(context.GetLocalityCompleteKeyText(), locality2),
                     street, street);
  } else {
    m.BuildHashKey(key);
  }
  UniString value;
  if (!m.FindValue(0, key, value)) return 0;
  const UniString hn = m.HouseNumber();
  const UniString building = context.GetBuildingKeyTextAtLevel(1);
  Text16 chosen;
  switch (chooser) {
    case Chooser::kBE: chosen = SelectBEValue(ViewOf(value), ViewOf(hn)); break;
    case Chooser::kRU:
      chosen = SelectRUValue(ViewOf(value), ViewOf(hn), ViewOf(building),
                             ViewOf(context.GetSubBuildingKeyTextAtLevel(1)));
      break;
    case Chooser::kCZ: chosen = SelectCZValue(ViewOf(value), ViewOf(hn), ViewOf(building)); break;
  }
  if (!m.Chosen(chosen)) return 0;
  if (chooser == Chooser::kCZ) {
    const std::vector<View> fields = Split(chosen, u';');
    for (std::size_t i = 0; i < 3; ++i) m.StoreSlot(i, i < fields.size() ? fields[i] : View());
  } else {
    m.StoreSlot(0, Before(chosen, u'\u00A7'));
  }
  m.SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupEBE(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  return LookupChosen(*this, m_context, Chooser::kBE, result, input, keySource);
}

std::int32_t EnrichmentModule::LookupERU(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  return LookupChosen(*this, m_context, Chooser::kRU, result, input, keySource);
}

std::int32_t EnrichmentModule::LookupECZ(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  return LookupChosen(*this, m_context, Chooser::kCZ, result, input, keySource);
}

std::int32_t EnrichmentModule::LookupEBR(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildLocalityKey(key, m_context.GetProvinceKeyText(), Locality(1));
  UniString value;
  if (!FindValue(0, key, value)) return 0;
  if (!Chosen(ViewOf(value))) return 0;
  StoreSlot(0, value);
  SetTag('1');
  return 0;
}

}  // namespace QV

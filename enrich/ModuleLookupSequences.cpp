// The lookups of the German, South African, Spanish, Korean, Swiss and
// CAMEO modules: keys in order, the index each one is found in, the value
// stored and the tag left.

#include "enrich/EnrichmentModule.h"
#include "enrich/ValueText.h"

namespace QV {

using namespace ValueText;

namespace {

// The first key of `keys` found in index `descriptor` (a key not
// searchable counts as not found); 0 for none.
template <std::size_t N>
std::uint32_t FindFirst(const EnrichmentModule& m, int descriptor, const LookupKey* (&keys)[N]) {
  for (const LookupKey* key : keys) {
    const std::uint32_t id = m.Find(descriptor, *key);
    if (id != 0) return id;
  }
  return 0;
}

}  // namespace

std::int32_t EnrichmentModule::LookupEDE(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  const UniString postal = PostalCode();
  const UniString localities = Localities12();
  const UniString street = Street(1);
  LookupKey withStreet, plain;
  BuildLocalityKey(withStreet, postal, Concat(localities, street));
  BuildLocalityKey(plain, postal, localities);
  const LookupKey* keys[] = {&withStreet, &plain};
  if (const std::uint32_t id = FindFirst(*this, 0, keys)) {
    const UniString value = ReadValue(0, id);
    if (IsFoundValue(value)) {
      const View v = ViewOf(value);
      StoreSlot(0, Before(v, u';'));
      StoreSlot(3, Between(v, u';'));
      SetTag('1');
    } else {
      SetTag('0');
    }
  }
  LookupKey streetKey;
  BuildStreetKey(streetKey, postal, localities, street, street);
  if (const std::uint32_t id = Find(2, streetKey)) {
    const UniString value = ReadValue(2, id);
    if (IsFoundValue(value)) {
      const View v = ViewOf(value);
      const UniString digits = HouseNumberDigits();
      StoreSlot(1, Before(v, u';'));
      StoreSlot(2, SelectStreetCodeByNumber(Between(v, u';'), ViewOf(digits)));
      SetTag('1');
    }
  }
  return 0;
}

std::int32_t EnrichmentModule::LookupEZA(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildLevelsStreetKey(key);
  UniString value;
  if (!FindValue(0, key, value)) return 0;
  const UniString hn = HouseNumber();
  const Text16 chosen = SelectByHouseNumberZA(ViewOf(value), ViewOf(hn));
  if (!Chosen(chosen)) return 0;
  StoreSlot(0, chosen);
  SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupEES(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  const UniString postal = PostalCode();
  const UniString localities = Localities12();
  const UniString street = Street(1);
  LookupKey locality, province, streetKey;
  BuildLocalityKey(locality, postal, localities);
  BuildTextKey(province, m_context.GetProvinceKeyText());
  BuildStreetKey(streetKey, postal, localities, street, street);
  // Step 1 writes its tag either way; steps 2 and 3 only on a value.
  struct Step {
    const LookupKey* key;
    int descriptor;
    std::uint64_t slot;
    bool tagsBlank;
  };
  const Step steps[] = {{&locality, 0, 1, true}, {&province, 0, 0, false}, {&streetKey, 2, 2, false}};
  for (const Step& s : steps) {
    const std::uint32_t id = Find(s.descriptor, *s.key);
    if (id == 0) continue;
    const UniString value = ReadValue(s.descriptor, id);
    if (IsFoundValue(value)) {
      StoreSlot(s.slot, Before(ViewOf(value), u';'));
      SetTag('1');
    } else if (s.tagsBlank) {
      SetTag('0');
    }
  }
  return 0;
}

std::int32_t EnrichmentModule::LookupEKR(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, false);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildLevelsStreetKey(key);
  UniString value;
  if (!FindValue(0, key, value)) return 0;
  const UniString hn = HouseNumber();
  const UniString building = m_context.GetBuildingKeyTextAtLevel(1);
  const Text16 chosen = SelectByHouseNumberKR(ViewOf(value), ViewOf(hn), ViewOf(building));
  if (!Chosen(chosen)) return 0;
  StoreSlot(0, Before(chosen, u'\u00A7'));
  SetTag('1');
  return 0;
}

std::int32_t EnrichmentModule::LookupECH(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  const UniString postal = PostalCode();
  const UniString locality = m_context.GetLocalityCompleteKeyText();
  LookupKey withOrganization, plain;
  BuildLocalityKey(withOrganization, postal, Concat(locality, m_context.GetOrganizationKeyText()));
  BuildLocalityKey(plain, postal, locality);
  const LookupKey* keys[] = {&withOrganization, &plain};
  const std::uint32_t id = FindFirst(*this, 0, keys);
  if (id == 0) return 0;
  const UniString value = ReadValue(0, id);
  if (IsFoundValue(value)) {
    StoreSlot(0, value);
    SetTag('1');
  } else {
    SetTag('0');
  }
  return 0;
}

// ---- CAMEO

std::int32_t EnrichmentModule::LookupECO(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  m_record = &result;
  if (m_country != m_header->countryIndex) {
    SetTag('0');
    return 10;
  }
  if ((m_context.RecordFlagsOf(result) & 0xC) == 0) return 0;
  if (!m_cameoMode && result.shortStatus[0] == 'I' && m_header->cameoAllStatuses == 0) {
    SetTag('I');
    return 0;
  }
  m_context.ResetForCountry(m_country, m_country, "00000000000000000000");
  m_context.PrepareForOutput(keySource, input);
  const UniString postal = PostalCode();
  int found = -1;
  std::uint32_t id = 0;
  auto tryIndexes = [&](const LookupKey& key, std::initializer_list<int> indexes) {
    for (int k : indexes) {
      id = Find(k, key);
      if (id != 0) {
        found = k;
        return true;
      }
    }
    return false;
  };
  if (m_header->cameoStreetLevel != 0) {
    const UniString localities = m_context.GetJoinedLocalitiesKeyText();
    const UniString buildings = m_context.GetMarkedBuildingsKeyText();
    const UniString street = Street(1);
    LookupKey streetKey;
    if (buildings.IsEmpty()) {
      BuildStreetKey(streetKey, postal, localities, street, street);
    } else {
      BuildStreetKey(streetKey, postal, localities, buildings, Concat(street, buildings));
    }
    if (!tryIndexes(streetKey, {2, 3, 4})) {
      LookupKey localityKey;
      BuildLocalityKey(localityKey, postal, localities);
      if (!tryIndexes(localityKey, {0})) return 0;
    }
  } else {
    const std::u16string code = Replace(Replace(ViewOf(postal), u"-", u""), u" ", u"");
    LookupKey key;
    BuildTextKey(key, Make(m_allocator, code));
    if (!key.Searchable() || !tryIndexes(key, {0, 2, 3, 4, 5})) return 0;
  }
  const UniString value = ReadValue(found, id);
  if (!Chosen(ViewOf(value))) return 0;
  StoreCAMEO(value);
  return 0;
}

UniString EnrichmentModule::LookupDescription(const char* prefix, int language,
                                              View16 code) const {
  static const char* const kSuffixes[] = {"#EN", "#DE", "#FR"};
  if (language < 0 || language > 2) return UniString(m_allocator);
  UniString text(m_allocator);
  text.AppendAscii(prefix);
  text.Append(Make(m_allocator, code));
  text.AppendAscii(kSuffixes[language]);
  LookupKey key;
  BuildTextKey(key, text);
  const std::uint32_t id = Find(5, key);
  return id == 0 ? UniString(m_allocator) : ReadValue(5, id);
}

void EnrichmentModule::StoreCAMEO(const UniString& value) {
  const UniString digits = HouseNumberDigits();
  const Text16 chosen = SelectCameoAlternative(ViewOf(value), ViewOf(digits));
  if (IsBlank(chosen)) return;
  // Fields missing from a short value leave their slots empty.
  static const char* const kPrefixes[] = {"CAT", "GRP", "INTL"};
  const std::vector<View> fields = Split(chosen, u';');
  for (std::size_t i = 0; i < fields.size() && i < 4; ++i) {
    StoreSlot(i, fields[i]);
    if (i < 3) StoreSlot(i + 4, LookupDescription(kPrefixes[i], 0, fields[i]));
  }
  SetTag('1');
}

}  // namespace QV

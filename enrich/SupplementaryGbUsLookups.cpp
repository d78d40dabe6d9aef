// The lookups of the British and the US modules.

#include "enrich/EnrichmentModule.h"
#include "enrich/ValueText.h"

namespace QV {

using namespace ValueText;

namespace {

UniString FirstChars(const UniString& text, std::uint32_t n) { return LeftChars(text, n); }

UniString LastChars(const UniString& text, std::uint32_t n) {
  if (text.GetCharLength() <= n) return text;
  return UniString::ConstructRight(text, static_cast<std::int32_t>(n));
}

}  // namespace

// ---- Great Britain

void EnrichmentModule::BuildEGBKey(LookupKey& key) {
  key.Clear();
  key.AppendUtf8(PostalCode());
  const UniString t1 = Street(1);
  const UniString t2 = Street(2);
  const bool level2 = !IsBlank(ViewOf(t2));
  if (t1.IsEmpty()) {
    key.Append("0");
    key.Terminate();
    return;
  }
  UniString s(t1);
  if (level2) {
    s = FirstChars(t1, 1);
    s.Append(t2);
    s.Append(LastChars(t1, 1));
  }
  if (s.GetCharLength() > 17) {
    UniString cut = FirstChars(s, 10);
    cut.Append(LastChars(s, 7));
    s = cut;
  }
  key.AppendUtf8(s);
  key.AppendSumDigits(WeightedByteSum(level2 ? t2 : t1), 4);
  key.Terminate();
}

void EnrichmentModule::StoreEGBValue(const UniString& value, int subTable) {
  if (value.IsEmpty()) return;
  switch (subTable) {
    case 0: StoreSlot(0, value); break;
    case 2: StoreSlot(2, value); break;
    case 3: StoreSlot(3, value); break;
    default: {
      const std::vector<View> parts = Split(ViewOf(value), u'\u00A7');
      static constexpr std::uint64_t kSlots[] = {5, 4, 1};
      for (std::size_t i = 0; i < 3; ++i) StoreSlot(kSlots[i], i < parts.size() ? parts[i] : View());
    }
  }
}

void EnrichmentModule::FinishEGBStatus() {
  SetTag('0');
  const std::uint64_t r = m_record->FindEnrichmentOfKind(m_row.kind);
  if (r == AddressRecord::kNotFound) return;
  if (!m_record->IsEnrichmentValueEmpty(r, 0) || !m_record->IsEnrichmentValueEmpty(r, 1)) {
    SetTag('1');
  }
}

std::int32_t EnrichmentModule::LookupEGB(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  LookupKey key;
  BuildEGBKey(key);
  if (key.KeyLength() > 0) {
    const UniString building = m_context.GetBuildingKeyTextAtLevel(1);
    const UniString subBuilding = m_context.GetSubBuildingKeyTextAtLevel(1);
    const UniString organization = m_context.GetOrganizationKeyText();
    const UniString department = m_context.GetDepartmentKeyText();
    const UniString digits = HouseNumberDigits();
    const UniString number = m_context.GetHouseNumberBeforeHyphen();
    GbResultTexts texts;
    texts.building = ViewOf(building);
    texts.subBuilding = ViewOf(subBuilding);
    texts.organization = ViewOf(organization);
    texts.department = ViewOf(department);
    std::u16string status;
    for (const char* c = m_keySource->elementResultStatus; *c != '\0'; ++c) status.push_back(*c);
    texts.status = status;
    texts.digits = ViewOf(digits);
    texts.number = ViewOf(number);
    for (int k : {0, 2, 3, 4}) {
      const std::uint32_t id = Find(k, key);
      if (id == 0) continue;
      const UniString value = ReadValue(k, id);
      StoreEGBValue(Make(m_allocator, SelectEGBEntry(ViewOf(value), texts)), k);
    }
  }
  FinishEGBStatus();
  return 0;
}

// ---- United States

void EnrichmentModule::StoreUSChosenData(View16 value, View16 subject) {
  View16 chosen;
  bool found = false;
  for (View entry : Split(value, u'|')) {
    const std::size_t d = entry.find(u'@');
    if (d != kNone && d > 0 && !IsBlank(subject) && MatchUSPattern(subject, entry.substr(0, d))) {
      chosen = entry.substr(d + 1);
      found = true;
      break;
    }
  }
  if (!found || IsBlank(chosen)) return;
  std::size_t semicolons = 0;
  for (char16_t c : chosen) semicolons += c == u';';
  if (semicolons <= 3) return;
  View rest = chosen;
  for (std::uint64_t slot = 7; slot <= 11; ++slot) {
    StoreSlot(slot, Before(rest, u';'));
    rest = After(rest, u';');
  }
  StoreSlot(12, rest);
}

std::int32_t EnrichmentModule::LookupEUS(AddressRecord& result, const AddressRecord& input,
                                         const AddressRecord& keySource) {
  const Opening o = Open(result, input, keySource, true);
  if (o != Opening::kRun) return OpeningValue(o);
  // One step: a key in a sub-table, the status from its value, the store.
  auto step = [&](const UniString& text, int descriptor, auto store) {
    LookupKey key;
    BuildTextKey(key, text);
    const std::uint32_t id = Find(descriptor, key);
    if (id == 0) return;
    const UniString value = ReadValue(descriptor, id);
    if (!IsFoundValue(value)) {
      SetTag('0');
      return;
    }
    store(ViewOf(value));
    SetTag('1');
  };
  auto bars = [](View v) {
    std::size_t n = 0;
    for (char16_t c : v) n += c == u'|';
    return n;
  };
  UniString province = m_context.GetProvinceKeyTextAtLevel(1, true);
  province.Append(m_context.GetProvinceKeyTextAtLevel(2, false));
  step(province, 0, [&](View v) {
    const std::size_t n = bars(v);
    if (n != 3 && n != 4) return;
    const std::vector<View> parts = Split(v, u'|');
    static constexpr std::uint64_t kSlots[] = {1, 0, 3, 2, 6};
    for (std::size_t i = 0; i < parts.size(); ++i) StoreSlot(kSlots[i], parts[i]);
  });
  step(m_context.GetPostalCodeList3Text(), 0, [&](View v) {
    if (bars(v) != 1) return;
    StoreSlot(13, Before(v, u'|'));
    StoreSlot(14, After(v, u'|'));
  });
  const UniString postal = PostalCode();
  if ((result.elementPresence & 2) != 0) {
    const UniString t = Street(1);
    UniString text(postal);
    if (t.GetCharLength() <= 12) {
      text.Append(t);
    } else {
      text.Append(FirstChars(t, 12));
      const UniString after = UniString::ConstructRight(t, static_cast<std::int32_t>(t.GetCharLength() - 12));
      text.Append(LastChars(after, 11));
    }
    const UniString base = m_context.GetHouseNumberWithoutFraction();
    const View16 subject = Before(ViewOf(base), u'-');
    step(text, 2, [&](View v) { StoreUSChosenData(v, subject); });
  } else if ((result.elementPresence & 1) != 0) {
    UniString text(postal);
    text.Append(m_context.GetDeliveryServiceKeyText());
    const UniString subject = m_context.GetDeliveryServiceList5KeyText();
    step(text, 2, [&](View v) { StoreUSChosenData(v, ViewOf(subject)); });
  }
  return 0;
}

}  // namespace QV

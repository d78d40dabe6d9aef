// Micro-benchmarks of result formatting: the postal-code masks and the
// format-rule selectors. The counter "allocs" is the number of blocks taken
// from the heap per iteration: the selectors, the queries that build no text
// and the loading of a country's item-rule groups take none; applying a mask
// takes only its working strings (none for values that fit the strings'
// inline buffers).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/ResultTables.h"
#include "base/Allocator.h"
#include "base/MemoryRegion.h"
#include "bench/CountingAllocator.h"
#include "format/ResultFormatContext.h"
#include "format/context/DeliveryStrategyTable.h"
#include "format/context/FormatConditions.h"
#include "format/context/FormatRules.h"
#include "format/context/ItemRuleGroupTable.h"
#include "format/masks/FormatMask.h"
#include "format/standardise/ElementFormatter.h"
#include "format/standardise/LocalityVariantSubstituter.h"
#include "format/masks/PostalCodeMaskTable.h"
#include "model/AddressRecord.h"
#include "model/ElementItem.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

using bench::CountingAllocator;
using bench::ReportAllocations;

UniString Text(ZBRL::Allocator* heap, const char* text) {
  UniString s(heap);
  s.AssignLatin1(text, static_cast<std::uint32_t>(std::strlen(text)));
  return s;
}

void BM_ApplyPostalCodeMask(benchmark::State& state, std::int32_t country, const char* value) {
  CountingAllocator heap;
  FormatMask mask(&heap, EmptyUniString);
  mask.SetText(std::string(PostalCodeMaskOf(country)).c_str());
  const UniString v = Text(&heap, value);
  UniString out(&heap);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mask.Apply(v, out));
  }
  ReportAllocations(state, heap, before);
}
BENCHMARK_CAPTURE(BM_ApplyPostalCodeMask, DEU, Country::kDEU, "12345");
BENCHMARK_CAPTURE(BM_ApplyPostalCodeMask, GBR, Country::kGBR, "sw1a1aa");
BENCHMARK_CAPTURE(BM_ApplyPostalCodeMask, USA_zip4, Country::kUSA, "12345 6789");

void BM_ParsePostalCodeMask(benchmark::State& state) {
  CountingAllocator heap;
  FormatMask mask(&heap, EmptyUniString);
  const std::string text(PostalCodeMaskOf(Country::kGBR));
  const std::int64_t before = heap.count;
  for (auto _ : state) benchmark::DoNotOptimize(mask.SetText(text.c_str()));
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_ParsePostalCodeMask);

// A German street address: one street with a house number, a locality, a
// postal code.
struct GermanRecord {
  explicit GermanRecord(ZBRL::Allocator* heap) : record(heap) {
    const std::uint64_t s = record.AddStreetEntry(1, 0, 0);
    record.SetStreetElementListText(s, 2, Text(heap, "HAUPTSTRASSE"));
    const std::uint64_t p = record.AddStreetPart(s, 0, 0);
    record.SetStreetPartElementListText(s, p, 0, Text(heap, "12"));
    const std::uint64_t l = record.AddLocalityEntry(1);
    record.SetLocalityElementListText(l, 1, Text(heap, "BERLIN"));
    const std::uint64_t c = record.AddPostalCodeEntry(1);
    record.SetPostalCodeElementListText(c, 1, Text(heap, "10115"));
    record.elementPresence = 0x2;
  }
  AddressRecord record;
};

void BM_SelectDeliveryStrategy(benchmark::State& state) {
  CountingAllocator heap;
  GermanRecord g(&heap);
  FormatConditions conditions(&heap, Country::kDEU, &g.record);
  const DeliveryStrategyList list = DeliveryStrategiesOf(Country::kDEU);
  std::vector<DeliveryRule> rules;
  for (std::uint32_t i = 0; i < list.count; ++i) rules.push_back(list.entries[i].rule);
  const FormatRuleInputs inputs{conditions, 1, false, nullptr};
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SelectDeliveryStrategy(rules.data(), list.count, inputs));
  }
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_SelectDeliveryStrategy);

void BM_SelectItemVariants(benchmark::State& state) {
  CountingAllocator heap;
  GermanRecord g(&heap);
  FormatConditions conditions(&heap, Country::kDEU, &g.record);
  ItemRuleGroup groups[kItemRuleGroupCount];
  LoadItemRuleGroups(Country::kDEU, groups);
  const FormatRuleInputs inputs{conditions, 1, false, nullptr};
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (int k = 0; k < kLocalityLineGroup; ++k) {
      benchmark::DoNotOptimize(SelectItemVariant(k, groups[k], 0, inputs));
    }
    benchmark::DoNotOptimize(SelectLocalityLineVariant(groups[kLocalityLineGroup], inputs));
  }
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_SelectItemVariants);

void BM_LoadItemRuleGroups(benchmark::State& state) {
  CountingAllocator heap;
  ItemRuleGroup groups[kItemRuleGroupCount];
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    LoadItemRuleGroups(Country::kMEX, groups);
    benchmark::DoNotOptimize(groups[kLocalityLineGroup].values[5]);
  }
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_LoadItemRuleGroups);

// The element formatter: MIXED casing of a five-word value, and the length
// limit of a street value (60 characters by default; the argument scales the
// text to show that the cost grows linearly with its length).
void BM_MixedCaseFiveWords(benchmark::State& state) {
  CountingAllocator heap;
  ElementFormatter f(&heap, Country::kGBR);
  const UniString v = Text(&heap, "FLAT 3 O'BRIEN HOUSE MCDONALD ROAD");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    UniString out = f.ApplyCasing(kCasingMixed, kElementStreet, v, kPieceWhole);
    benchmark::DoNotOptimize(out.GetUnits());
  }
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_MixedCaseFiveWords);

void BM_LimitStreetLength(benchmark::State& state) {
  CountingAllocator heap;
  ElementFormatter f(&heap, Country::kGBR);
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0)))
    text += "ALEXANDRA PARK ROAD EAST MARECHAL FOCH AVENUE UPPER HIGH ";
  text.resize(static_cast<std::size_t>(state.range(0)));
  ElementItem item(&heap);
  item.SetValue(Text(&heap, text.c_str()), 0, 0);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    UniString out = f.LimitLength(20, kElementStreet, item);
    benchmark::DoNotOptimize(out.GetUnits());
  }
  ReportAllocations(state, heap, before);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LimitStreetLength)->Arg(60)->Arg(240)->Arg(960)->Complexity(benchmark::oN);

// A delivery-address line of five items through the whole-list worker
// (MIXED casing, a limit the line fits, and one it must be shortened to),
// with the formatter, the line and its texts on `on`; "allocs" counts the
// blocks `heap` gives.
void FormatLine(benchmark::State& state, CountingAllocator& heap, ZBRL::Allocator* on) {
  ElementFormatter f(on, Country::kGBR);
  const char* const values[] = {"12", " ", "ALEXANDRA PARK ROAD", ", ", "SW1A 1AA"};
  const std::int32_t kinds[] = {kElementNumber, kElementPlainText, kElementStreet,
                                kElementPlainText, kElementPostalCode};
  ElementItemList line(on);
  ElementItemList work(on);
  for (int i = 0; i < 5; ++i) line.AppendValue(Text(on, values[i]), kinds[i], 0);
  Parameters p;
  p.Elements[9] = {kCasingMixed, static_cast<std::int32_t>(state.range(0)), 2};
  f.ConfigureForCountry(p, Country::kGBR);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    work.Assign(line);
    UniString out = f.FormatItemList(work, kElementStreet, true);
    benchmark::DoNotOptimize(out.GetUnits());
  }
  ReportAllocations(state, heap, before);
}

void BM_FormatLineItemList(benchmark::State& state) {
  CountingAllocator heap;
  FormatLine(state, heap, &heap);
}
BENCHMARK(BM_FormatLineItemList)->Arg(60)->Arg(20);

// English names of a German record's locality and province.
void BM_EnglishPlaceNames(benchmark::State& state) {
  CountingAllocator heap;
  LocalityVariantSubstituter names(&heap, Country::kDEU);
  const UniString locality = Text(&heap, "MUENCHEN");
  const UniString province = Text(&heap, "NORDRHEIN-WESTFALEN");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    UniString l = names.SubstituteLocalityText(locality, Country::kDEU);
    UniString p = names.SubstituteProvinceText(province, Country::kDEU);
    benchmark::DoNotOptimize(l.GetUnits());
    benchmark::DoNotOptimize(p.GetUnits());
  }
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_EnglishPlaceNames);

// The same line with the formatter on a request region (64 KiB, falling
// back to the heap): "allocs" counts the blocks the system heap gives, 0 in
// steady state, as every working string and item lives on the region.
void BM_FormatLineOnRegion(benchmark::State& state) {
  CountingAllocator heap;
  ZBRL::MemoryRegion region =
      ZBRL::MemoryRegion::ConstructFromParent(&heap, true, 64 * 1024, "Bench request region");
  FormatLine(state, heap, &region);
}
BENCHMARK(BM_FormatLineOnRegion)->Arg(60)->Arg(20);

}  // namespace

// ---- Reading a result through the result-format context: PrepareForOutput
// and every read the result XML makes, on a region that falls back to a
// counting system heap. "allocs" counts the blocks that reached the system
// heap per result; "region_growth" the bytes the region held after a result
// beyond what it held before it (0: every read gave its memory back).


namespace {

UniString Units(ZBRL::Allocator* heap, const char16_t* text) {
  UniString s(heap);
  s.AssignUnits(text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(text)));
  return s;
}

// A German, French or Indian result with contact, street, number, postal
// code, locality and country.
void FillResult(AddressRecord& r, ZBRL::Allocator* heap, std::int32_t country) {
  const bool france = country == Country::kFRA;
  const bool india = country == Country::kIND;
  const std::uint64_t contact = r.AddContactEntry(1, 0);
  r.SetContactElementListText(contact, 2, Units(heap, u"HANS"));
  r.SetContactElementListText(contact, 1, Units(heap, u"MEIER"));
  const std::uint64_t street = r.AddStreetEntry(1, 0, 0);
  r.SetStreetElementListText(street, 2,
                             Units(heap, france ? u"RUE DE LA PAIX" : india ? u"MG ROAD"
                                                                            : u"HAUPTSTRASSE"));
  const std::uint64_t part = r.AddStreetPart(street, 0, 0);
  r.SetStreetPartElementListText(street, part, 0, Units(heap, u"12"));
  const std::uint64_t code = r.AddPostalCodeEntry(1);
  r.SetPostalCodeElementListText(code, 1,
                                 Units(heap, france ? u"75002" : india ? u"560001" : u"10115"));
  const std::uint64_t locality = r.AddLocalityEntry(1);
  r.SetLocalityElementListText(locality, 1,
                               Units(heap, france ? u"PARIS" : india ? u"BENGALURU" : u"BERLIN"));
  const std::uint64_t c = r.AddCountryEntry(1, 0);
  r.SetCountryIndex(c, country);
}

void BM_ReadResult(benchmark::State& state, std::int32_t country, bool certified) {
  CountingAllocator system;
  ZBRL::MemoryRegion region =
      ZBRL::MemoryRegion::ConstructFromParent(&system, true, 8u << 20, "Bench region");
  Parameters parameters;
  if (certified) parameters.Process.Mode = kModeCertified;
  parameters.Result.FormatWithCountry = kSwitchOn;
  AddressRecord input(&region);
  AddressRecord result(&region);
  FillResult(result, &region, country);
  ResultFormatContext context(&region, input, parameters);
  context.ApplyParameters(parameters, 0);
  context.ResetForCountry(country, country, "00000000000000000000");
  UniString out(&region);
  auto readAll = [&] {
    result.ClearFormattedAddressLines();
    context.PrepareForOutput(result, input);
    const std::uint64_t lines = context.BuildAddressLines();
    for (std::uint64_t k = 0; k < lines; ++k) context.FormattedLineText(out, k);
    context.AddressCompleteText(out);
    for (const ItemElementInfo& info : kItemElements) {
      const std::uint64_t n = context.ItemCount(info.element);
      for (std::uint64_t k = 0; k < n; ++k) context.ItemText(out, info.element, k, info.defaultType);
    }
    context.LineText(out, ResultElementOf("CountrySpecificLocalityLine"), 0);
    for (const EnrichmentInfo& info : kEnrichments) context.EnrichmentStatus(out, info.element);
  };
  // The first read builds the recipient and delivery stores, the second
  // settles the storage the cleared line store keeps.
  readAll();
  readAll();
  const std::uint64_t baseline = region.GetLiveBytes();
  const std::int64_t before = system.count;
  std::uint64_t growth = 0;
  for (auto _ : state) {
    readAll();
    growth = std::max(growth, region.GetLiveBytes() - baseline);
  }
  ReportAllocations(state, system, before);
  state.counters["region_growth"] = static_cast<double>(growth);
}
BENCHMARK_CAPTURE(BM_ReadResult, DEU, Country::kDEU, false);
BENCHMARK_CAPTURE(BM_ReadResult, FRA_certified, Country::kFRA, true);
BENCHMARK_CAPTURE(BM_ReadResult, IND, Country::kIND, false);

// A same-country reset and the strategy selectors allocate nothing.
void BM_SameCountryResetAndSelectors(benchmark::State& state) {
  CountingAllocator system;
  ZBRL::MemoryRegion region =
      ZBRL::MemoryRegion::ConstructFromParent(&system, true, 1u << 20, "Bench region");
  Parameters parameters;
  AddressRecord input(&region);
  AddressRecord result(&region);
  FillResult(result, &region, Country::kDEU);
  ResultFormatContext context(&region, input, parameters);
  context.ResetForCountry(Country::kDEU, Country::kDEU, "00000000000000000000");
  context.PrepareForOutput(result, input);
  const std::uint64_t baseline = region.GetLiveBytes();
  const std::int64_t before = system.count;
  for (auto _ : state) {
    context.ResetForCountry(Country::kDEU, Country::kDEU, "00000000000000000000");
    benchmark::DoNotOptimize(context.SelectStrategy());
    benchmark::DoNotOptimize(context.SelectDeliveryTemplate());
    benchmark::DoNotOptimize(context.SelectRecipientTemplate());
    benchmark::DoNotOptimize(context.SelectLocalityLineTemplate());
  }
  ReportAllocations(state, system, before);
  state.counters["region_growth"] = static_cast<double>(region.GetLiveBytes() - baseline);
}
BENCHMARK(BM_SameCountryResetAndSelectors);

}  // namespace

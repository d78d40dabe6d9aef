// Parses free address lines with the countries' real rule lists: the German
// lines "Berliner Straße 12" / "10115 Berlin" / "Deutschland", one long
// Canadian line, and one address for each family of street rules (a Canadian
// unit line, a Brazilian block, a German compound, Turkish, Thai, Mexican
// and Singaporean lines), the grammar lines of the C interface's examples (a
// British contact, a Canadian box, a New Zealand rural delivery), a
// Canadian unit-civic line, a contact line of 4 to 20 "AND" joins, and the
// last-line, building and sub-building forms (French and Irish last lines,
// a Mexican block and lot, a Spanish floor and door, an Australian locality
// reached via another, Indian lines in free order and one French line of
// about 40 tokens). Each
// parse gets a fresh parser and workspace, as the engine
// gives every request. Reports addresses per second (items/s), heap blocks,
// rule trials and scored combinations per address, and the largest total of
// trials and of combinations any one parse reached next to the ceilings the
// runtime enforces (150,000 trials per parse, 100,000 combinations per line
// group's choice; a parse chooses for up to three groups).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "model/AddressRecord.h"
#include "parse/CandidateWriteBack.h"
#include "parse/CombinationChoice.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using bench::CountingAllocator;
using bench::ReportAllocations;

struct Lines {
  std::int32_t country;
  std::vector<std::u16string> formatted;
  std::vector<std::u16string> recipient = {};
};

const Lines kGerman{Country::kDEU, {u"Berliner Straße 12", u"10115 Berlin", u"Deutschland"}};
const Lines kCanadianLong{
    Country::kCAN,
    {u"Apt 1204 Tower B 1500 Rue Sainte-Catherine Ouest CP 6128 Succ Centre-Ville "
     u"Montreal QC H3C 3J7 Canada"}};

const Lines kCanadianUnit{Country::kCAN, {u"12 Main St W Apt 5", u"Toronto ON M5V 3L9"}};
const Lines kBrazilianBlock{Country::kBRA, {u"QD 5 Alfa 7 10 Loja", u"Brasilia DF 70000-000"}};
const Lines kGermanCompound{Country::kDEU, {u"Hauptstraße 5", u"10115 Berlin"}};
const Lines kTurkish{Country::kTUR, {u"Lale Sokak Gul Apt 12", u"34000 Istanbul"}};
const Lines kThai{Country::kTHA, {u"99 Sukhumvit Road", u"Khlong Toei Bangkok 10110"}};
const Lines kMexican{Country::kMEX, {u"Calle 12 34-56", u"06000 Ciudad de Mexico"}};
const Lines kSingaporean{Country::kSGP, {u"12 Ang Mo Kio Avenue 3", u"Singapore 560012"}};

const Lines kBritishContact{Country::kGBR,
                            {u"JOHN SMITH", u"10 Downing Street", u"London", u"SW1A 2AA"}};
const Lines kCanadianBox{Country::kCAN, {u"BOX 123", u"OTTAWA ON K1A 0B1"}};
const Lines kRuralDelivery{Country::kNZL, {u"R D 2", u"Wellington"}};
const Lines kCanadianUnitCivic{Country::kCAN, {u"12-345 MAIN ST", u"OTTAWA ON K1A 0B1"}};

const Lines kFrench{Country::kFRA, {u"10 Rue de Rivoli", u"75008 Paris Cedex 08", u"France"}};
const Lines kIrish{Country::kIRL, {u"12 Main Street", u"Dublin 4", u"Ireland"}};
const Lines kMexicanBlockLot{Country::kMEX,
                             {u"CALLE HIDALGO 12 Mz 5 Lt 3", u"06000 CIUDAD DE MEXICO"}};
const Lines kSpanishFloorDoor{Country::kESP, {u"CALLE MAYOR 5", u"3\u00BA A", u"28013 MADRID"}};
const Lines kAustralianVia{Country::kAUS, {u"12 Main St", u"Goulburn via Yass NSW 2580"}};
const Lines kIndianFreeOrder{Country::kIND, {u"Karnataka", u"Bangalore 560001", u"12 MG Road"}};
// One line of 41 tokens in 19 words (a formatted line of more than 20 words
// is not taken): recipient, building, floor and door, number, street, post
// box and last line.
const Lines kFrenchOneLine{
    Country::kFRA,
    {u"Ste.Exemple S.A. Mme.M.Dupont Bat.A1 Res.Les.Jardins Esc.3 Et.2 Porte.5 Apt.12B "
     u"Entree.B 12bis R.de.la.Republique Zone.Ind.Nord B.P.123 75008 Paris Cedex 08 France"}};

ElementItemList Item(const std::u16string& line, Allocator* heap) {
  const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
      heap, line.data(), static_cast<std::uint32_t>(line.size()));
  return ElementItemList(heap, text, 0, 0, EmptyUniString);
}

void Fill(AddressRecord& r, const Lines& lines, Allocator* heap) {
  for (const std::u16string& line : lines.recipient) {
    r.SetRecipientLineElementList(r.AddRecipientLineEntry(0, 0), 0, Item(line, heap));
  }
  for (const std::u16string& line : lines.formatted) {
    r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0,
                                         Item(line, heap));
  }
}

void ParseLines(benchmark::State& state, const Lines& lines) {
  CountingAllocator heap;
  AddressRecord input(&heap);
  Fill(input, lines, &heap);
  const std::int64_t before = heap.count;
  std::uint64_t trials = 0, combinations = 0, maxTrials = 0, maxCombinations = 0;
  for (auto _ : state) {
    std::int32_t country = lines.country;
    GeneralParser parser(&heap);
    ParseWorkspace& ws = *parser.GetWorkspace();
    InputRequest request;
    LoadInput(ws, parser.GetTokenizer(), input, country, request);
    parser.LoadCountryRuleLists(country);
    parser.Run(country, ParseRunSettings{});
    const std::uint64_t t = parser.GetTokenizer().GetTotalRuleSteps();
    const std::uint64_t c = parser.GetScoredCombinations();
    trials += t;
    combinations += c;
    maxTrials = std::max(maxTrials, t);
    maxCombinations = std::max(maxCombinations, c);
    bool capped = false;
    const std::uint64_t n = parser.GetResultCount(capped);
    for (std::uint64_t r = 0; r < n; ++r) {
      AddressRecord out(&heap);
      WriteCandidate(ws, input, out, r);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations());
  ReportAllocations(state, heap, before);
  using benchmark::Counter;
  state.counters["trials"] = Counter(static_cast<double>(trials), Counter::kAvgIterations);
  state.counters["combinations"] =
      Counter(static_cast<double>(combinations), Counter::kAvgIterations);
  state.counters["maxTrials"] = static_cast<double>(maxTrials);
  state.counters["trialCeiling"] = static_cast<double>(Tokenizer::kTotalRuleStepLimit);
  state.counters["maxCombinations"] = static_cast<double>(maxCombinations);
  state.counters["combinationCeiling"] = static_cast<double>(kMaxScoredCombinations);
}

void BM_ParseGermanLines(benchmark::State& state) { ParseLines(state, kGerman); }
BENCHMARK(BM_ParseGermanLines);

void BM_ParseLongCanadianLine(benchmark::State& state) { ParseLines(state, kCanadianLong); }
BENCHMARK(BM_ParseLongCanadianLine);

// One address per family of street rules.
void BM_ParseStreetFamilies(benchmark::State& state, const Lines* lines) {
  ParseLines(state, *lines);
}
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, CAN_unit, &kCanadianUnit);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, BRA_block, &kBrazilianBlock);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, DEU_compound, &kGermanCompound);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, TUR, &kTurkish);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, THA, &kThai);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, MEX, &kMexican);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, SGP, &kSingaporean);

// The lines of the C interface's grammar examples and a unit-civic line.
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, GBR_contact, &kBritishContact);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, CAN_box, &kCanadianBox);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, NZL_rural_delivery, &kRuralDelivery);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, CAN_unit_civic, &kCanadianUnitCivic);

// Last lines, buildings and sub-buildings.
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, FRA_cedex, &kFrench);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, IRL_district, &kIrish);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, MEX_block_lot, &kMexicanBlockLot);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, ESP_floor_door, &kSpanishFloorDoor);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, AUS_via, &kAustralianVia);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, IND_free_order, &kIndianFreeOrder);
BENCHMARK_CAPTURE(BM_ParseStreetFamilies, FRA_one_line, &kFrenchOneLine);

// "X AND X AND ... X" with state.range(0) joins on a British contact line:
// the contact scan splits at every join, so its cost grows with them. As a
// formatted line it is taken only up to 9 joins (20 words, and 20 tokens a
// line beside another line); as the only line, a recipient line, at any
// length the token limit of a parse allows (20 joins: 41 tokens).
std::u16string ContactJoins(std::int64_t joins) {
  std::u16string line = u"X";
  for (std::int64_t i = 0; i < joins; ++i) line += u" AND X";
  return line;
}
void BM_ParseContactJoins(benchmark::State& state) {
  ParseLines(state, Lines{Country::kGBR, {ContactJoins(state.range(0)), u"London"}});
}
BENCHMARK(BM_ParseContactJoins)->Arg(4)->Arg(8)->Arg(12)->Arg(20);
void BM_ParseContactJoinsRecipientLine(benchmark::State& state) {
  ParseLines(state, Lines{Country::kGBR, {}, {ContactJoins(state.range(0))}});
}
BENCHMARK(BM_ParseContactJoinsRecipientLine)->Arg(4)->Arg(8)->Arg(12)->Arg(20);

}  // namespace
}  // namespace QV

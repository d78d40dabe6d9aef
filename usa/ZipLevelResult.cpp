// CompleteZipLevelResult: the city, state and ZIP code of an unmatched US
// address from the general-delivery records of its last line.

#include "usa/ZipLevelResult.h"

#include <algorithm>

#include "refdata/ContextCache.h"
#include "refdata/DatabaseManager.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassSteps.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/UsTableAccess.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// Candidate marks of the matcher read and set here.
constexpr int kFlagLocalitySimilar = 6;  // the record's city is the input's, or close to it
constexpr int kFlagZipAgrees = 31;       // the ZIP code was found
constexpr int kFlagLocalityScored = 32;  // the city was found
constexpr int kFlagSeveralResults = 34;  // more records than one fit

// What the general-delivery records of one last line say.
struct ZipLevel {
  explicit ZipLevel(ZBRL::Allocator* a) : city(a), state(a), zip(a) {}
  bool found = false;    // a record fits
  bool several = false;  // more than one does: a city of several ZIP codes
  bool similar = false;  // the record's city is (close to) the input's
  ByteString city, state, zip;
};

// The processor of one look-up, released on every path.
class Probe {
 public:
  Probe(ZBRL::Allocator* allocator, const CassProcessor& run) : m_allocator(allocator) {
    void* storage = ZBRL::Allocate(allocator, sizeof(CassProcessor));
    // Room for two results and interactive: a second record that fits is
    // reported. The forms are the run's.
    m_p = CassProcessor::Construct(storage, allocator, 2);
    m_p->InteractiveMode = 1;
    m_p->AbbreviateElements = run.AbbreviateElements;
    m_p->PreserveLocalityAlias = run.PreserveLocalityAlias;
    m_p->LocalityAliasOff = run.LocalityAliasOff;
    m_p->LongDescriptors = run.LongDescriptors;
    m_p->ShortDescriptors = run.ShortDescriptors;
    m_p->PreserveDescriptors = run.PreserveDescriptors;
  }
  ~Probe() { CassProcessor::Destruct({m_allocator, m_p}); }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  CassProcessor& operator*() const { return *m_p; }

 private:
  ZBRL::Allocator* m_allocator;
  CassProcessor* m_p;
};

ZipLevel LookUp(ZBRL::Allocator* allocator, const DatabaseManager* manager, ContextCache* cache,
                const EmbeddedTables* const* tables, const CassProcessor& run, bool withZip) {
  ZipLevel level(allocator);
  Probe probe(allocator, run);
  CassProcessor& p = *probe;
  p.Input.DeliveryLine.AssignCString("GENERAL DELIVERY");
  // The run's city, state and ZIP code go in as the elements they are, so
  // that the look-up reads the city as the city (a city named like a state,
  // CALIFORNIA, is not taken for the state again).
  p.Input.City.Assign(run.Parsed.City);
  p.Input.State.Assign(run.Parsed.State);
  if (withZip) p.Input.Zip.Assign(run.Parsed.Zip);
  // The look-up's matcher works on the request's allocator, as a re-run
  // on a second processor does.
  CassProcessor::Run(allocator, allocator, manager, cache, tables, p, false, nullptr);
  if (p.Candidates.Count() == 0) return level;
  const CassCandidate& c = *p.Candidates[0];
  level.found = !Empty(c.CarrierRoute.Get()) && !Empty(c.City.Get()) && !Empty(c.State.Get()) &&
                !Empty(c.Zip.Get());
  level.several = c.MatchFlags[kFlagSeveralResults] != 0 || p.ResultCount > 1;
  level.similar = c.MatchFlags[kFlagLocalitySimilar] != 0;
  level.city.Assign(c.City.Get());
  level.state.Assign(c.State.Get());
  level.zip.Assign(c.Zip.Get());
  return level;
}

// True when every record the city index lists under `city` alone is
// listed under the city in `state` too: the city lies in that one state.
bool CityOfOneState(ZBRL::Allocator* allocator, const DatabaseManager* manager, ContextCache* cache,
                    const ByteString& city, const ByteString& state) {
  if (manager == nullptr || Empty(city) || state.GetLength() != 2) return false;
  const UsTableAccess tables{allocator, manager->GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive),
                             cache != nullptr ? cache->ForReads() : nullptr};
  if (tables.m_pDatabase == nullptr || !tables.IsUsable()) return false;
  ByteString alone(allocator, city);
  alone.ToUpper();
  ByteString inState(alone);
  alone.Truncate(28);
  inState.Truncate(25);
  inState.AppendChar('_');
  inState.Append(state);
  const std::uint32_t all = tables.FindText(UsTableRoles::kCityIndex, alone);
  const std::uint32_t one = tables.FindText(UsTableRoles::kCityIndex, inState);
  if (all == 0 || one == 0) return false;
  UsCityRecord a, b;
  tables.ReadCityRecord(a, all);
  tables.ReadCityRecord(b, one);
  return a.idCount != 0 && a.idCount == b.idCount;
}

// The state and territory codes of the ZIP list, military ones included.
constexpr const char* kStateCodes[] = {
    "AA", "AE", "AK", "AL", "AP", "AR", "AS", "AZ", "CA", "CO", "CT", "DC", "DE",
    "FL", "FM", "GA", "GU", "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA",
    "MD", "ME", "MH", "MI", "MN", "MO", "MP", "MS", "MT", "NC", "ND", "NE", "NH",
    "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA", "PR", "PW", "RI", "SC", "SD",
    "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"};
constexpr std::size_t kStateCodeCount = sizeof kStateCodes / sizeof kStateCodes[0];

// A state in which the city index lists a city, with the number of records
// it lists there.
struct StateOfCity {
  const char* code;
  std::uint32_t records;
};

// The states in which the city index lists `city`, the one of most records
// first (a tie in the order of the codes); their number is returned.
std::size_t StatesOfCity(ZBRL::Allocator* allocator, const DatabaseManager* manager,
                         ContextCache* cache, const ByteString& city,
                         StateOfCity (&states)[kStateCodeCount]) {
  if (manager == nullptr || Empty(city)) return 0;
  const UsTableAccess tables{allocator, manager->GetUsDatabase(Country::kUSA, kDatabaseBatchInteractive),
                             cache != nullptr ? cache->ForReads() : nullptr};
  if (tables.m_pDatabase == nullptr || !tables.IsUsable()) return 0;
  ByteString key(allocator, city);
  key.ToUpper();
  key.Truncate(25);
  key.AppendChar('_');
  const std::int32_t stem = static_cast<std::int32_t>(key.GetLength());
  std::size_t n = 0;
  for (const char* code : kStateCodes) {
    key.Truncate(stem);
    key.AppendCString(code);
    const std::uint32_t number = tables.FindText(UsTableRoles::kCityIndex, key);
    if (number == 0) continue;
    UsCityRecord record;
    tables.ReadCityRecord(record, number);
    if (record.idCount == 0) continue;
    states[n++] = {code, record.idCount};
  }
  std::stable_sort(states, states + n, [](const StateOfCity& a, const StateOfCity& b) {
    return a.records > b.records;
  });
  return n;
}

// INTERACTIVE: a city written without its state that lies in several gives
// one candidate per state, each with its state and no ZIP code, the state
// of most records first; the result count is the number of states. False
// when the city index lists the city in fewer than two states.
bool ListCityInEachState(ZBRL::Allocator* allocator, const DatabaseManager* manager,
                         ContextCache* cache, CassProcessor& run, const ByteString& city) {
  StateOfCity states[kStateCodeCount];
  const std::size_t n = StatesOfCity(allocator, manager, cache, city, states);
  if (n < 2) return false;
  const std::uint64_t listed = std::min<std::uint64_t>(n, run.Candidates.Count());
  const CassCandidate& w = *run.Candidates[0];
  for (std::uint64_t i = 0; i < listed; ++i) {
    CassCandidate& c = *run.Candidates[i];
    if (i != 0) c.CopyFrom(w);
    c.City.Set(city);
    c.State.Set(ByteString(allocator, states[i].code));
    ClearLazy(c.Zip);
    ClearLazy(c.Zip4);
    c.MatchFlags[kFlagLocalityScored] = 1;
    BuildLastLineMatched(run, i);
  }
  run.ResultCount = n;
  return true;
}

// True when the input names a state and the record found lies in another:
// the record is a namesake of the input's city there, which confirms
// nothing of the last line typed.
bool OfAnotherState(const CassProcessor& run, const ZipLevel& level) {
  if (Empty(run.Parsed.State)) return false;
  ByteString typed(run.Parsed.State);
  typed.ToUpper();
  return !typed.Equals(level.state) && !run.Standard.State.Equals(level.state);
}

}  // namespace

void CompleteZipLevelResult(ZBRL::Allocator* allocator, const DatabaseManager* manager,
                            ContextCache* cache, const EmbeddedTables* const* tables,
                            CassProcessor& run) {
  if (run.LocalityLevelScope != 0 || run.StreetLevelScope != 0 || run.DeliveryPointLevelScope != 0 ||
      run.Candidates.Count() == 0) {
    return;
  }
  CassCandidate& w = *run.Candidates[0];
  if (!Empty(w.CarrierRoute.Get()) || (Empty(run.Parsed.City) && Empty(run.Parsed.Zip))) return;
  const bool hasCity = !Empty(run.Parsed.City), hasZip = !Empty(run.Parsed.Zip);
  ZipLevel level = LookUp(allocator, manager, cache, tables, run, true);
  // A ZIP code of another city, or one the city does not decide: the city
  // and state are looked up without it, and the ZIP code is not kept.
  bool dropZip = false;
  if (hasCity && hasZip && (!level.found || level.several || !level.similar)) {
    level = LookUp(allocator, manager, cache, tables, run, false);
    dropZip = true;
  }
  if (!level.found) return;
  // A record found by the city's name alone, in another state than the one
  // typed, is a namesake of the city there (ROCK MI for ROCK NC): the typed
  // state stays and the city is not confirmed. Only a ZIP code of the city
  // puts it into another state; one of another city is not kept.
  if ((!hasZip || dropZip) && OfAnotherState(run, level)) {
    if (dropZip) {
      ClearLazy(w.Zip);
      ClearLazy(w.Zip4);
      BuildLastLineMatched(run, 0);
    }
    return;
  }
  // The reference holds the city; of several places, the city and state
  // are taken in their standard form only where the input's state picks
  // them.
  w.MatchFlags[kFlagLocalityScored] = 1;
  // A city of several ZIP codes written without its state: the state is
  // added where the city lies in one, and no ZIP code is chosen.
  if (level.several && hasCity && Empty(run.Parsed.State) && level.similar &&
      CityOfOneState(allocator, manager, cache, level.city, level.state)) {
    w.City.Set(level.city);
    w.State.Set(level.state);
    ClearLazy(w.Zip);
    ClearLazy(w.Zip4);
    BuildLastLineMatched(run, 0);
    return;
  }
  // Of several states, INTERACTIVE lists the city in each.
  if (level.several && hasCity && Empty(run.Parsed.State) && level.similar &&
      run.InteractiveMode != 0 && ListCityInEachState(allocator, manager, cache, run, level.city)) {
    return;
  }
  if (level.several && (Empty(run.Parsed.State) || !hasCity)) return;
  w.City.Set(level.city);
  w.State.Set(level.state);
  if (!level.several) {
    if (!w.Zip.Get().Equals(level.zip)) ClearLazy(w.Zip4);
    w.Zip.Set(level.zip);
  } else if (dropZip) {
    ClearLazy(w.Zip);
    ClearLazy(w.Zip4);
  }
  if (!level.several) w.MatchFlags[kFlagZipAgrees] = 1;
  BuildLastLineMatched(run, 0);
}

}  // namespace QV

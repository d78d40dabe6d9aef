// CountryProcessorBRA: the country processor of Brazil (country index 31).
// The process driver makes one per QV_Process call whose address country is
// Brazil, runs it once and destroys it; everything else it does happens in
// the base run sequence, through the slots its overrides answer.
//
//     CountryProcessorBRA processor(arguments);
//     std::int32_t internal = processor.Run();
//
// Brazilian conventions it applies: cities that bear their state's name
// ("SAO PAULO" -> SP, "RIO DE JANEIRO" -> RJ) read as a second locality
// become the candidate's state, and the country rules of set 2 rework
// streets, localities and buildings that the parser cut apart wrongly.
//
// The Brazilian bodies carry their own names; the slot overrides run them
// from the base's call sites.
//
// Errors: none of its own; allocation failures of the texts travel to the
// API boundary as in the base.
//
// Thread-safety: one object per process call, used on the calling thread;
// the Brazilian tables are constant.

#ifndef QV_PROCESSORS_COUNTRIES_BRA_COUNTRYPROCESSORBRA_H
#define QV_PROCESSORS_COUNTRIES_BRA_COUNTRYPROCESSORBRA_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

// The bits of rule set 2 that the Brazilian country rules record in a
// candidate's rule history (one rule, one bit).
namespace BrazilRule {
constexpr std::uint32_t kSplitNumberFromStreetName = 0;
constexpr std::uint32_t kSecondStreetToDependentLocality = 1;
constexpr std::uint32_t kBuildingToLocality = 2;
constexpr std::uint32_t kStreetFromInputLine = 3;
constexpr std::uint32_t kSplitKilometreFromDeliveryService = 4;
constexpr std::uint32_t kMergeHouseNumberIntoStreetName = 5;
constexpr std::uint32_t kFirstStreetToOrganization = 6;
constexpr std::uint32_t kSplitFloorFromStreetName = 7;
constexpr std::uint32_t kSplitKilometreFromStreet = 8;
constexpr std::uint32_t kMergeLotIntoStreetName = 9;
constexpr std::uint32_t kMergeDependentLocalityIntoStreet = 10;
constexpr std::uint32_t kMergeBlockIntoStreetName = 11;
constexpr std::uint32_t kSplitTrailingNumberFromStreetName = 12;
constexpr std::uint32_t kSplitBracketFromStreetName = 13;
constexpr std::uint32_t kSplitSubBuildingWordFromStreetName = 14;
constexpr std::uint32_t kStateNameLocality = 15;
constexpr std::uint32_t kJoinStreetBuildingSubBuilding = 16;
// The rule set the Brazilian rules record in.
constexpr std::uint32_t kSet = 2;
}  // namespace BrazilRule

// The state abbreviation ("SP", "RJ") of a locality text that is, whole and
// exactly, one of the two state names ("SAO PAULO", "RIO DE JANEIRO", upper
// case without accents); nullptr for any other text.
const char* BrazilianStateOfLocality(const UniString& text);

class CountryProcessorBRA : public CountryProcessor {
 public:
  explicit CountryProcessorBRA(const CountryProcessorArguments& arguments);
  ~CountryProcessorBRA() override = default;

  // ---- State-name localities ----------------------------------------------
  // Of the first two level-1 localities, the first that names a state is
  // converted (ConvertStateNameLocality). Replaces the base repairs; what
  // the conversion answers is not the base's concern, it goes on with the
  // candidate in any case.
  void RepairCandidateElements(CandidateRecord& candidate) override;
  // Locality i, when its text (upper-cased, accents dropped) is a state
  // name: with a province naming that state the locality becomes a residue;
  // with another province the locality goes, the province becomes a residue
  // and a new province (level flags 0x41) holds the name in list 3; without
  // a province that new province is added and the locality stays. True when
  // the candidate was changed.
  bool ConvertStateNameLocality(CandidateRecord& candidate, std::uint64_t i);

  // ---- Country rules -------------------------------------------------------
  // The Brazilian rules in their fixed order; true stops the rule pass on
  // this candidate.
  bool ApplyCountryRules(CandidateRecord& candidate) override;

  // The rules. Each takes the candidate and the entries it works on and
  // answers true when the rule pass must stop on the candidate. Virtual so
  // that the order of the dispatcher can be watched.
  virtual bool SplitKilometreFromDeliveryService(CandidateRecord& c, std::uint64_t f,
                                                 std::uint64_t a);
  virtual bool SplitKilometreFromStreet(CandidateRecord& c, std::uint64_t a);
  virtual bool StreetFromInputLine(CandidateRecord& c, std::uint64_t a);
  virtual bool MergeHouseNumberIntoStreetName(CandidateRecord& c, std::uint64_t a,
                                              std::uint64_t g, bool sameOrigin);
  virtual bool MergeBlockIntoStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool JoinStreetBuildingSubBuilding(CandidateRecord& c, std::uint64_t a,
                                             std::uint64_t e, std::uint64_t g);
  virtual bool SplitSubBuildingWordFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool SplitTrailingNumberFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool SplitNumberFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool SplitBracketFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool MergeLotIntoStreetName(CandidateRecord& c, std::uint64_t a, std::uint64_t g);
  virtual bool MergeDependentLocalityIntoStreet(CandidateRecord& c, std::uint64_t a,
                                                std::uint64_t d);
  // The base rule that moves a trailing number out of the street's ADD_INFO.
  virtual bool MoveTrailingNumberFromAddInfo(CandidateRecord& c, std::uint64_t a);
  virtual bool FirstStreetToOrganization(CandidateRecord& c, std::uint64_t b);
  virtual bool SplitFloorFromStreetName(CandidateRecord& c, std::uint64_t a, std::uint64_t b);
  virtual bool StateNameLocalityRule(CandidateRecord& c, std::uint64_t locality);
  virtual bool SecondStreetToDependentLocality(CandidateRecord& c, std::uint64_t a,
                                               std::uint64_t b);
  virtual bool BuildingToLocality(CandidateRecord& c, std::uint64_t e, std::uint64_t locality);

  // The first postal code is "14780972" or the first locality is
  // "BARRETOS" (any case): numbered avenues are written "AVENIDA 15" there.
  bool IsBarretosAddress(const CandidateRecord& candidate) const;
  // True when a number after the Brazilian street name `name` belongs to
  // the name ("RUA Q", a block or lot word at its end); false for a
  // street-type word alone ("AVENIDA").
  bool IsNumberedStreetName(const CandidateRecord& candidate, const UniString& name) const;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_BRA_COUNTRYPROCESSORBRA_H

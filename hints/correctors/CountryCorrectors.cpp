// The correction sequences of the countries with correctors of their own.
// "Base" is the base corrector's phase of the same name and pass.

#include "hints/correctors/CountryCorrectors.h"

#include <new>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Constructs in memory the caller provides, so the block must outlive the corrector and be aligned
// for it.
template <typename Corrector>
HintCorrector* Build(void* block, ZBRL::Allocator* allocator, HintStore& store,
                     const TokenRange& range, const std::uint64_t* tokenCount,
                     HintContext& context, CombinationList& results) {
  // The block has room for a base corrector only; a field added to a subclass stops the build here
  // instead of writing past the block.
  static_assert(sizeof(Corrector) == sizeof(HintCorrector),
                "country correctors add no state");
  return new (block) Corrector(allocator, store, range, tokenCount, context, results);
}

}  // namespace

HintCorrector* ConstructCountryCorrector(void* block, std::int32_t country,
                                         ZBRL::Allocator* allocator, HintStore& store,
                                         const TokenRange& range, const std::uint64_t* tokenCount,
                                         HintContext& context, CombinationList& results) {
#define QV_BUILD(Name) Build<Name>(block, allocator, store, range, tokenCount, context, results)
  // Belgium, Italy, Norway and Sweden have classes without overrides and so behave like the
  // default. Spain takes its phases from Argentina and New Zealand from Great Britain, through
  // inheritance.
  switch (country) {
    case Country::kARG: return QV_BUILD(HintCorrectorARG);
    case Country::kAUS: return QV_BUILD(HintCorrectorAUS);
    case Country::kAUT: return QV_BUILD(HintCorrectorAUT);
    case Country::kBEL: return QV_BUILD(HintCorrectorBEL);
    case Country::kBRA: return QV_BUILD(HintCorrectorBRA);
    case Country::kCAN: return QV_BUILD(HintCorrectorCAN);
    case Country::kCHE: return QV_BUILD(HintCorrectorCHE);
    case Country::kDNK: return QV_BUILD(HintCorrectorDNK);
    case Country::kESP: return QV_BUILD(HintCorrectorESP);
    case Country::kFIN: return QV_BUILD(HintCorrectorFIN);
    case Country::kFRA: return QV_BUILD(HintCorrectorFRA);
    case Country::kGBR: return QV_BUILD(HintCorrectorGBR);
    case Country::kIRL: return QV_BUILD(HintCorrectorIRL);
    case Country::kITA: return QV_BUILD(HintCorrectorITA);
    case Country::kLUX: return QV_BUILD(HintCorrectorLUX);
    case Country::kMEX: return QV_BUILD(HintCorrectorMEX);
    case Country::kNLD: return QV_BUILD(HintCorrectorNLD);
    case Country::kNOR: return QV_BUILD(HintCorrectorNOR);
    case Country::kNZL: return QV_BUILD(HintCorrectorNZL);
    case Country::kSWE: return QV_BUILD(HintCorrectorSWE);
    case Country::kUSA: return QV_BUILD(HintCorrectorUSA);
    default: return QV_BUILD(HintCorrector);
  }
#undef QV_BUILD
}

// ---- Argentina, and Spain and Mexico after it ----

void HintCorrectorARG::PhaseA() {
  // Works on the whole range at once, and before the per-position rule, which then meets the hints
  // that are left.
  correctHints_Deactivate_bad_PC_SecondForm();
  ForEachPosition([this](std::uint64_t p) { correctHints_Deactivate_Only_one_PC100_perc(p); });
  BasePhaseA();
}

void HintCorrectorARG::PhaseB(std::int32_t pass) {
  if (pass == 1) {
    // Only pass 1 has these rules; in any other pass this phase is just the base phase. Mexico
    // relies on that below.
    ForEachPosition([this](std::uint64_t p) {
      correctHints_Deactivate_ALL_including_MD_wenn_in_good_ST_range(p);
      correctHints_Deactivate_NR_wenn_in_good_PC_range_SecondForm(p);
      correctHints_Deactivate_ALL_wenn_in_PC_range(p);
    });
  }
  BasePhaseB(pass);
}

void HintCorrectorARG::PhaseC(std::int32_t pass) {
  // The five rules run in turn at one position before the next is visited, so each can build on
  // what the ones above it added there. They run whatever the pass.
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Expand_ST_to_NR(p);
    correctHints_Expand_ST_to_PC_or_LO(p);
    correctHints_Join_LO_LO(p);
    correctHints_Set_LO_wenn_missing_and_no_hints(p);
    correctHints_Expand_LO_to_the_right(p);
  });
  BasePhaseC(pass);
}

void HintCorrectorMEX::PhaseB(std::int32_t pass) {
  // Passes other than 0 take Argentina's sequence, base phase included, hence the return. In pass
  // 0 Argentina has no rules of its own, so calling the base phase directly below skips nothing.
  if (pass != 0) {
    HintCorrectorARG::PhaseB(pass);
    return;
  }
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Deactivate_CAL_left_to_NR(p);
    correctHints_Deactivate_DAL_right_to_NR(p);
    correctHints_Join_LO_LO_MEX(p);
  });
  BasePhaseB(pass);
}

// ---- Australia ----

void HintCorrectorAUS::PhaseB(std::int32_t pass) {
  // Runs ahead of the base phase in every pass, so the base rules already see the added streets.
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Set_ST_between_NR_and_LO(p);
    correctHints_Ordinal_Number(p);
  });
  BasePhaseB(pass);
}

// ---- Austria, and Switzerland after it ----

void HintCorrectorAUT::PhaseB(std::int32_t pass) {
  // Passes 0 and 1 have different lists, with correctHints_Seperate_STnum_PCnum in both; later
  // passes would go straight to the base phase. Switzerland inherits this method unchanged.
  if (pass == 1) {
    ForEachPosition([this](std::uint64_t p) {
      correctHints_Seperate_STnum_PCnum(p);
      correctHints_Expand_LO_to_the_right(p);
      correctHints_add_ST_if_NR_is_on_the_right(p);
    });
  } else if (pass == 0) {
    ForEachPosition([this](std::uint64_t p) {
      correctHints_Join_STnum_Alpha(p);
      correctHints_Seperate_STnum_PCnum(p);
      correctHints_Deavtivate_ALL_wenn_good_LO(p);
      correctHints_Deactivate_NR_wenn_PC_and_NR_exists(p);
    });
  }
  BasePhaseB(pass);
}

void HintCorrectorAUT::PhaseC(std::int32_t pass) {
  ForEachPosition([this](std::uint64_t p) { correctHints_Set_ST_wenn_missing_and_have_NT(p); });
  BasePhaseC(pass);
  // These two come after the base phase so that they also reach the number and street hints it
  // adds.
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Deactivate_NR_with_SBLDGdesc(p);
    correctHints_Deactivate_ST_with_SBLDGdesc(p);
  });
}

void HintCorrectorCHE::PhaseA() {
  // The base phase runs the percentage rule once more for every position.
  ForEachPosition([this](std::uint64_t p) { correctHints_Low_Percentage(p); });
  BasePhaseA();
}

void HintCorrectorCHE::PhaseC(std::int32_t pass) {
  ForEachPosition([this](std::uint64_t p) { correctHints_Set_ST_wenn_missing_and_have_NT(p); });
  // Calls the base phase and not Austria's, so the two SBLDGdesc rules that end Austria's phase do
  // not run for Switzerland.
  BasePhaseC(pass);
}

// ---- Brazil ----

void HintCorrectorBRA::PhaseB(std::int32_t pass) {
  // Here the base phase comes first, and the Brazilian rules work on the hints it leaves.
  BasePhaseB(pass);
  ForEachPosition([this](std::uint64_t p) { ReadBrazilianComplementAfterDash(p); });
  ForEachPosition([this](std::uint64_t p) { ReadBrazilianDateAsStreetName(p); });
  if (pass == 0) {
    // A sweep of its own: the number signs are read at every position before the next sweep starts
    // switching hints off.
    ForEachPosition([this](std::uint64_t p) { ReadBrazilianNumberSignWithNumber(p); });
    ForEachPosition([this](std::uint64_t p) {
      correctHints_Deactivate_CAL_left_to_NR(p);
      correctHints_Deactivate_DAL_right_to_NR(p);
      DeactivateInsideWholeNumber(p);
      DeactivateInsideKilometreHighway(p);
    });
  }
  ForEachPosition([this](std::uint64_t p) { correctHints_Ordinal_Number(p); });
}

// ---- Canada ----

void HintCorrectorCAN::PhaseB(std::int32_t pass) {
  // A whole postal code (H2X 2T1) is six tokens: none of them is a house
  // number, a street or a province of its own, and no shorter piece of the
  // code leaves a digit over for a number.
  ForEachPosition([this](std::uint64_t p) { correctHints_Deactivate_ALL_wenn_in_PC_range_2nd(p); });
  if (pass == 0) ForEachPosition([this](std::uint64_t p) { correctHints_Ordinal_Number(p); });
  ForEachPosition([this](std::uint64_t p) { correctHints_Join_STnum_STnum_STnum(p); });
  // Extends box hints already in the store. In "PO BOX 1234 STN ADELAIDE" a box hint of 3 tokens
  // ending in the number puts the station at token 3 and its name at 4, so a D_DS hint of 5 tokens
  // is added.
  ForEachPosition([this](std::uint64_t p) { correctHints_DS_Station_CAN(p); });
  BasePhaseB(pass);
}

// ---- Denmark ----

void HintCorrectorDNK::PhaseB(std::int32_t pass) {
  // The number rules are needed once, before the first base phase; later passes run the base phase
  // alone.
  if (pass == 0) {
    ForEachPosition([this](std::uint64_t p) {
      correctHints_Seperate_STnum_PCnum(p);
      correctHints_Deactivate_NR_wenn_in_good_PC_range(p);
    });
  }
  BasePhaseB(pass);
}

// ---- Finland ----

void HintCorrectorFIN::PhaseB(std::int32_t pass) {
  // Waits for pass 1, when the base phase of pass 0 has already had its chance to add a street.
  if (pass == 1) {
    ForEachPosition([this](std::uint64_t p) { correctHints_Set_ST_wenn_missing_and_have_NT(p); });
  }
  BasePhaseB(pass);
}

// ---- France ----

void HintCorrectorFRA::PhaseA() {
  // The first form runs again inside the base phase.
  correctHints_Deactivate_bad_PC();
  // Follows the first form, so it works on what that one left active.
  correctHints_Deactivate_bad_PC_SecondForm();
  BasePhaseA();
}

void HintCorrectorFRA::PhaseB(std::int32_t pass) {
  // All French rules of this phase belong to pass 0, both those before and those after the base
  // phase.
  if (pass != 0) {
    BasePhaseB(pass);
    return;
  }
  // Goes first so that the place rules below meet the longer commune. In "75001 PARIS CEDEX 02" on
  // one line, the PARIS hint at token 1 is added again with 3 tokens and the same percentage, and
  // the hints starting at CEDEX and 02 are switched off.
  ForEachPosition([this](std::uint64_t p) {
    ReadFrenchCedexWithItsCommune(p);
    ReadFrenchDateAsStreetName(p);
  });
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Deactivate_Only_one_LO_on_the_right_side(p);
    correctHints_Deactivate_ALL_including_MD_wenn_in_good_ST_range(p);
    correctHints_Deactivate_LO_before_PC(p);
    correctHints_Deactivate_PV_before_PC(p);
    correctHints_Deactivate_ALL_wenn_in_PC_range(p);
    correctHints_Deavtivate_ALL_wenn_good_LO(p);
    correctHints_Expand_LO_to_the_right(p);
    correctHints_Expand_LO_to_the_left(p);
  });
  // Streets are joined and widened only after the sweep above has finished at every position, so
  // they grow against the settled places and codes.
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Join_STdesc_STname(p);
    correctHints_Expand_ST_to_PC_or_LO(p);
  });
  BasePhaseB(pass);
  // The street expansion is repeated because the base phase may have changed the hints it depends
  // on.
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Expand_if_empty(p);
    correctHints_Expand_ST_to_PC_or_LO(p);
    correctHints_Set_ST_between_NR_and_PC_LO(p);
  });
}

// ---- Great Britain, and New Zealand after it ----

void HintCorrectorGBR::PhaseB(std::int32_t pass) {
  ForEachPosition([this](std::uint64_t p) { correctHints_Ordinal_Number(p); });
  // New Zealand inherits this method, so the country is tested to keep the house name rule to
  // Great Britain.
  if (Country() == Country::kGBR) SetHouseNameBeforeNumberedStreet();
  BasePhaseB(pass);
}

// ---- Ireland ----

void HintCorrectorIRL::PhaseA() {
  // Gives "CO" and the token after it one C_PV1 hint at full percentage, unless "CO" already holds
  // C_PV1.
  ForEachPosition([this](std::uint64_t p) { correctHints_IRL_set_CO_as_PV(p); });
  BasePhaseA();
}

void HintCorrectorIRL::PhaseB(std::int32_t pass) {
  ForEachPosition([this](std::uint64_t p) {
    // Must stay ahead of the province rules below. A C_LO1 hint of 2 tokens after "CO" becomes a
    // C_PV1 hint of 3 tokens with the same percentage, and the C_LO1 hints at both positions are
    // switched off.
    correctHints_CO_plus_LO(p);
    correctHints_Ordinal_Number(p);
    correctHints_Deactivate_left_LO_hints_wenn_STdesc_100(p);
    correctHints_Deactivate_ALL_wenn_in_PV_range(p);
    correctHints_Deactivate_ALL_wenn_in_PC_range_2nd(p);
    correctHints_Set_ST_between_NR_and_PC_PV_or_LO(p);
    correctHints_Deactivate_ALL_wenn_100_LO(p);
    correctHints_Deactivate_NR_wenn_better_NR(p);
  });
  BasePhaseB(pass);
}

// ---- Luxembourg ----

void HintCorrectorLUX::PhaseB(std::int32_t pass) {
  if (pass == 0) {
    ForEachPosition([this](std::uint64_t p) {
      // Comes before the street expansion. For "PACK UP 70 2010" with 2010 as postal code, D_DS
      // covers the first 3 tokens and 2010 loses its number hints.
      correctHints_DS_LUX(p);
      correctHints_Expand_ST_to_PC_or_LO(p);
    });
  }
  BasePhaseB(pass);
}

// ---- The Netherlands ----

void HintCorrectorNLD::PhaseB(std::int32_t pass) {
  if (pass == 0) ForEachPosition([this](std::uint64_t p) { correctHints_Expand_ST_to_NR(p); });
  BasePhaseB(pass);
  // Runs before the number rules, since those end a house number at the next token holding C_PC or
  // C_LO1.
  correctHints_Deactivate_bad_PC_SecondForm();
  ForEachPosition([this](std::uint64_t p) {
    // For "12 A 1017" with 1017 as postal code, the 2 tokens before it are short enough to become
    // one D_NR hint, and streets that begin or end in that stretch are dropped. The second rule
    // does the same from a single letter, and the street rule follows because streets may now be
    // missing.
    correctHints_NR_NLD(p);
    correctHints_NR_NLD2(p);
    correctHints_Set_ST_wenn_missing_and_have_NT(p);
  });
}

// ---- The United States ----

void HintCorrectorUSA::PhaseB(std::int32_t pass) {
  // Repeated in every pass ahead of the base phase, with the street between number and place set
  // before the ordinal and orientation rules look at the same position.
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Set_ST_between_NR_and_LO(p);
    correctHints_Ordinal_Number(p);
    correctHints_Set_ST_between_ORIENT_and_ORIENT_DESC(p);
  });
  BasePhaseB(pass);
}

}  // namespace QV

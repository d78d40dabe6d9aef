// Locality-line rule 50 (IND, first in its list): a line of localities,
// districts, states, a postal code and the country code in any order, read
// piece by piece from the front. Tokens that no grammar takes are skipped,
// but a line where half the steps or more had to skip is refused.
#include <array>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Gathers the pieces of a free-order line into LinePieces and then sorts them into the value's
// slots. RecognizeLine50 and BuildLine50 each run CollectLinePieces afresh, the first with
// passValue and the second with kLineFirstPass, so neither relies on pieces held by the other. The
// build looks up a piece by hint bit with FirstWith and hands it to Fill, which clears its hint
// word. The order of the Fill calls therefore decides where a piece with several bits ends up.
constexpr std::size_t kLocalityPlaces = 6;
constexpr std::size_t kProvincePlaces = 3;

struct LinePieces {
  TokenRange countryCode;
  TokenRange postalCode;
  std::array<TokenRange, kLocalityPlaces> localities;
  std::array<TokenRange, kProvincePlaces> provinces;
  std::size_t localityCount = 0;
  std::size_t provinceCount = 0;
  // Union of the hint bits read so far. A bit stays set when Place replaces its piece, so
  // FirstWith may still find nothing for it.
  ElementHintMask mask = 0;
  std::uint32_t pieces = 0;
};

// Stores a piece in the next place; once all are used the last is replaced.
template <std::size_t N>
void Place(std::array<TokenRange, N>& places, std::size_t& used, const TokenRange& piece) {
  // With N = 3 a fourth piece overwrites index 2 and the count stays 3, which keeps the count a
  // valid loop bound for FirstWith.
  places[used < N ? used : N - 1] = piece;
  if (used < N) ++used;
}

bool CollectLinePieces(const TokenRange& range, std::uint32_t passFlags, LinePieces& out) {
  TokenRange w(range);
  // The token count at the start both caps the number of steps and sets how many skips are
  // tolerated.
  const std::uint64_t n = w.GetCount();
  std::uint64_t steps = 0, skipped = 0;
  while (steps < n && !w.IsEmpty()) {
    bool postalStep = true;
    if ((out.mask & C_ISO) == 0 && IsOwnCountryCodeToken(w)) {
      out.countryCode = range;
      out.countryCode.Subtract(w);
      out.mask |= C_ISO;
    } else if ((out.mask & C_PC) != 0) {
      // A postal code is already held and this step read no country code. Right after a country
      // code the postal grammar is tried regardless, and a second code replaces the first.
      postalStep = false;
    }
    bool progress = false;
    if (postalStep) {
      TokenRange code;
      TakeGrammarPrefix(w, code, PostalCodeGrammar, passFlags);
      if (!code.IsEmpty()) {
        out.postalCode = code;
        out.mask |= C_PC;
        ++out.pieces;
        progress = true;
      }
    }
    // Both grammars read from copies, so w moves on just by what the winner took.
    TokenRange forLocality(w), forProvince(w), locality, province;
    TakeGrammarPrefix(forLocality, locality, LocalityGrammar, passFlags);
    TakeGrammarPrefix(forProvince, province, ProvinceGrammar, passFlags);
    // The longer reading wins and a tie goes to the locality: one locality token against two
    // province tokens makes it a province.
    if (!locality.IsEmpty() && locality.GetCount() >= province.GetCount()) {
      out.mask |= locality.GetHintMask();
      ++out.pieces;
      Place(out.localities, out.localityCount, locality);
      w = forLocality;
      progress = true;
    } else if (!province.IsEmpty()) {
      out.mask |= province.GetHintMask();
      ++out.pieces;
      Place(out.provinces, out.provinceCount, province);
      w = forProvince;
      progress = true;
    }
    TokenRange second;
    // A province directly behind the piece just read is taken in the same step. The read also runs
    // when nothing matched, so a token is skipped after this attempt has failed too.
    TakeGrammarPrefix(w, second, ProvinceGrammar, passFlags);
    if (!second.IsEmpty()) {
      out.mask |= second.GetHintMask();
      ++out.pieces;
      Place(out.provinces, out.provinceCount, second);
    } else if (!progress) {
      w.DropFront(1);
      ++skipped;
    }
    ++steps;
  }
  // The division rounds down: 7 tokens allow 2 skips, 2 or 3 tokens allow none, and a single token
  // is refused even when it was read.
  if (out.mask != 0 && skipped < n / 2) return true;
  out.mask = 0;
  out.pieces = 0;
  return false;
}

bool RecognizeLine50(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  LinePieces pieces;
  if (!CollectLinePieces(segment, passValue, pieces)) return false;
  segment.SetHintMask(pieces.mask);
  // Passing the difference brings the weight to the number of pieces: a weight of 1 with 4 pieces
  // gains 3. The country code is not counted as a piece.
  segment.AddHint(0, static_cast<std::int32_t>(pieces.pieces) - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), segment.GetScore(), 0);
  return true;
}

// The first unused piece whose hint word has `bit`; used pieces lose their
// hint word so that one piece fills one slot.
TokenRange* FirstWith(LinePieces& pieces, ElementHintMask bit, bool provinces) {
  const std::size_t used = provinces ? pieces.provinceCount : pieces.localityCount;
  for (std::size_t i = 0; i < used; ++i) {
    TokenRange& piece = provinces ? pieces.provinces[i] : pieces.localities[i];
    if ((piece.GetHintMask() & bit) != 0) return &piece;
  }
  return nullptr;
}

void Fill(LocalityLineValue& value, LineSlot slot, TokenRange* piece) {
  // A missing piece leaves the slot as it was.
  if (piece == nullptr) return;
  SetLineSlot(value, slot, *piece);
  piece->SetHintMask(0);
}

bool BuildLine50(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  LinePieces pieces;
  if (!CollectLinePieces(line, kLineFirstPass, pieces)) return false;
  ClearLineSlots(v, line);
  std::uint32_t localityLevel = v.Words[kSourceLocalityLevelWord];
  const std::uint32_t provinceLevel = v.Words[kSourceProvinceLevelWord];
  if ((pieces.mask & C_ISO) != 0) SetLineSlot(v, kLineCountryCode, pieces.countryCode);
  if ((pieces.mask & C_PC) != 0) SetLineSlot(v, kLinePostalCode, pieces.postalCode);
  if ((pieces.mask & C_LO1) != 0) {
    LineSlot slot = kLineLocality1;
    // Levels 0 and 1 keep the first slot. Otherwise the lower bit wins, so level 6 selects the
    // second slot.
    if (localityLevel != 0 && localityLevel != 1) {
      if ((localityLevel & 2) != 0) {
        slot = kLineLocality2;
      } else if ((localityLevel & 4) != 0) {
        slot = kLineLocality3;
      }
    }
    Fill(v, slot, FirstWith(pieces, C_LO1, false));
    // The source level has been used up by this piece; 0 sends the later C_LO2 and C_LO3 pieces to
    // their own slots.
    localityLevel = 0;
  }
  if ((pieces.mask & C_LO2) != 0) {
    TokenRange* piece = FirstWith(pieces, C_LO2, false);
    if ((localityLevel & 2) != 0 || localityLevel == 0 || (localityLevel & 1) != 0) {
      Fill(v, kLineLocality2, piece);
    } else if ((localityLevel & 4) != 0) {
      Fill(v, kLineLocality3, piece);
    }
  }
  if ((pieces.mask & C_LO3) != 0) {
    TokenRange* piece = FirstWith(pieces, C_LO3, false);
    // With source level 1 and no C_LO1 bit in the mask, a C_LO3 piece lands in the first locality
    // slot.
    if ((localityLevel & 4) != 0 || localityLevel == 0) {
      Fill(v, kLineLocality3, piece);
    } else if ((localityLevel & 1) != 0) {
      Fill(v, kLineLocality1, piece);
    } else if ((localityLevel & 2) != 0) {
      Fill(v, kLineLocality2, piece);
    }
  }
  Fill(v, kLineProvince1, FirstWith(pieces, C_PV1, true));
  Fill(v, kLineProvince2, FirstWith(pieces, C_PV2, true));
  // Looked up after the two fills above, so a piece already used for C_PV1 or C_PV2 cannot return
  // here.
  TokenRange* third = FirstWith(pieces, C_PV3, true);
  if ((provinceLevel & 4) != 0 || provinceLevel == 0) {
    Fill(v, kLineProvince3, third);
  } else if ((provinceLevel & 2) != 0) {
    Fill(v, kLineProvince2, third);
  } else if ((provinceLevel & 1) != 0) {
    Fill(v, kLineProvince1, third);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 50) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine50, &BuildLine50};

}  // namespace QV

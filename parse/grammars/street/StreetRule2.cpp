// Street rule 2 (BRA): a sector designation ("SQS 308 BLOCO C", "SHIS QI
// 5 CONJUNTO 3", "QUADRA 5 (ASA SUL)"): a sector code or the word "QUADRA",
// words joined by blanks only outside brackets, and numbers or single
// letters before any bracket unless a whole bracketed part is there.
#include <algorithm>
#include <string_view>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The sector codes of Brasília, sorted for a binary search.
constexpr std::string_view kBrazilSectorCodes[] = {
    "AC",    "AOS",   "AR",    "AREA",  "CA",    "CCSW",  "CEF",   "CEI",   "CL",    "CLN",
    "CLS",   "CLSW",  "CMA",   "CN",    "CNA",   "CNC",   "CND",   "CNF",   "CNG",   "CNH",
    "CNJ",   "CNL",   "CNM",   "CNN",   "CNR",   "CRS",   "CS",    "CSA",   "CSC",   "CSD",
    "CSE",   "CSF",   "CSG",   "DA",    "DAS",   "DO",    "DOS",   "EC",    "EPTG",  "EQ",
    "EQN",   "EQNL",  "EQNM",  "EQNN",  "EQNO",  "EQNP",  "EQR",   "EQRC",  "EQRSW", "EQS",
    "EQSA",  "EQSD",  "EQSW",  "ES",    "ETAPA", "LE",    "MR",    "PIQ",   "QBR",   "QC",
    "QE",    "QI",    "QL",    "QMS",   "QMSW",  "QN",    "QNA",   "QNC",   "QND",   "QNE",
    "QNF",   "QNG",   "QNJ",   "QNL",   "QNM",   "QNN",   "QNO",   "QNP",   "QNQ",   "QNR",
    "QOF",   "QR",    "QRC",   "QRI",   "QRSW",  "QS",    "QSA",   "QSC",   "QSD",   "QSE",
    "QSF",   "SAAN",  "SAUN",  "SAUS",  "SBS",   "SCLRN", "SCN",   "SCS",   "SCSV",  "SEPN",
    "SEPS",  "SES",   "SGAN",  "SGAS",  "SGON",  "SHCES", "SHCGN", "SHD",   "SHIGS", "SHIN",
    "SHIS",  "SHN",   "SHPS",  "SHS",   "SHSN",  "SIA",   "SIG",   "SMC",   "SMHN",  "SMPW",
    "SMS",   "SOF",   "SOFN",  "SPO",   "SQ",    "SQN",   "SQS",   "SQSW",  "SRES"};

// Accepts one to eight capital letters from A to Z and finds them by binary search, so
// kBrazilSectorCodes must stay sorted by character value or entries could be missed. The longest
// code has five letters, well within the buffer.
bool IsSectorCode(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0 || n > 8) return false;
  char word[8];
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = text.GetUnits()[i];
    if (u < u'A' || u > u'Z') return false;
    // The range check above makes this narrowing lossless. The buffer gets no terminator, which is
    // why the search key is built with an explicit length.
    word[i] = static_cast<char>(u);
  }
  return std::binary_search(std::begin(kBrazilSectorCodes), std::end(kBrazilSectorCodes),
                            std::string_view(word, n));
}

// Works on a copy, so the token keeps its separators. Only the plain space is removed: an empty
// result means the separator held nothing else, while a comma or a tab survives.
UniString WithoutBlanks(const UniString& separator) {
  UniString out(separator);
  out.ReplaceAll(UniString::ConstructFromUnitsCounted(u" ", 1), UniString());
  return out;
}

bool IsSectorLine(const TextSegment& segment) {
  if (segment.HasNoUnits()) return false;
  const bool coded = IsSectorCode(segment.GetUnitToken(0).matchText);
  bool quadra = false;
  const std::uint64_t units = segment.GetUnitCount();
  // The value units stands for "not found" in both variables, as real positions end at units - 1.
  std::uint64_t open = units, close = units;
  for (std::uint64_t u = 0; u < units; ++u) {
    const TokenEntry& token = segment.GetUnitToken(u);
    if (token.matchText.EqualsAscii("QUADRA")) quadra = true;
    const UniString before = WithoutBlanks(token.leadingSeparators);
    const UniString after = WithoutBlanks(token.trailingSeparators);
    // Until a bracket opens, a separator with anything but blanks refuses the line, so "SQS 308,
    // BLOCO C" fails at the comma.
    if (open == units) {
      if (before.FindChar(u'(', 0) >= 0) {
        open = u;
      } else if (!before.IsEmpty() || !after.IsEmpty()) {
        return false;
      }
    } else if (after.FindChar(u')', 0) >= 0) {
      // Only units after the one that opened the bracket get here, so a whole bracketed part spans
      // at least two units.
      close = u;
    } else if (!before.IsEmpty() || !after.IsEmpty()) {
      return false;
    }
  }
  std::uint64_t shortUnits = 0;
  // Counts numbers and single characters backwards from the bracket, or from the line end if there
  // is none, and stops at the first longer word. "SQS 308 BLOCO C" counts "C" and stops at
  // "BLOCO", giving 1.
  for (std::uint64_t u = open; u-- > 0;) {
    const TokenEntry& token = segment.GetUnitToken(u);
    if (token.matchText.GetCharLength() > 1 && token.digitsOnly == 0) break;
    ++shortUnits;
  }
  {
    // A line whose tail the sub-building grammar can take is refused, whatever its code or counts.
    // The probe is a copy, so the segment is not cut.
    TextSegment probe(segment);
    TextSegment unit(segment);
    std::uint32_t pass = 1;
    probe.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, true);
    if (!unit.HasNoUnits()) return false;
  }
  if (!coded && !quadra) return false;
  // "QUADRA (ASA SUL)" has no short unit before the bracket but passes on its closed bracket; "SQS
  // SUL" has neither and fails.
  return shortUnits != 0 || (open != units && close != units);
}

bool RecognizeStreet2(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  if (!IsSectorLine(segment)) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet2(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                  GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // Only the first unit is tried as a keyword. An accepted line has at least two units, so
  // dropping one still leaves a name.
  TextSegment first = TextSegment::ConstructSub(rest, 0, rest.HasNoUnits() ? 0 : 1);
  if (!first.HasNoUnits() && IsStreetKeywordToken(first, workspace, &parser)) {
    rest.DropFrontUnits(1);
  } else {
    // Clearing it keeps the unit from appearing twice, since it is still in rest as part of the
    // name.
    first.Clear();
  }
  AssignStreetParts(street, {.preDescriptor = &first, .name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 2) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet2, &BuildStreet2};

}  // namespace QV

// Fuzz target: the Japanese processor's term, record and reading hooks over
// hostile texts. The input is split at zero bytes into pieces; the first
// byte picks the process mode and the result settings. A byte below 0x80
// stands for itself, a byte from 0x80 for one of the Japanese characters
// the hooks look for (chome, ban and go words, Kanji numerals, aza words,
// half-width kana, full-width forms, parentheses). The pieces go as term
// texts (kind 0-6, level 1-3, either flag) through the splitting hook, the
// province patterns, the street tokens, the chome split and the block
// number; as a record's streets, parts, organisation and buildings through
// the bare-street split and the four result hooks; and as value and code
// lists through the alias hook. Nothing may crash or read past a text,
// list, code or part.

#include <cstdint>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

constexpr char16_t kJapanese[] = u"丁目番地号字大通道路筋条第割町市区都府県北南東西銀座"
                                 u"〇一二三四五六七八九十百千０１２３ＡＢ－（）　"
                                 u"ｼｸﾑﾗﾁｮｳﾏﾁｹﾝｵｻｶﾌﾄｷｮ_ァッャヶアツヤケかな株営業部蓬莱千干水橋首里";

UniString Decode(ZBRL::Allocator* allocator, const std::string& bytes) {
  std::u16string units;
  constexpr std::size_t n = sizeof(kJapanese) / sizeof(kJapanese[0]) - 1;
  for (unsigned char b : bytes) units.push_back(b < 0x80 ? b : kJapanese[(b - 0x80) % n]);
  UniString s(allocator);
  s.AssignUnits(units.data(), static_cast<std::uint32_t>(units.size()));
  return s;
}

class FuzzProcessorJPN : public CountryProcessorJPN {
 public:
  using CountryProcessorJPN::CountryProcessorJPN;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_results;
};

void Run(const std::vector<std::string>& pieces, std::uint8_t selector) {
  ZBRL::HeapManager heap(64 << 20, "JapanProcessorFuzz");
  Testing::ProcessorSurroundings s(&heap);
  s.result.PreferredScript = selector & 0x4 ? 3 : 1;
  s.result.ElementAbbreviation = selector & 0x8 ? kSwitchOn : kSwitchOff;
  const std::int32_t modes[] = {kProcessCertified, kProcessBatch, kProcessFastCompletion,
                                kProcessInteractive};
  FuzzProcessorJPN p(s.Arguments(&heap, Country::kJPN, modes[selector % 4]));
  auto piece = [&pieces, &heap](std::size_t k) {
    return pieces.empty() ? UniString(&heap) : Decode(&heap, pieces[k % pieces.size()]);
  };
  auto byte = [&pieces](std::size_t k) -> std::uint8_t {
    if (pieces.empty() || pieces[k % pieces.size()].empty()) return 0;
    return static_cast<std::uint8_t>(pieces[k % pieces.size()][0]);
  };

  // Term texts.
  for (std::size_t k = 0; k < pieces.size() && k < 12; ++k) {
    const UniString text = piece(k);
    UniString keys(&heap), type(&heap), copy(&heap);
    UniString variants = piece(k + 1);
    p.SplitStreetNameAndType(keys, type, variants, copy, text, byte(k) % 7, 1 + byte(k + 1) % 3,
                             (byte(k + 2) & 1) != 0);
    TermBase term(&heap);
    term.m_usEntryText = text;
    p.BuildProvinceTermPatterns(term, piece(k + 1), (byte(k) & 2) != 0);
    InputTerm input(&heap);
    TermText(input) = text;
    p.AddStreetTermTokens(input);
    UniString name(&heap), number(&heap);
    CountryProcessorJPN::SplitChomeText(text, name, number);
    CountryProcessorJPN::ComposeBlockNumber(number, piece(k + 1), piece(k + 2), (byte(k) & 4) != 0);
  }

  // A record.
  CandidateRecord& c = p.m_candidates.AppendNew();
  p.m_candidates.AppendNew();
  for (std::size_t k = 0; k < pieces.size() && k < 16; ++k) {
    const UniString text = piece(k);
    switch (k % 5) {
      case 0: {
        const std::uint64_t st = c.AddStreetEntry(1u << (byte(k) % 3), 0, 0);
        c.SetStreetElementListText(st, byte(k) % 2 == 0 ? 2 : 0, text);
        break;
      }
      case 1:
        if (c.GetStreetCount() != 0) {
          const std::uint64_t st = c.GetStreetCount() - 1;
          c.SetStreetPartElementListText(st, c.AddStreetPart(st, 0, 0), byte(k) % 2 == 0 ? 0 : 2,
                                         text);
        }
        break;
      case 2:
        c.SetLocalityElementListText(c.AddLocalityEntry(1u << (byte(k) % 3)), 1, text);
        break;
      case 3:
        c.SetOrganizationElementListText(c.AddOrganizationEntry(1u << (byte(k) % 2), 0), 1, text);
        break;
      default:
        c.SetResidueElementListText(c.AddResidueEntry(0, 0), 1, text);
        c.SetBuildingElementListText(c.AddBuildingEntry(1, 0, 0), 1, text);
        break;
    }
  }
  p.SplitBareStreets(c);
  p.PrepareCandidateForRules(c);
  MatchState state(&heap);
  const std::uint64_t rows = byte(3) % 4;
  while (state.m_rows.Count() < rows) state.m_rows.AppendNew();
  InputTerm organisation(&heap);
  TermText(organisation) = piece(5);
  for (std::uint64_t r = 0; r < rows; ++r) {
    for (std::int64_t kind : {kTermStreet, kTermOrganization, kTermLocality}) {
      ElementMatch& m = state.m_rows[r].m_aMatches[kind];
      if (byte(r + kind) & 1) m.m_usText = piece(r + kind);
      m.m_i32Kind = byte(r + kind + 1) % 4;
      m.m_i32Quality = byte(r + kind + 2) % 14;
      m.m_i64InputTermRow = kind;
      m.m_pInputTerm = &organisation;
    }
  }
  state.m_aResults[0].m_i32Kind = byte(7) % 3;
  std::uint32_t flags = byte(8);
  p.AdjustAddressTypeFlags(state, flags);
  p.PrepareResultRecord(c, state);
  p.WriteStreetResult(c, state, 0);
  p.WriteResultElement(c, state);
  p.AdjustResultCandidate(c, state);

  // Value and code lists.
  p.m_results.AppendNew();
  std::vector<UniString> values, codes;
  for (std::size_t k = 0; k < pieces.size() && k < 8; ++k) {
    values.push_back(piece(k));
    codes.push_back(piece(k + 1));
  }
  for (std::size_t at = 0; at < values.size(); ++at) {
    p.AssignAliasReferenceText(state, values[at], values, codes, at, byte(at) % 8, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> pieces;
  std::string current;
  for (std::size_t i = 1; i < size && pieces.size() < 40; ++i) {
    if (data[i] == 0) {
      pieces.push_back(current);
      current.clear();
    } else if (current.size() < 200) {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  pieces.push_back(current);
  Run(pieces, data[0]);
  return 0;
}

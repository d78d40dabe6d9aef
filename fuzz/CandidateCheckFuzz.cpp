// Fuzz target: the candidate checks and the finishing steps on results and
// lattices made from bytes.
//
// The input picks a country (one of those with checks of their own, or
// another), loads up to six input pieces of mostly ASCII text (any 16-bit
// unit sometimes, lone surrogates included), and fills one parse result:
// up to eight values per list (more than the record takes), each over a
// token span of some piece or over no token, with texts cut from the
// pieces, and random links, levels and attributes. Every check of the
// country then runs on it in the dispatcher's order, and the country's
// finishing steps run on a random lattice of up to 21 lines with 11
// alternatives each. Nothing may crash or read out of bounds; every text
// stays terminated.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "parse/CountryFinishing.h"
#include "parse/GeneralParser.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

using namespace QV;

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::uint32_t Word() { return static_cast<std::uint32_t>(Byte()) << 8 | Byte(); }
  std::u16string Text(std::size_t most) {
    const std::size_t n = Byte() % (most + 1);
    std::u16string s;
    for (std::size_t i = 0; i < n && at < size; ++i) {
      const std::uint8_t kind = Byte();
      const char16_t u = kind < 220 ? static_cast<char16_t>(0x20 + kind % 0x5F)
                                    : static_cast<char16_t>(Byte() << 8 | Byte());
      if (u != 0) s.push_back(u);
    }
    return s;
  }
};

constexpr std::int32_t kCountries[] = {
    Country::kAUS, Country::kAUT, Country::kCHE, Country::kDEU, Country::kBEL, Country::kBRA,
    Country::kCAN, Country::kCZE, Country::kESP, Country::kFIN, Country::kFRA, Country::kGBR,
    Country::kHKG, Country::kIRL, Country::kMYS, Country::kNLD, Country::kNZL, Country::kRUS,
    Country::kSGP, Country::kTHA, Country::kTUR, Country::kTWN, Country::kZAF, Country::kIND,
    Country::kCHN, Country::kECU, Country::kPOL, Country::kUSA};

UniString ToText(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

void CheckText(const UniString& s) {
  if (s.GetUnits()[s.GetUnitLength()] != 0) __builtin_trap();
}

template <class List>
void FillList(Input& in, List& list, Tokenizer& t, const std::vector<UniString>& words) {
  const std::size_t n = in.Byte() % 9;
  for (std::size_t i = 0; i < n; ++i) {
    auto& v = list[list.AppendNew()];
    const std::uint64_t tokens = t.GetTokenCount();
    if (tokens > 0 && in.Byte() % 4 != 0) {
      const std::uint64_t start = in.Byte() % tokens;
      v.range = TokenRange::ConstructSpan(t, start, in.Byte() % (tokens - start + 1));
    }
    if constexpr (requires { v.Text(1); }) {
      for (std::size_t k = 1; k <= std::decay_t<decltype(v)>::kTextCount; ++k) {
        if (in.Byte() % 3 == 0 && !words.empty()) v.Text(k) = words[in.Byte() % words.size()];
      }
    }
    if constexpr (requires { v.Link; }) v.Link = static_cast<std::int32_t>(in.Byte() % 5) - 1;
    if constexpr (requires { v.Level; }) {
      v.Level = in.Byte() % 2 == 0 ? 1u << (in.Byte() % 8) : in.Word() << 16 | in.Word();
    }
    if constexpr (requires { v.Attribute; }) v.Attribute = static_cast<std::int32_t>(in.Byte());
    if constexpr (requires { v.ExtraAttribute; }) {
      v.ExtraAttribute = static_cast<std::int32_t>(in.Byte() % 4);
    }
  }
}

void FillLattice(Input& in, ParseCandidate& c) {
  c.Reset();
  const std::int32_t lines = in.Byte() % ParseCandidate::kSlotCount;
  for (std::int32_t s = 1; s <= lines; ++s) {
    const std::int32_t alternatives = in.Byte() % (ParseCandidate::kMaxEntries + 1);
    std::uint32_t word = 0;
    for (std::int32_t k = 1; k <= alternatives; ++k) {
      const std::uint32_t hint = 1u << (in.Byte() % 25) | (in.Byte() % 3 == 0 ? 1u << (in.Byte() % 25) : 0);
      c.HintRecords[s][k] = static_cast<std::int32_t>(hint);
      c.EntryFlags[s][k] = static_cast<std::int32_t>(in.Byte() % 2 == 0 ? hint : 0xfc);
      c.EntryScores[s][k] = in.Byte() % 101;
      c.EntryWords[s][k] = in.Byte() % 3 == 0 ? 0 : static_cast<std::int32_t>(in.Byte() % 20);
      word |= hint;
    }
    c.HintRecords[s][0] = static_cast<std::int32_t>(word);
    c.EntryCounts[s] = in.Byte() % 2;
    c.HintRecords[0][0] |= static_cast<std::int32_t>(word);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 6000) return 0;
  Input in{data, size};
  const std::int32_t country = kCountries[in.Byte() % std::size(kCountries)];
  GeneralParser parser(nullptr);
  parser.SetCountryIndex(country);
  Tokenizer& t = parser.GetTokenizer();
  ParseWorkspace& ws = *parser.GetWorkspace();
  ws.CountryIndex = country;
  std::vector<UniString> words;
  const std::size_t pieces = in.Byte() % 7;
  for (std::size_t p = 1; p <= pieces; ++p) {
    const std::u16string text = in.Text(40);
    OriginRecord origin;
    t.AddText(ToText(text), in.Byte() % 2 == 0 ? 1u : 0x100u, p, origin, 0);
    words.push_back(ToText(text));
    words.push_back(ToText(text.substr(0, text.size() / 2)));
  }
  ws.SavedValueSets.AppendNew();
  ws.ResultCount = 1;
  ParseResult& r = ws.SavedValueSets[0];
  r.ForEachList([&](auto& list, int) { FillList(in, list, t, words); });
  if (in.Byte() % 2 == 0) ws.Input.HouseNumberList.AppendNew();
  CheckCandidates(ws, parser);
  r.ForEachList([&](auto& list, int) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      if constexpr (requires { list[i].Text(1); }) {
        for (std::size_t k = 1; k <= std::decay_t<decltype(list[i])>::kTextCount; ++k) {
          CheckText(list[i].Text(k));
        }
      }
    }
  });
  // The finishing steps on lattices of the formatted and delivery lines.
  for (LineGroup* group : {&ws.FormattedLines, &ws.DeliveryLines}) {
    group->Lines.Emplace(group->Lines.GetBaseRange());
    const std::uint64_t lines = in.Byte() % 22;
    for (std::uint64_t i = 0; i < lines && t.GetTokenCount() > 0; ++i) {
      group->Lines.Emplace(TokenRange::ConstructSpan(t, in.Byte() % t.GetTokenCount(), 1));
    }
    FillLattice(in, group->FirstCandidate());
  }
  FinishForCountry(ws, parser);
  return 0;
}

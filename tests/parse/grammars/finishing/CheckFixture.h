// A parse result to run candidate checks on: a parser on a test region for
// one country, its workspace with one saved result, and input pieces added
// to the parser's tokenizer with the origin reference a test chooses.
//
//     CheckFixture f(Country::kFRA);
//     StreetValue& s = f.Append(f.Result().StreetList, f.Piece(u"RUE DU PORT", 2));
//     s.Text1() = MakeText(u"DU PORT");
#ifndef QV_TESTS_PARSE_GRAMMARS_FINISHING_CHECKFIXTURE_H
#define QV_TESTS_PARSE_GRAMMARS_FINISHING_CHECKFIXTURE_H

#include <cstdint>
#include <memory>
#include <string>

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"
#include "support/ParserTestSupport.h"

namespace QV {
namespace checktesting {

// An ASCII view of a test text for failure messages (other units as '?').
inline std::string Ascii(const std::u16string& text) {
  std::string out;
  for (char16_t u : text) out.push_back(u < 0x80 ? static_cast<char>(u) : '?');
  return out;
}

class CheckFixture {
 public:
  explicit CheckFixture(std::int32_t country)
      : p(country), whole(TokenRange::ConstructWhole(p.parser->GetTokenizer())) {
    ws = std::make_unique<ParseWorkspace>(p.region.get(), whole);
    ws->CountryIndex = country;
    ws->SavedValueSets.AppendNew();
    ws->ResultCount = 1;
  }
  ParseResult& Result() { return ws->SavedValueSets[0]; }
  ParseWorkspace& Workspace() { return *ws; }
  GeneralParser& Parser() { return *p.parser; }

  // The tokens of `text`, loaded as input piece `reference`.
  TokenRange Piece(const std::u16string& text, std::uint64_t reference) {
    OriginRecord origin;
    Tokenizer& t = p.parser->GetTokenizer();
    const std::uint64_t first = t.GetTokenCount();
    t.AddText(parsetesting::MakeText(text), 1, reference, origin, 0);
    return TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first);
  }
  // The tokens of `text` as a piece of their own.
  TokenRange Piece(const std::u16string& text) { return Piece(text, ++m_reference); }

  // Appends a new value over `range` to `list`.
  template <class List>
  auto& Append(List& list, const TokenRange& range) {
    auto& v = list[list.AppendNew()];
    v.range = range;
    return v;
  }

 private:
  parsetesting::ParserOnRegion p;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
  std::uint64_t m_reference = 100;
};

}  // namespace checktesting
}  // namespace QV

#endif  // QV_TESTS_PARSE_GRAMMARS_FINISHING_CHECKFIXTURE_H

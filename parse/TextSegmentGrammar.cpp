// The entry points through which ranges and segments reach the sub-grammars.
#include "parse/GrammarDrivers.h"
#include "parse/TextSegment.h"

namespace QV {

// The run state belongs to the parser, so grammars called on other segments of the same parse work
// with the same busy flags.
bool TextSegment::MatchSubGrammar(std::int32_t g, std::uint32_t passFlags, bool acceptAny) {
  GeneralParser* parser = m_tokenizer != nullptr ? m_tokenizer->GetParser() : nullptr;
  if (parser == nullptr) return false;
  return ApplySubGrammar(g, *parser, *this, parser->GetGrammarRunState(), passFlags, acceptAny);
}

bool TextSegment::TestSubGrammar(std::int32_t g, std::uint32_t passFlags, bool acceptAny) {
  const bool result = MatchSubGrammar(g, passFlags, acceptAny);
  // The clearing happens after a failed match too, so hints and score the segment held before the
  // test are lost.
  ClearHintsAndScore();
  return result;
}

// Tries one given rule of the grammar instead of running the grammar itself, on the parser's
// shared run state.
bool TokenRange::TryRuleOfGrammar(std::int32_t g, std::int32_t ruleId, std::uint32_t passFlags,
                                  bool acceptAny) {
  GeneralParser* parser = m_tokenizer != nullptr ? m_tokenizer->GetParser() : nullptr;
  if (parser == nullptr) return false;
  return TrySubGrammarRule(g, *parser, ruleId, *this, parser->GetGrammarRunState(), passFlags,
                           acceptAny);
}

}  // namespace QV

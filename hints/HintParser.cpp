#include "hints/HintParser.h"

#include "QV_XMLParser/Parameters.h"
#include "base/Exceptions.h"
#include "hints/HintCombinationSearch.h"
#include "hints/HintContext.h"
#include "hints/correctors/HintCorrector.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "lexicon/CountryWordRecords.h"
#include "model/ElementItemList.h"
#include "parse/GeneralParser.h"
#include "text/CharClass.h"
#include "words/CountryNameHelpers.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// Element kind of the postal-code grammar, as the word checker asks it.
constexpr std::int32_t kPostalCodeKind = 12;
// A text of at most this many non-blank characters may be a postal code
// alone.
constexpr std::uint32_t kPostalCodeAloneLimit = 12;

int Sign(std::int64_t d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

bool FullyConfirmed(const HintCombination& c) {
  return c.GetConfirmedTokens() >= 0 &&
         static_cast<std::uint64_t>(c.GetConfirmedTokens()) >= c.GetGroupCount();
}


// Empties the range's tokenizer (keeping its country and TAB setting),
// cuts a copy of the text into tokens and makes the range cover them all.
void TokenizeText(TokenRange& range, const UniString& text) {
  Tokenizer* tokenizer = range.GetTokenizer();
  if (tokenizer == nullptr) return;
  const std::int32_t country = tokenizer->GetCountryIndex();
  const bool tabSeparates = tokenizer->GetSeparatorSet().FindChar(u'\t', 0) >= 0;
  tokenizer->Reset();
  tokenizer->SetCountryIndex(country);
  tokenizer->ApplyDelimiterKind(tabSeparates ? 0 : 4);
  OriginRecord origin;
  tokenizer->AddText(UniString(text), 1, 0, origin, 0);
  range = TokenRange::ConstructWhole(*tokenizer);
}

// The text without a last piece, after the last line delimiter (the input's
// delimiter, a comma or a semicolon, as the hint tagging breaks lines), that
// names `country`: the country a complete text ends in is the address's own,
// as the country line of lines is, and read as an element it would stand
// beside the locality as a word no element takes ("..., 50674 Köln,
// Deutschland"). In France a dash between blanks ends a line too, as the
// hint tagging reads it before the postal line ("..., 92160 ANTONY -
// FRANCE").
UniString WithoutTrailingCountryName(ZBRL::Allocator* allocator, const UniString& text,
                                     std::int32_t country, const UniString& delimiter) {
  std::int32_t cut = -1;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < length; ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if (c == u',' || c == u';' || delimiter.FindChar(c, 0) >= 0) cut = i;
    if (country == Country::kFRA && c == u'-' && i > 0 && i + 1 < length &&
        text.CodePointAt(i - 1) == u' ' && text.CodePointAt(i + 1) == u' ') {
      cut = i;
    }
  }
  if (cut <= 0) return UniString(allocator, text);
  UniString last = UniString::ConstructSubstring(text, cut + 1, -1);
  last.TrimIfSpaced();
  if (last.IsEmpty()) return UniString(allocator, text);
  if (!IsCountryNameOf(last, country)) {
    // A name or code of the country dictionary ("BRASIL", "USA", "UK"), or
    // a short word of the country ("DE", "D").
    UniString code(allocator, last);
    const std::int32_t named = FindDictionaryEntry(last);
    if ((named == 0 || GetMainCountry(allocator, named) != country) &&
        ShortCountryWordCountry(LookupShortCountryWord(code, true)) != country) {
      return UniString(allocator, text);
    }
  }
  return UniString::ConstructLeft(text, cut);
}

// The end of the first piece of `text` (before its first line delimiter,
// as WithoutTrailingCountryName counts them) when the piece is a recipient
// line: it has no digit, at least two pieces follow it, its first word (the
// first of `range`, the text's tokens) is a salutation, and two words or
// more follow that word, each a given name or a word of no class of the
// word-class dictionary ("Herrn Max Mustermann", "MR JOHN SMITH", "M. JEAN
// DUPONT"; not "KING ST W", whose KING is a salutation too). A US
// recipient is often written without a salutation ("JOHN SMITH, 412 ALLEN
// ST, ..."): there a first word that is a given name and nothing else, with
// a name or more after it, does as well when the next piece opens with the
// delivery line's number. -1 otherwise.
std::int32_t LeadingRecipientEnd(const UniString& text, const TokenRange& range,
                                 const UniString& delimiter, std::int32_t country) {
  const auto isDelimiter = [&delimiter](std::uint32_t c) {
    return c == u',' || c == u';' || delimiter.FindChar(c, 0) >= 0;
  };
  std::int32_t first = -1;
  std::int32_t pieces = 0;
  bool numberNext = false;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if (first < 0 && c >= u'0' && c <= u'9') return -1;
    if (isDelimiter(c)) {
      if (first < 0) {
        first = i;
        std::int32_t next = i + 1;
        while (next < static_cast<std::int32_t>(text.GetCharLength()) && text.CodePointAt(next) == u' ')
          ++next;
        numberNext = next < static_cast<std::int32_t>(text.GetCharLength()) &&
                     text.CodePointAt(next) >= u'0' && text.CodePointAt(next) <= u'9';
      }
      ++pieces;
    }
  }
  if (first <= 0 || pieces < 2 || range.GetCount() < 3) return -1;
  // The salutation class of the word-class dictionary, its value bit, and
  // the class of given names.
  constexpr std::uint32_t kContactWordClass = 0x10, kSalutation = 0x1, kGivenNameClass = 0x20;
  const TokenRange salutation = TokenRange::ConstructSub(range, 0, 1);
  std::uint64_t names = 0;
  if (salutation.HasLexiconClass(kContactWordClass) == 0 ||
      (salutation.GetLexiconValue(kContactWordClass) & kSalutation) == 0) {
    if (country != Country::kUSA || !numberNext ||
        salutation.GetWordInfo().classBits != kGivenNameClass) {
      return -1;
    }
    names = 1;
  }
  const auto endsPiece = [&](std::uint64_t k) {
    const UniString& after = range.GetTokenAt(static_cast<std::int32_t>(k), false).trailingSeparators;
    for (std::uint32_t u = 0; u < after.GetUnitLength(); ++u) {
      if (isDelimiter(after.GetUnits()[u])) return true;
    }
    return false;
  };
  for (std::uint64_t k = 0; k < range.GetCount(); ++k) {
    if (k > 0) {
      const std::uint32_t classes = TokenRange::ConstructSub(range, k, 1).GetWordInfo().classBits;
      if ((classes & ~kGivenNameClass) != 0) return -1;
      ++names;
    }
    if (endsPiece(k)) return names >= 2 ? first : -1;
  }
  return -1;
}

std::int32_t CompareCombinationPointers(void* a, void* b) {
  return CompareCombinations(**static_cast<HintCombination**>(a),
                             **static_cast<HintCombination**>(b));
}

}  // namespace

int CompareCombinations(const HintCombination& a, const HintCombination& b) {
  if (a.IsPatternMatched() != b.IsPatternMatched()) return a.IsPatternMatched() ? -1 : 1;
  const bool acceptedA = a.GetState() == 1, acceptedB = b.GetState() == 1;
  const bool rejectedA = a.GetState() == 2, rejectedB = b.GetState() == 2;
  if (acceptedA && rejectedB) return -1;
  if (rejectedA && acceptedB) return 1;
  if (a.IsOrderBroken() != b.IsOrderBroken()) return a.IsOrderBroken() ? 1 : -1;
  if (FullyConfirmed(a) != FullyConfirmed(b)) return FullyConfirmed(a) ? -1 : 1;
  if (a.GetConfirmedTokens() != b.GetConfirmedTokens()) {
    return Sign(static_cast<std::int64_t>(b.GetConfirmedTokens()) - a.GetConfirmedTokens());
  }
  if (a.GetUnconfirmedReferenceGroups() != b.GetUnconfirmedReferenceGroups()) {
    return Sign(static_cast<std::int64_t>(b.GetUnconfirmedReferenceGroups()) -
                a.GetUnconfirmedReferenceGroups());
  }
  if (a.GetGrammarConfirmedGroups() != b.GetGrammarConfirmedGroups()) {
    return Sign(static_cast<std::int64_t>(b.GetGrammarConfirmedGroups()) -
                a.GetGrammarConfirmedGroups());
  }
  return Sign(static_cast<std::int64_t>(b.GetScore()) - a.GetScore());
}

HintParser::HintParser(ZBRL::Allocator* allocator, GeneralParser& parser, HintContext& context,
                       std::int32_t country, const AddressRecord& input)
    : m_allocator(allocator),
      m_country(country),
      m_parser(&parser),
      m_context(&context),
      m_input(&input),
      m_range(parser.GetWholeInputRange()),
      m_combinations(allocator, m_range),
      m_store(allocator, &context),
      m_recipient(allocator) {
  m_store.Reserve(kHintLists);
}

void HintParser::AddFixedCombination(
    std::initializer_list<std::pair<ElementHintMask, std::uint64_t>> groups, std::int32_t score) {
  HintCombination c(m_allocator, m_range);
  std::uint64_t first = 0;
  for (const auto& [mask, count] : groups) {
    TokenRange group = TokenRange::ConstructSub(m_range, first, count);
    group.SetHintMask(mask);
    c.AddGroup(group);
    first += count;
  }
  c.SetState(1);
  c.SetScore(score);
  c.SetPatternMatched(1);
  m_combinations.AddCopy(c);
}

bool HintParser::AnswerPostalCodeAlone(const UniString& text) {
  UniString copy(m_allocator, text);
  if (!copy.IsEmpty() && (copy.GetClassFlags() & CC_SPACE) != 0) copy.RemoveCodePoint(0x20);
  if (copy.GetCharLength() >= kPostalCodeAloneLimit) return false;
  if (!m_context->GetWordChecker().CheckRangeWord(m_range, kPostalCodeKind)) return false;
  AddFixedCombination({{C_PC, m_range.GetCount()}}, 100);
  return true;
}

bool HintParser::AnswerNumberAndWord() {
  if (m_range.GetCount() != 2) return false;
  if (m_range.GetTokenAt(0, false).hasDigits == 0 || m_range.GetTokenAt(1, false).hasLetters == 0) {
    return false;
  }
  AddFixedCombination({{D_NR, 1}, {D_ST, 1}}, 100);
  AddFixedCombination({{D_ST, 2}}, 98);
  AddFixedCombination({{C_PC, 1}, {C_LO1, 1}}, 96);
  return true;
}

void HintParser::Run() {
  if (m_input->GetAddressCompleteCount() == 0) return;
  const ElementItemList copy(m_allocator, m_input->GetAddressCompleteElementList(0, 0));
  const UniString typed = copy.JoinText();
  const Parameters* parameters = m_context->GetParameters();
  const UniString delimiter =
      SelectDelimiterText(parameters != nullptr ? parameters->Input.FormatDelimiter : 7);
  // A Brazilian "no number" written with its number sign is read as the
  // S/N it is, as on a street line: the sign with a period after it
  // ("S/N°.") was left over as a residue beside the number.
  const UniString read = m_country == Country::kBRA ? WithoutNoNumberSign(m_allocator, typed) : typed;
  UniString text = WithoutTrailingCountryName(m_allocator, read, m_country, delimiter);
  TokenizeText(m_range, text);
  // A recipient before the street is no element the patterns place: the
  // address is read after it, and the recipient written as the contact, as
  // the same text written as lines gives it.
  const std::int32_t recipientEnd = LeadingRecipientEnd(text, m_range, delimiter, m_country);
  if (recipientEnd > 0) {
    m_recipient = UniString::ConstructLeft(text, recipientEnd);
    m_recipient.TrimIfSpaced();
    text = UniString::ConstructSubstring(text, recipientEnd + 1, -1);
    TokenizeText(m_range, text);
  }
  m_tokenCount = m_range.GetCount();
  if (typed.GetCharLength() > MaxHintTextLength(m_range.GetCountryIndex())) return;
  if (!m_parser->IsInputPlausible()) return;
  if (AnswerPostalCodeAlone(text)) return;
  if (AnswerNumberAndWord()) return;
  HintCorrector* corrector = HintCorrector::Create(m_country, m_allocator, m_store, m_range,
                                                   &m_tokenCount, *m_context, m_combinations);
  try {
    corrector->Run();
  } catch (...) {
    HintCorrector::Destroy(corrector, m_allocator);
    throw;
  }
  m_counters = corrector->GetCounters();
  HintCorrector::Destroy(corrector, m_allocator);
  if (m_combinations.GetCount() == 0) {
    HintCombinationSearch search(m_allocator, *m_context, m_store, m_range, m_tokenCount,
                                 m_combinations);
    search.Run();
    m_searchSteps = search.GetSteps();
  }
  m_combinations.Sort(CompareCombinationPointers);
  m_combinations.RemoveDuplicates();
  FilterCombinations();
}

void HintParser::FilterCombinations() {
  for (std::uint64_t i = m_combinations.GetCount(); i-- > 0;) {
    if (m_combinations.GetAt(i).IsEmpty()) m_combinations.RemoveAt(i);
  }
  std::uint64_t accepted = 0;
  for (std::uint64_t i = 0; i < m_combinations.GetCount(); ++i) {
    if (m_combinations.GetAt(i).GetState() == 1) ++accepted;
  }
  if (accepted >= 2) {
    for (std::uint64_t i = m_combinations.GetCount(); i-- > 0;) {
      const HintCombination& c = m_combinations.GetAt(i);
      if (c.GetState() != 1 || c.IsOrderBroken()) m_combinations.RemoveAt(i);
    }
  }
  while (m_combinations.GetCount() > kMaxCombinations) m_combinations.RemoveAt(kMaxCombinations);
}

std::uint64_t HintParser::EmitResults(AddressRecordList& target) {
  std::uint64_t emitted = 0;
  const std::uint64_t n = m_combinations.GetCount();
  const bool stopAtBroken =
      n != 0 && m_combinations.GetAt(0).GetState() == 1 && !m_combinations.GetAt(0).IsOrderBroken();
  for (std::uint64_t i = 0; i < n; ++i) {
    const HintCombination& c = m_combinations.GetAt(i);
    if (c.GetState() != 1) continue;
    if (stopAtBroken && i > 0 && c.IsOrderBroken()) break;
    if (target.Count() >= AddressRecordList::kCapacity) break;
    EmitCombination(c, target.AppendNew());
    ++emitted;
  }
  return emitted;
}

}  // namespace QV

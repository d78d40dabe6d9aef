// Fuzz target: the country processor over hostile reference data. The
// input is split at its first two zero bytes into an input number, a
// sub-entry text and header bytes; then
//   - the input number is parsed and compared against every alternative of
//     the text as house-number ranges (every dialect) and numeric ranges;
//   - a DEU file is written whose header settings come from the header
//     bytes and whose one reference record has the text as its sub-entries;
//     a processor built over it reads its settings, evaluates the record
//     for a street term carrying the input number, and runs;
//   - the text goes through the descriptor-word, directional-word and
//     name-pattern slots and the number-text normalisation, is read as a
//     tagged reference text into search terms and is tokenised as a key.
// Nothing may crash or read outside its buffers: a damaged record raises
// AssertException, a capacity overrun gives status 206.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "fuzz/FuzzSupport.h"
#include "processors/base/CountryProcessor.h"
#include "processors/matching/NumberRange.h"
#include "processors/matching/NumericRange.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class FuzzProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_keyBuilder;
  void AddStreetTerm(const std::string& number) {
    InputTerm& term = m_inputTermRows[kTermStreet].AppendNew();
    term.m_usNumberText.AssignLatin1(number.data(), static_cast<std::uint32_t>(number.size()));
    TermCoverageRecord& c = m_termCoverage.AppendNew();
    c.m_ai64Rows[0] = kTermStreet;
    c.m_ai64Columns[0] = 0;
    c.m_ai64Rows[5] = kTermStreet;
    c.m_ai64Columns[5] = 0;
    SetBit(c.m_bsCandidates, 0);
  }
};

void CompareRanges(const std::string& number, const std::string& text) {
  const char* end = text.data() + text.size();
  for (std::int32_t dialect = 0; dialect <= 4; ++dialect) {
    NumberRange input;
    NumberRange::Parse(input, number.data(), number.data() + number.size(), dialect > 2, dialect);
    for (const char* a = text.data(); a <= end;) {
      const char* b = a;
      while (b < end && *b != ';' && *b != '|') ++b;
      NumberRange reference;
      NumberRange::Parse(reference, a, b, false, dialect);
      NumberRange::Compare(input, reference, dialect, Country::kDEU);
      NumberRange::Compare(reference, input, dialect, Country::kKOR);
      NumericRange i, r;
      NumericRange::Parse(i, number.data(), number.data() + number.size());
      NumericRange::Parse(r, a, b);
      NumericRange::Compare(i, r, dialect % 2 == 0);
      a = b + 1;
    }
  }
}

void RunProcessor(const std::string& number, const std::string& text, const std::string& header) {
  // One folder for the process: each input writes its file over the last
  // one (closed by then), instead of making and removing a folder.
  static Testing::TempFiles temp;
  Testing::ReferenceDataWriter writer;
  auto byte = [&header](std::size_t i) -> std::uint8_t {
    return i < header.size() ? static_cast<std::uint8_t>(header[i]) : 0;
  };
  Testing::ReferenceSettingsFields& s = writer.settings;
  s.tokenScheme = byte(0);
  s.optionByte1 = byte(1);
  s.matchOptionFlags = static_cast<std::uint16_t>(byte(2) << 8 | byte(3));
  s.candidateRules = byte(4);
  s.minKeyLength = byte(5);
  s.maxKeyLength = byte(6);
  s.elementOptions = static_cast<std::uint16_t>(byte(7) << 8 | byte(8));
  s.referenceKindFlags = static_cast<std::uint16_t>(byte(9) << 8 | byte(10));
  s.elementOptionByte = byte(11);
  s.textCharset = byte(12);
  if (header.size() > 13) s.languageList = header.substr(13, 40);
  if (header.size() > 53) s.wordList = header.substr(53);
  std::vector<std::uint32_t> ids;
  std::uint32_t entries = 1;
  for (char c : text) entries += c == '|';
  for (std::uint32_t i = 0; i < entries; ++i) ids.push_back(i + 1);
  const std::uint32_t record = writer.AddReferenceRecord(ids, ids, text);
  const std::string path = writer.Write(temp, "DEU5BI.MD");

  FuzzSupport::RecyclingHeap heap(256u << 20, "Fuzz");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                           false, false, false, 20, "");
  Testing::ProcessorSurroundings around(&heap);
  around.parse.AppendNew();
  const std::int32_t country = byte(13) % 2 == 0 ? Country::kDEU : Country::kGBR;
  const std::int32_t mode = byte(14) % 4;
  const CountryProcessorArguments a = around.Arguments(&heap, country, mode, &file);
  FuzzProcessor p(a);
  p.SetNumberSlotMap({0, 5, -1, 1, -1, -1, -1, -1});
  p.AddStreetTerm(number);
  UniString lookup;
  lookup.AssignLatin1("HAUPTSTRASSE", 12);
  p.SetCurrentReference(record, 1, byte(15) % 2 == 0 ? lookup : UniString());
  ProcessorSnapshot snapshot(&heap);
  try {
    p.FetchReferenceRecord(snapshot);
  } catch (const ZBRL::Exception::AssertException&) {
  }
  UniString u;
  u.AssignLatin1(text.data(), static_cast<std::uint32_t>(text.size() > 2000 ? 2000 : text.size()));
  UniString reference(u), wanted;
  wanted.AssignLatin1(number.data(), static_cast<std::uint32_t>(number.size()));
  p.NumberFitsReference(wanted, reference, byte(16) % 9);
  for (std::int64_t kind = 0; kind <= 6; ++kind) {
    UniString pattern, key, alt, variant, word(u);
    p.StreetDescriptorWords(pattern, key, word, kind, kind % 2 == 0, kind == 3, kind == 4);
    word.Assign(u);
    p.StreetDirectionalWords(pattern, key, word, kind, kind % 2 == 1);
    p.BuildNamePatterns(pattern, alt, key, variant, u, kind, false, kind % 2 == 0);
  }
  UniString numberText(wanted);
  p.FormatElementText(numberText, byte(17) % 2 == 0);
  // The text as a tagged reference text (area and delivery words) and as a
  // comparison key.
  p.BuildSearchTerms(u, reference, byte(18) % 2 == 0);
  ProcessorTokenList tokens(&heap);
  p.m_keyBuilder.TokenizeKey(tokens, u);
  tokens.Clear();
  p.Run();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 20000) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t first = bytes.find('\0');
  const std::size_t second = first == std::string::npos ? std::string::npos : bytes.find('\0', first + 1);
  const std::string number = bytes.substr(0, first);
  const std::string text = first == std::string::npos ? "" : bytes.substr(first + 1, second - first - 1);
  const std::string header = second == std::string::npos ? "" : bytes.substr(second + 1);
  CompareRanges(number.substr(0, 64), text);
  RunProcessor(number.substr(0, 4200), text, header);
  return 0;
}

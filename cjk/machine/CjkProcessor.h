// CjkProcessor: the CJK processing block of one country (JPN, CHN, TWN,
// KOR, HKG or MAC); an address object holds six, built on its region.
//
// Per call: the input record is loaded into a work item (element by
// element with LoadInput, or its complete-address text with
// LoadCompleteAddress), Run composes one parse text from it (native order,
// largest unit first, for text in the country's script; Western order
// otherwise), normalises it and runs the block's machines over it, and
// WriteResults turns the work item's result block into result records.
// LoadAndTest is the driver's test whether the CJK path takes an address of
// China, Taiwan, Korea, Hong Kong or Macau: its composed text must hold the
// country's script.
//
//     CjkProcessor block;
//     CjkProcessor::Construct(block, region, 110);   // JPN
//     CjkProcessor::LoadInput(block, input);
//     CjkProcessor::Run(block, 0, nullptr);
//     CjkProcessor::WriteResults(block, allocator, input, results, settings);
//     CjkProcessor::Destruct(block);
//
// Thread-safety: a block belongs to its address object and is used under
// the object's mutex.

#ifndef QV_CJK_MACHINE_CJKPROCESSOR_H
#define QV_CJK_MACHINE_CJKPROCESSOR_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

class CjkElementBlock;
class CjkMachine;
struct CjkWorkItem;

// What the result writer needs of the request: the Country entry's
// settings and the country names by language (0 Chinese ... 17 Swedish;
// null: no names).
struct CjkResultSettings {
  std::int32_t formatWithCountry = 0;  // 1: ON
  std::int32_t countryType = 18;       // 0 ISO_NUMBER, 7 ABBREVIATION, 11 ISO2, 18 ISO3, ...
  std::int32_t globalCasing = 0;       // 1 UPPER, 2 LOWER, 3 NATIVE
  UniString (*countryName)(ZBRL::Allocator*, std::int32_t country, std::int32_t language) =
      nullptr;
};

struct CjkProcessor {
  CjkProcessor() = default;
  // Tears the machine down when its owner did not (an owner whose own
  // construction failed after this block was built).
  ~CjkProcessor() { Destruct(*this); }
  CjkProcessor(const CjkProcessor&) = delete;
  CjkProcessor& operator=(const CjkProcessor&) = delete;

  ZBRL::Allocator* region = nullptr;
  std::int32_t country = 0;       // CountryIndex of the block
  std::uint8_t active = 0;        // set by the process driver for the address
  std::uint8_t preferScript = 0;  // PreferredScript is DATABASE or POSTAL_ADMIN_ALT

  std::uint32_t inputDelimiter = 7;   // FormatDelimiter codes 0 to 7
  std::uint32_t outputDelimiter = 7;
  CjkMachine* machine = nullptr;  // on the long-lived allocator

  // Builds the block's machines: `longLived` for the machine parts,
  // `perCall` for the work items and per-call data. Throws
  // OutOfMemoryException with nothing left allocated.
  static void Construct(CjkProcessor& block, ZBRL::Allocator* longLived,
                        ZBRL::Allocator* perCall, std::int32_t country);
  // As above with the process-wide default allocator as `longLived`.
  static void Construct(CjkProcessor& block, ZBRL::Allocator* region, std::int32_t country);
  // Clears what a call left: work items, record, tokens, handlers' state.
  static void Reset(CjkProcessor& block);
  static void Destruct(CjkProcessor& block);

  static void SetInputDelimiter(CjkProcessor& block, std::uint32_t code);
  static void SetOutputDelimiter(CjkProcessor& block, std::uint32_t code);
  // 1 unless the process mode is PARSE: several result records may be
  // written.
  static void SetNotParseMode(CjkProcessor& block, std::uint8_t flag);
  static void SetPreferredScriptFlag(CjkProcessor& block, std::int32_t flag);

  // A fresh work item holding the input's lines and elements.
  static void LoadInput(CjkProcessor& block, const AddressRecord& input);
  // A fresh work item whose parse text is the AddressComplete text; true
  // when no element or line other than the AddressComplete was given.
  static bool LoadCompleteAddress(CjkProcessor& block, const AddressRecord& input);
  // LoadInput and composition: whether the composed text holds the
  // country's script (false for an empty one).
  static bool LoadAndTest(CjkProcessor& block, const AddressRecord& input);
  // Builds line 0 of the item's input block (the parse text) and updates
  // `kind` (0: no character of the country's scripts); true when the text
  // is empty.
  static bool ComposeParseText(CjkProcessor& block, CjkWorkItem& item, std::int32_t cleanup,
                               std::int32_t& kind);
  // The run's composition: the kind of the text given, the text trimmed,
  // the lines joined by CR LF; true when the composed text is empty.
  static bool ComposeWithLineBreaks(CjkProcessor& block, CjkWorkItem& item, std::int32_t& kind);
  // Composes, normalises and runs the machines (`data`: the caller's
  // reference-data access, or null). Returns 0.
  static std::int32_t Run(CjkProcessor& block, std::int32_t pass, const void* data);
  // The first work item into the last record of `target`; with the
  // not-parse-mode flag each further item into a record of its own.
  static void WriteResults(CjkProcessor& block, ZBRL::Allocator* allocator,
                           const AddressRecord& input, AddressRecordList& target,
                           const CjkResultSettings& settings);
  static void WriteResultRecord(CjkProcessor& block, ZBRL::Allocator* allocator,
                                CjkWorkItem& item, const AddressRecord& input,
                                AddressRecord& result, const CjkResultSettings& settings);
  // The punctuation clean-up of the result texts that a routine joining
  // them into address lines asks for: in place, in the order PC, PV, LO,
  // DLO, DDLO, STREET, DEPST, HNO, BLDG, SBLDG, DEL_SERVICE; the routine
  // keeping number signs and semicolons cleans DEPST too, the other leaves
  // it as it is. Brackets become blanks.
  static void CleanResultTexts(CjkElementBlock& results, bool keepHashAndSemicolon);
  // The Country entry by the settings; true when one was written.
  static bool WriteCountry(const CjkProcessor& block, ZBRL::Allocator* allocator,
                           AddressRecord& result, const CjkResultSettings& settings);
  // The ElementInputStatus text of the CJK path: twenty '0' and a zero.
  static void WriteElementInputStatus(std::int32_t compare, char (&buffer)[21]);

  // The script kind of `text` for `country`: 0 without the country's
  // scripts, else 1 or 2.
  static std::int32_t ScriptKind(const UniString& text, std::int32_t country);
  // The first work item, added when there is none.
  static CjkWorkItem& EnsureWorkItem(CjkProcessor& block);
};

// The lines of an address in the country's own script written from the
// street up to the country's name alone on the last line (or, on one line,
// after its last comma), in the opposite order, a postal code at the end of
// a line other than the first put before the area it follows: "建国路88号\n北京市朝阳区 100022\n中国"
// becomes "中国\n100022 北京市朝阳区\n建国路88号", "彌敦道100號, 九龍, 香港"
// becomes "香港 九龍 彌敦道100號". Any other text is left as it is (a first
// line that is a country's name too, a single piece).
void PutLargestAreaFirst(UniString& text);

// China, Taiwan, Hong Kong and Macau (CountryIndex), whose addresses in their
// own script the run reads with PutLargestAreaFirst and ReadCountryNameFirst.
bool IsChineseScriptCountry(std::int32_t country);

// A one-line address of China, Taiwan or Macau (`country`, a CountryIndex)
// whose name opens it, as the country's element scans read it: a postal
// code written before the name goes after it ("100022 中国北京市…" is read
// as "中国 100022 北京市…", "110 台灣臺北市…" as "台灣 110 臺北市…"); Macau's
// name, which its city has too, written twice or before one of its islands
// is the country's and is left out ("澳門澳門新馬路12號" is read as
// "澳門新馬路12號", "澳門氹仔…" as "氹仔…"). Any other text, and the text of
// any other country, is left as it is.
void ReadCountryNameFirst(UniString& text, std::int32_t country);

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKPROCESSOR_H

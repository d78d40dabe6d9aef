// AddressLineScreening: non-address fields and the ZIP code of the last line.
#include "usa/AddressLineScreening.h"

#include <cstring>
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/UsParserFlags.h"

namespace QV {

namespace {

// ASCII letters only, whatever the locale; a byte from 0x80 up does not count as a letter.
bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The comparison is case-sensitive, so the text has to be in the same case as the string. The test
// for n == 0 keeps memcmp away from the buffer of an empty string.
bool EqualsText(const ByteString& s, const char* text) {
  const std::size_t n = std::strlen(text);
  return s.GetLength() == n && (n == 0 || std::memcmp(s.GetBuffer(), text, n) == 0);
}

// `zeros` zeros followed by `text`.
void AssignPadded(ByteString& out, const ByteString& text, std::uint32_t zeros) {
  // Clearing comes before the text is read, so `out` must not be the same string as `text`.
  out.Clear();
  for (std::uint32_t i = 0; i < zeros; ++i) out.AppendChar('0');
  out.Append(text);
}

// The pair may stand at any position, not just at the start: "XCT" holds "CT". Case counts.
bool StateCodeHolds(const ByteString& code, const char* pair) {
  if (code.GetLength() < 2) return false;
  for (std::uint32_t i = 0; i + 1 < code.GetLength(); ++i) {
    if (code.GetBuffer()[i] == pair[0] && code.GetBuffer()[i + 1] == pair[1]) return true;
  }
  return false;
}

}  // namespace

// The decision is made on two copies, one without blanks and one also upper-cased and stripped of
// punctuation, so the extra line receives the trimmed field with its own spelling.
bool SetAsideNonAddressLine(const UsLookupContext& /*context*/, bool keepLeadingBlanks,
                            ByteString& field, const AddExtraLineFunction& addExtraLine) {
  field.TrimRight();
  if (!keepLeadingBlanks) field.TrimLeft();
  if (field.GetLength() == 0) return false;
  ByteString raw(field.GetAllocator(), field);
  raw.RemoveChar(' ');
  ByteString key(field.GetAllocator(), raw);
  key.ToUpper();
  key.StripPunctuation();
  // The empty key has to be tested first: it settles text made only of punctuation and keeps the
  // division below from dividing by zero.
  bool setAside = key.GetLength() == 0 || EqualsText(key, "NULL") ||
                  EqualsText(key, "NULLNULL") || EqualsText(key, "NA");
  // Integer division, so the text must be at least three times as long as its key. With a key of 3
  // characters, 9 characters give 3 and are set aside, while 8 give 2 and stay.
  if (!setAside && raw.GetLength() / key.GetLength() > 2 && raw.GetLength() > 6) setAside = true;
  if (!setAside && (EqualsText(key, "TEST") || EqualsText(key, "TIMEDDELIVERY"))) setAside = true;
  if (!setAside) return false;
  // File first, then clear: the callback receives a reference to this very field.
  addExtraLine(field);
  field.Clear();
  return true;
}

// All cutting is done on a copy, and the fields change only after the length test. "NJ08540" gives
// the lead "NJ" and the ZIP text "08540"; "08540X" gives the trail "X".
void SplitLettersFromZip(const UsLookupContext& context, ZipCodeFields& fields) {
  UsLookupContext local;
  local.Init(context.allocator, context.tables);
  ByteString work(local.allocator, fields.parsedZip);
  ByteString lead(local.allocator), trail(local.allocator);
  std::uint32_t letters = 0;
  while (letters < work.GetLength() && IsLetter(work.GetCharAt(letters))) ++letters;
  if (letters > 0) {
    lead.AssignSubstring(work, 0, letters);
    work.KeepRight(static_cast<std::int32_t>(work.GetLength() - letters));
    work.Trim();
  }
  // The scan from the end sees what the first cut left. A text of letters alone is empty by now,
  // so `end` stays 0 and the length test below returns.
  std::uint32_t end = work.GetLength();
  while (end > 0 && IsLetter(work.GetCharAt(end - 1))) --end;
  if (end < work.GetLength()) {
    trail.AssignSubstring(work, end, work.GetLength() - end);
    work.Truncate(static_cast<std::int32_t>(end));
    work.Trim();
  }
  // Up to here no field has been touched, so a remainder of another length leaves the parsed text
  // whole, letters included. The test counts characters and does not ask for digits.
  if (work.GetLength() != 5) return;
  fields.parsedZip.Assign(work);
  if (lead.GetLength() > 0) {
    ByteString candidate(local.allocator, lead);
    // A state already parsed or given in the input wins; the letters then go to the extra lines so
    // that they are not lost.
    if (lead.GetLength() == 2 && fields.parsedState.GetLength() == 0 &&
        fields.inputState.GetLength() == 0 && local.IsStateName(candidate)) {
      fields.parsedState.Assign(lead);
    } else {
      fields.addExtraLine(lead);
    }
  }
  if (trail.GetLength() > 0) fields.addExtraLine(trail);
}

void NormaliseZipCode(const UsLookupContext& context, ZipCodeFields& fields) {
  if (fields.parsedZip.GetLength() == 0 && fields.parsedZip4.GetLength() == 0) return;
  // The split may shorten the ZIP text, so it has to run before the lengths are taken.
  if (fields.parsedZip.HasLettersAndDigits()) SplitLettersFromZip(context, fields);
  const std::uint32_t zipLength = fields.parsedZip.GetLength();
  const std::uint32_t zip4Length = fields.parsedZip4.GetLength();
  if (zipLength == 5 && (zip4Length == 0 || zip4Length == 4)) {
    fields.zipOutput.Assign(fields.parsedZip);
    fields.zip4Output.Assign(fields.parsedZip4);
    return;
  }
  ByteString joined(context.allocator, fields.parsedZip);
  joined.Append(fields.parsedZip4);
  const std::uint32_t n = joined.GetLength();
  // Nine characters or more are not re-divided, nor are five or fewer; those keep the parsed
  // division and are at most padded below.
  if (n >= 6 && n <= 8) {
    bool redivide = true;
    if (fields.stateCode.GetLength() > 0 || fields.flag1 || fields.flag11) {
      // ZIP codes of these states begin with 0, so a short first part may just have lost its zero,
      // and moving characters across would spoil it. "6101" and "1234" with CT stay apart and
      // become "06101" and "1234"; without such a state they would turn into "61011" and "0234".
      for (const char* code : {"CT", "MA", "ME", "NH", "NJ", "PR", "RI", "VT", "VI", "AE"}) {
        if (StateCodeHolds(fields.stateCode, code)) redivide = false;
      }
    }
    if (redivide) {
      fields.parsedZip.AssignSubstring(joined, 0, 5);
      ByteString rest(context.allocator, joined);
      // n is 6 to 8 here, so 1 to 3 characters remain for the add-on, which is padded to four
      // below.
      rest.KeepRight(static_cast<std::int32_t>(n - 5));
      fields.parsedZip4.Assign(rest);
    }
  }
  const std::uint32_t zip = fields.parsedZip.GetLength();
  // An empty ZIP stays empty rather than becoming "00000", and a text longer than five characters
  // is passed on uncut.
  AssignPadded(fields.zipOutput, fields.parsedZip, zip >= 1 && zip <= 4 ? 5 - zip : 0);
  const std::uint32_t zip4 = fields.parsedZip4.GetLength();
  AssignPadded(fields.zip4Output, fields.parsedZip4, zip4 >= 1 && zip4 <= 3 ? 4 - zip4 : 0);
}

bool SetAsideNonAddressLine(const UsLookupContext& context, CassProcessor& processor,
                            ByteString& field) {
  return SetAsideNonAddressLine(context, processor.CertifiedMode != 0, field,
                                [&processor](const ByteString& text) {
                                  processor.AddExtraLine(text);
                                });
}

void NormaliseZipCode(const UsLookupContext& context, CassProcessor& processor) {
  // The initialisers follow the declaration order of ZipCodeFields. Most members are references to
  // the same type, so two swapped lines would still compile and write into the wrong processor
  // field. The state code comes from Standard.State, while a state split off the ZIP goes to
  // Parsed.State.
  ZipCodeFields fields{processor.Parsed.Zip,
                       processor.Parsed.Zip4,
                       processor.Parsed.State,
                       processor.Standard.State,
                       processor.Input.State,
                       processor.Standard.Zip,
                       processor.Standard.Zip4,
                       processor.RunFlags[UsParserFlag::kMilitary] != 0,
                       processor.RunFlags[UsParserFlag::kPuertoRico] != 0,
                       [&processor](const ByteString& text) { processor.AddExtraLine(text); }};
  NormaliseZipCode(context, fields);
}

}  // namespace QV

// UsLookupContext: the pair that the US path hands to its line parser and
// word helpers for one request: the allocator of every temporary string and
// the table handle, a pointer to the place that holds the engine's
// EmbeddedTables pointer. Built on the caller's stack; owns nothing.
//
//     UsLookupContext context;
//     context.Init(allocator, &engineTables);     // or InitWithoutDatabase
//     context.ParseLastLine(processor);
//
// A helper reads the tables only through the handle and only while their
// status is not negative:
//
//     const EmbeddedTables* tables = UsTablesOf(context.tables);
//
// The member tests and scans work on copies or on the line they are given;
// none of them changes the context. Failures: a refused allocation throws
// OutOfMemoryException; bad text only leaves fields empty.
//
// Thread-safety: a context belongs to one request.

#ifndef QV_USA_USLOOKUPCONTEXT_H
#define QV_USA_USLOOKUPCONTEXT_H

#include "base/Allocator.h"
#include "usa/EmbeddedTables.h"

namespace QV {

class ByteString;
class ParseString;
struct CassProcessor;
struct UsResidueLines;

// Where the engine keeps its EmbeddedTables pointer.
using UsTableHandle = const EmbeddedTables* const*;

// Whether the reference's city index lists `city` (capitals) as a city;
// `owner` is the context's `cityOwner`.
using UsCityListedFn = bool (*)(const void* owner, const ByteString& city);

struct UsLookupContext {
  ZBRL::Allocator* allocator;
  UsTableHandle tables;
  // The city index of the run's reference, where there is one: with it a
  // Locality element typed without a state keeps a state name at its end
  // when the whole text is a city (FORT WASHINGTON, or CALIFORNIA with a
  // ZIP code). Null in a parse without a database.
  UsCityListedFn cityListed = nullptr;
  const void* cityOwner = nullptr;

  void Init(ZBRL::Allocator* requestAllocator, UsTableHandle tableHandle) {
    allocator = requestAllocator;
    tables = tableHandle;
  }
  // The allocator and no tables (tests that need no reference data).
  void InitWithoutDatabase(ZBRL::Allocator* requestAllocator) {
    allocator = requestAllocator;
    tables = nullptr;
  }

  // --- State tests (UsLineTests.cpp) -----------------------------------------
  // The text, trimmed, is a state name or code: at most 10 characters or 2
  // words, no digit at either end, and a state of kind 1, 2 or 21.
  bool IsStateName(const ByteString& text) const;
  // Both texts are states with the same two-letter code.
  bool IsSameState(const ByteString& a, const ByteString& b) const;

  // --- The last line (UsLastLine.cpp) ----------------------------------------
  // Takes Input.LastLine apart into country, ZIP code and add-on, state and
  // city, with their standard forms, the Puerto Rico urbanization and the
  // related flags and status digits. True when a part was found or a city
  // was left.
  bool ParseLastLine(CassProcessor& processor) const;
  // The four scans of the last line: each takes its part from the working
  // line (words removed in place) while its fields are empty.
  bool TakeCountryFromEnd(ParseString& line, CassProcessor& processor) const;
  bool TakeZipFromEnd(ParseString& line, CassProcessor& processor) const;
  bool TakeZipFromFront(ParseString& line, CassProcessor& processor) const;
  bool TakeStateFromEnd(ParseString& line, CassProcessor& processor) const;
  // TakeStateFromEnd for the last line, which gives the state back when the
  // line is a Locality element typed without a state element and the city
  // index lists the whole line as a city: a city named like a state, or
  // holding a state's name, is the locality typed.
  bool TakeStateFromEndOfLocality(ParseString& line, CassProcessor& processor) const;

  // --- The line slots of a request (UsLineSlots.cpp) ---------------------------
  // Parses a text into the six line slots as the line parser keeps a text
  // it takes out of a line: a copy, trimmed and upper-cased, goes into the
  // first empty slot, or after a blank onto the sixth once all six are
  // taken. An empty text (after trimming) changes nothing.
  void ParseIntoLineSlots(UsResidueLines& slots, const ByteString& text) const;
};

// The tables behind a handle when they are usable (status not negative),
// else null; a null handle or pointer gives null.
inline const EmbeddedTables* UsTablesOf(UsTableHandle handle) {
  if (handle == nullptr || *handle == nullptr || (*handle)->status < 0) return nullptr;
  return *handle;
}

}  // namespace QV

#endif  // QV_USA_USLOOKUPCONTEXT_H

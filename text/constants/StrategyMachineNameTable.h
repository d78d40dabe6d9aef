// StrategyMachineNameTable: the names of the CJK strategy state machine.
//
// StrategyMachineNames holds 77 names in a fixed order: the state names
// (0-33), the event names (34-44) and the command names (45-76). The strategy
// state machine registers its events and commands under these names, looks
// events up by them and creates the states of a strategy under them. This file
// is the data behind that object; the object's construction walks
// kStrategyMachineNameTable in member order.
//
// The names are plain ASCII, so each name's characters equal its bytes.
//
// The table is constant-initialised plain data: it may be read from any static
// initialiser, before main, and by any number of threads at once.
#pragma once

#include <cstddef>
#include <string_view>

namespace QV {

inline constexpr std::size_t kStrategyMachineNameCount = 77;

inline constexpr std::size_t kStrategyStateNameFirst = 0;
inline constexpr std::size_t kStrategyStateNameCount = 34;
inline constexpr std::size_t kStrategyEventNameFirst = 34;
inline constexpr std::size_t kStrategyEventNameCount = 11;
inline constexpr std::size_t kStrategyCommandNameFirst = 45;
inline constexpr std::size_t kStrategyCommandNameCount = 32;

// The names in member order: kStrategyMachineNameTable[k] is member k.
extern const std::string_view kStrategyMachineNameTable[kStrategyMachineNameCount];

}  // namespace QV

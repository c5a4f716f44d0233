#pragma once
// Helpers of the Jet tests: bit-exact comparison of values and writing then reading back.

#include <gtest/gtest.h>

#include <string>

#include "model/Table.h"
#include "support/BoardFiles.h"

namespace orvane::test {

// Whether a and b are the same value: numbers bit for bit, texts byte for byte.
bool SameValue(const Value& a, const Value& b);

// Expects every table of expected (columns, rows in order, values bit-exact) in actual,
// in the same order.
void ExpectSameTables(const Tables& expected, const Tables& actual);

// Writes the tables with the Jet writer and reads the file back with our reader.
Tables WriteAndRead(const TempDir& dir, const Tables& tables);

// The bytes of the file at path.
std::string FileBytes(const std::string& path);

// A board of many pins (a few long tables' worth of pages), each pin's values from its
// index, with a small outline and one nail.
Tables ManyPinsBoard(int pins);

}  // namespace orvane::test

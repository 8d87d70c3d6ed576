#pragma once

namespace grue {

class KeyValueStore;

// Prints every key of the store with its record as JSON (records that are not JSON as text).
int PrintRecords(const KeyValueStore& store);

}  // namespace grue

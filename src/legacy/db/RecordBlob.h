// How a record is kept whole in one column: as CBOR, which carries any bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "legacy/utils/Record.h"

namespace moonharbor::legacy {

std::vector<std::uint8_t> toBlob(const Record& record);

/// Absent for bytes that toBlob() did not make.
std::optional<Record> fromBlob(std::span<const std::uint8_t> blob);

}  // namespace moonharbor::legacy

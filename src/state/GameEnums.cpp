/*
 * Holds the throw behind Parse, outside the header's templates.
 */
#include "state/GameEnums.h"

#include <stdexcept>
#include <string>

namespace grue {

void ThrowUnknownMember(std::string_view name) {
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
}

}  // namespace grue

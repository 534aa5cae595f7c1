#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexor {

// Raised by an engine owner whose behaviour has not been written yet, naming
// the operation. It is a programming gap, not a calculator error: nothing
// catches it, so an operation that is not built fails loudly instead of
// silently doing nothing.
class NotYetBuilt : public std::logic_error {
public:
    explicit NotYetBuilt(std::string_view operation)
        : std::logic_error("not built yet: " + std::string(operation)) {}
};

} // namespace vexor
